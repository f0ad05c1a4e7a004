/*
 * Shows the chosen decor items in a controller's slots, as sprites or skeletal animations.
 * LoadDecor reads the selections through DataProvider and falls back to the first item of
 * decorList, while SetDecor displays a given item without storing it. A consistent controller
 * shows one item in all its slots; otherwise each place has its own. A pair parent passes its item
 * on to linkedDecor. For posters, the controller also keeps neighbour marks on the slots' helpers
 * and fills the handler's orientation list.
 */
#include "game/upgrades/decor/DecorController.h"

#include "base/Text.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/persistence/DataProvider.h"
#include "game/upgrades/decor/DecorHandler.h"
#include "game/upgrades/decor/DecorSlot.h"

REGISTER(DecorController)

namespace {

// Stands for no stored choice. Selected also returns it when there is no facade, so both cases
// lead to the default item; an empty id is not treated this way.
constexpr const char* NoSelection = "NULL";

std::string Selected(INVENTORYTYPE kind, int place) {
    auto* facade = DataProvider::instance.TryGet();
    return facade ? facade->GetSelectedID(kind, place) : NoSelection;
}

} // namespace

void DecorController::Show(DecorSlot& slot, const DecorData& data) {
    slot.InitDecorSlot(useSkeletalAnimation);
    if (useSkeletalAnimation)
        slot.SetAnimation(data.skeletalAnimationName);
    else
        slot.SetSprite(data.sprite);
}

void DecorController::LoadDecor() {
    if (isConsistent) {
        // A consistent pair child loads nothing itself; its item arrives through SetChildDecor
        // when the parent loads.
        if (isPairChild) return;
        std::string id = Selected(inventoryType, 0);
        if (id == NoSelection) id = GetSelectedID(0);
        DecorData data = decorList.GetWithID(id);
        for (const auto& slot : decorPositionList)
            if (slot) Show(*slot, data);
        if (isPairParent && linkedDecor) linkedDecor->SetChildDecor(id);
        return;
    }
    for (int p = 0; p < decorPositionList.Count(); ++p) {
        const auto& slot = decorPositionList[p];
        if (!slot) continue;
        DecorData data = decorList.GetWithID(GetSelectedID(p));
        Show(*slot, data);
        if (!useSkeletalAnimation && inventoryType == INVENTORYTYPE::POSTER)
            SetPosterNeighbours(*slot, data.ifPosterThenID);
    }
    if (inventoryType == INVENTORYTYPE::POSTER) CreatePosterHelperData();
}

// A consistent controller ignores placeID. Otherwise a place out of range is moved to the last
// slot: with four slots, place 9 becomes 3, and the event reports 3. Poster marks are not updated
// here; RefreshPosterMarks works from the stored selections.
void DecorController::SetDecor(int placeID, const std::string& selectionID) {
    DecorData data = decorList.GetWithID(selectionID);
    if (isConsistent) {
        for (const auto& slot : decorPositionList)
            if (slot) Show(*slot, data);
    } else if (!decorPositionList.empty()) {
        if (placeID < 0 || placeID >= decorPositionList.Count()) {
            placeID = decorPositionList.Count() - 1;
            QelTechEvents::FireEvent("SetDecorFails", Format(" {0} , {1}", placeID, selectionID));
        }
        if (const auto& slot = decorPositionList[placeID]) Show(*slot, data);
    }
    if (isPairParent && linkedDecor) linkedDecor->SetChildDecor(selectionID);
}

// Fills all slots whether or not the controller is consistent, and does not pass the item on to
// its own linkedDecor, so a call ends here even if two controllers link to each other.
void DecorController::SetChildDecor(const std::string& selectedID) {
    DecorData data = decorList.GetWithID(selectedID);
    for (const auto& slot : decorPositionList)
        if (slot) Show(*slot, data);
}

std::string DecorController::GetSelectedID(int placeID) const {
    std::string id = Selected(inventoryType, placeID);
    if (id == NoSelection) return GetDefaultItemId();
    return id;
}

// Searches from the end, so when several items share a sprite the last one in the list wins. Gives
// an empty id when none matches.
std::string DecorController::GetIdForSprite(const std::string& spriteName) const {
    for (int i = decorList.decorData.Count() - 1; i >= 0; --i)
        if (decorList.decorData[i].sprite == spriteName) return decorList.decorData[i].id;
    return {};
}

// Works back from the sprite the slot shows now, so an item displayed by SetDecor is reported even
// if it was never stored.
std::string DecorController::GetDecorAtIndex(int index) const {
    if (index < 0 || index >= decorPositionList.Count() || !decorPositionList[index]) return {};
    std::string sprite = decorPositionList[index]->GetSpriteName();
    return sprite.empty() ? std::string() : GetIdForSprite(sprite);
}

int DecorController::GetPosterOrientation(const std::string& itemID) const {
    for (int i = decorList.decorData.Count() - 1; i >= 0; --i)
        if (decorList.decorData[i].id == itemID) return decorList.decorData[i].ifPosterThenID;
    return 0;
}

std::string DecorController::GetDefaultItemId() const {
    return decorList.decorData.empty() ? std::string() : decorList.decorData[0].id;
}

void DecorController::ToggleAllPosterBackgrounds(bool state) {
    for (const auto& slot : decorPositionList)
        if (slot) slot->ToggleBGSprite(state);
}

void DecorController::ToggleAllCurtainBackgrounds(bool state) {
    ToggleAllPosterBackgrounds(state);
}

// A poster covering two places makes this slot the main one and marks the slot below or to the
// right as its second half. Any other orientation changes nothing, so old marks stay until
// ClearMarks is called.
void DecorController::SetPosterNeighbours(DecorSlot& slot, int orientation) {
    auto helper = slot.GetComponent<DecorPosterHelper>();
    if (!helper) return;
    auto mark = [](const Ref<DecorSlot>& other, bool horizontal) {
        if (!other) return;
        if (auto next = other->GetComponent<DecorPosterHelper>()) {
            next->IsHorizontallyPlaced = horizontal;
            next->IsVerticallyPlaced = !horizontal;
            next->IsMain = false;
        }
    };
    if (orientation == static_cast<int>(POSTER_ORIENTATION::VERTICAL)) {
        helper->IsHorizontallyPlaced = false;
        helper->IsVerticallyPlaced = true;
        helper->IsMain = true;
        mark(helper->Down, false);
    } else if (orientation == static_cast<int>(POSTER_ORIENTATION::HORIZONTAL)) {
        helper->IsVerticallyPlaced = false;
        helper->IsHorizontallyPlaced = true;
        helper->IsMain = true;
        mark(helper->Right, true);
    }
}

// Replaces the handler's list with the shapes each slot can take, read from the helper's flags and
// not from the item selected. Slots without singlePoster are left out; one with singlePoster and
// horizontalPoster alone is listed as HORIZONTAL.
void DecorController::CreatePosterHelperData() {
    auto handler = DecorHandler::Current();
    if (!handler) return;
    handler->orientationData = {};
    for (const auto& slot : decorPositionList) {
        if (!slot) continue;
        auto helper = slot->GetComponent<DecorPosterHelper>();
        if (!helper || !helper->singlePoster) continue;
        POSTER_ORIENTATION shape = POSTER_ORIENTATION::SINGLE;
        if (helper->horizontalPoster && helper->verticalPoster)
            shape = POSTER_ORIENTATION::BOTH;
        else if (helper->horizontalPoster)
            shape = POSTER_ORIENTATION::HORIZONTAL;
        else if (helper->verticalPoster)
            shape = POSTER_ORIENTATION::VERTICAL;
        handler->orientationData.Add(DecorPosterOrientationData{slot, shape});
    }
}

// Clears all marks in a first pass because SetPosterNeighbours also writes to other slots. In a
// single pass, a horizontal poster in slot 0 would mark slot 1 on its right, and clearing slot 1
// next would wipe that mark.
void DecorController::RefreshPosterMarks() {
    for (const auto& slot : decorPositionList)
        if (slot)
            if (auto helper = slot->GetComponent<DecorPosterHelper>()) helper->ClearMarks();
    for (int p = 0; p < decorPositionList.Count(); ++p)
        if (const auto& slot = decorPositionList[p])
            SetPosterNeighbours(*slot, decorList.GetWithID(GetSelectedID(p)).ifPosterThenID);
}

// Compares slot identity, not the item shown; gives -1 for a slot that is not in this controller.
int DecorController::IndexOf(const DecorSlot* slot) const {
    for (int i = 0; i < decorPositionList.Count(); ++i)
        if (decorPositionList[i].TryGet() == slot) return i;
    return -1;
}
