#pragma once
#include "game/upgrades/decor/DecorTypes.h"
#include "game/upgrades/market/UpgradeMarket.h"

#include <string>

class DecorController;
class DecorSlot;

namespace UI {

/// A decor item tried out in the restaurant behind the decor tab. A whole kind (curtains, lamps) shows the item
/// on all its places, a wall or floor through the layout; a poster goes into one slot, which the player moves
/// along the wall, and a two-wide or two-tall poster clears what hung where it goes. Every change of a preview
/// goes through the selection as a preview write, so a save made meanwhile stores the restaurant as it was, and
/// undoing puts back every slot the preview changed. Keeping it makes it the restaurant's own.
class DecorPreview {
public:
    /// Undoes the shown preview, then shows the item; a locked item is not shown.
    void Preview(const DecorUpgrade& item);
    /// Undoes the preview: the restaurant and the selection are back to what they were.
    void Reset();
    /// Keeps what the preview shows; the next save writes it.
    void Keep();

    void MoveLeft();
    void MoveRight();
    /// The player tapped a poster slot: the poster moves there when it can start there.
    void SelectSlot(const DecorSlot& slot);

    bool InPreview() const { return kind != INVENTORYTYPE::NA; }
    INVENTORYTYPE Kind() const { return kind; }
    const std::string& ItemID() const { return itemID; }
    /// The slot the poster is shown in; -1 when no poster is placed.
    int Slot() const { return slot; }
    bool IsLarge() const { return orientation > 0; }
    bool CanMoveLeft() const;
    bool CanMoveRight() const;
    /// The previewed poster already hung in its slot before the preview.
    bool SlotAlreadyHolds() const;
    /// The previewed item is the no-poster item: it shows nothing, it marks the slot to empty.
    bool RemovesPoster() const;
    /// The slot a one-slot poster goes to: the first empty slot, else the first with another poster, else 0;
    /// for the no-poster item the last filled slot, or -1.
    int GetSlotForSingleItems(const std::string& id) const;

private:
    Ref<DecorController> Posters() const;
    void PlacePoster();
    void ShowInSlot();
    List<int> Anchors() const;
    int Partner(int anchor, int shape) const;
    std::string SelectedAt(int index) const;
    void Apply(const std::string& id, INVENTORYTYPE type, int place);
    void Clear();

    INVENTORYTYPE kind = INVENTORYTYPE::NA;
    std::string itemID;
    int orientation = 0;
    int slot = -1;
    int largeIndex = 0;
    std::string replacedID;
    std::string defaultPosterID;
};

} // namespace UI
