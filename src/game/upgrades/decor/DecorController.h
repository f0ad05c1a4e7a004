#pragma once
#include "engine/scene/Object.h"
#include "game/upgrades/decor/DecorTypes.h"

#include <string>

class DecorSlot;

/// Shows the selected item of one decor kind in its slots. A whole-kind controller (`isConsistent`, curtains)
/// shows the item selected at slot 0 on every slot; otherwise each slot has its own selection (posters). A pair
/// parent hands every item it shows to `linkedDecor`, which shows its own entry of the same id on all its slots.
class DecorController : public Component {
public:
    DecorList decorList;
    std::string decorPreviewObjectPrefab;
    List<Ref<DecorSlot>> decorPositionList;
    INVENTORYTYPE inventoryType = INVENTORYTYPE::POSTER;
    bool useSkeletalAnimation = false;
    bool isConsistent = false;
    bool isPair = false;
    bool isPairParent = false;
    bool isPairChild = false;
    Ref<DecorController> linkedDecor;

    /// Shows the saved selection; a poster controller also marks large posters and rebuilds the catalogue.
    void LoadDecor();
    /// Shows one item; a place outside the slots goes to the last one and is reported.
    void SetDecor(int placeID, const std::string& selectionID);
    void SetChildDecor(const std::string& selectedID);
    /// The id selected at the place in the current restaurant, or the default's when none.
    std::string GetSelectedID(int placeID) const;
    std::string GetIdForSprite(const std::string& spriteName) const;
    /// The id on screen at the slot; empty when it shows no sprite or one of no entry.
    std::string GetDecorAtIndex(int index) const;
    int GetPosterOrientation(const std::string& itemID) const;
    std::string GetDefaultItemId() const;
    void ToggleAllPosterBackgrounds(bool state);
    void ToggleAllCurtainBackgrounds(bool state);
    void SetPosterNeighbours(DecorSlot& slot, int orientation);
    void CreatePosterHelperData();
    /// Marks every poster slot again from the selection: the anchor and covered half of each large poster.
    void RefreshPosterMarks();
    /// The position of the slot among this controller's slots; -1 when it is not one of them.
    int IndexOf(const DecorSlot* slot) const;
    int SlotCount() const { return decorPositionList.Count(); }

    AUTHORED(DecorController, decorList, decorPreviewObjectPrefab, decorPositionList, inventoryType,
             useSkeletalAnimation, isConsistent, isPair, isPairParent, isPairChild, linkedDecor)

private:
    void Show(DecorSlot& slot, const DecorData& data);
};
