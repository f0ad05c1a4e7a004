/*
 * Builds one list row out of slot templates placed under a common parent, and restyles it when it
 * is locked, selected or recommended. Init comes first, since it stores the index, callback and
 * lock state that the tap and the recommendation mark rely on. Refresh later replaces only the
 * slots and leaves name, colours and lock state alone. Selection moves parts from remembered
 * template positions, so repeated calls do not add up.
 */
#include "game/upgrades/screen/UpgradeScrollItemController.h"

#include "engine/animation/animator/Animator.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/core/remote/localization/LocalizationManager.h"

#include <algorithm>
#include <optional>

REGISTER(UI::UpgradeScrollItemController)

namespace UI {

namespace {

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

// Moves a part of the row by an offset from where the row's template placed it.
void Nudge(const Ref<Object>& part, std::optional<Vec2>& home, Vec2 by) {
    if (!part) return;
    auto rect = part->GetComponent<RectTransform>();
    if (!rect) return;
    // Only the first call stores the position, before anything has moved. Selecting (+25) and then
    // unselecting (-5) therefore ends at home - 5, not home + 20.
    if (!home) home = rect->anchoredPosition;
    rect->anchoredPosition = *home + by;
}

} // namespace

void UpgradeScrollItemController::Init(int itemIndex, const std::string& nameKey, const UpgradeLevel& level,
                                       std::function<void(int)> callback, bool locked, int /*unlockLevel*/,
                                       bool delivering) {
    index = itemIndex;
    _callback = std::move(callback);
    isLocked = locked;
    if (upgradeName) upgradeName->SetText(LocalizationManager::GetTranslation(nameKey, "Common_UI"));
    Nudge(selectedPositionChangeObj, shiftHome, Vec2{});
    // Has to be hidden here, because SetUpgradeCompletedIndicator can only switch it on.
    Show(upgradeCompletedIndicator, false);
    ClearSlots();
    if (!locked) {
        if (upgradeName) upgradeName->SetColor(unlockedTextColor);
        if (bgImage) bgImage->SetSprite(unselectedSprite);
        Show(unlockIcon, false);
        AddUnlockedSlots(level, delivering);
        SetUpgradeCompletedIndicator(level);
        return;
    }
    if (upgradeName) upgradeName->SetColor(lockedTextColor);
    if (bgImage) bgImage->SetSprite(lockedSprite);
    Show(unlockIcon, true);
    Show(truck, false);
    // A locked row ignores level.current and shows a locked slot for each step.
    AddSlots(upgradeLockedSlot, level.total);
}

void UpgradeScrollItemController::Refresh(const UpgradeLevel& level, bool delivering) {
    ClearSlots();
    // The result is empty when no slot got the delivery mark, so nothing is renamed then.
    if (auto marked = AddUnlockedSlots(level, delivering)) marked->SetName("TempLocked");
    SetUpgradeCompletedIndicator(level);
}

Ref<Object> UpgradeScrollItemController::AddUnlockedSlots(const UpgradeLevel& level, bool delivering) {
    AddSlots(upgradeBoughtSlot, level.current);
    Show(truck, false);
    Ref<Object> marked;
    if (!levelParentRectTrans) return marked;
    // With 2 of 5 steps bought and a delivery running, two bought slots are followed by three open
    // ones, and the third slot overall carries the fade and brings out the truck. A fully bought
    // item adds no open slot, so its truck stays hidden.
    for (int i = 0; i < level.total - level.current; ++i) {
        auto slot = SceneLoader::Instantiate(upgradeAvailableSlot, levelParentRectTrans);
        if (!slot) continue;
        bool mark = i == 0 && delivering;
        if (auto fade = slot->FindChild("Fade")) {
            fade->SetActive(mark);
            if (auto pulse = fade->GetComponent<AlphaFadeEffectScript>(); pulse && mark) pulse->Fade();
        }
        if (mark) {
            Show(truck, true);
            marked = slot;
        }
    }
    return marked;
}

void UpgradeScrollItemController::AddSlots(const std::string& slotTemplate, int count) {
    if (!levelParentRectTrans) return;
    for (int i = 0; i < count; ++i)
        SceneLoader::Instantiate(slotTemplate, levelParentRectTrans);
}

void UpgradeScrollItemController::ClearSlots() {
    if (!levelParentRectTrans) return;
    for (const auto& child : levelParentRectTrans->Children())
        if (child) Destroy(child);
}

void UpgradeScrollItemController::SetUpgradeCompletedIndicator(const UpgradeLevel& level) {
    if (level.current == level.total) Show(upgradeCompletedIndicator, true);
}

void UpgradeScrollItemController::SetRecommended(bool on) {
    // Reads the lock state stored by Init, so calling this before Init would treat the row as
    // unlocked.
    Show(recommended, !isLocked && on);
}

void UpgradeScrollItemController::ButtonListener() {
    if (_callback) _callback(index);
}

void UpgradeScrollItemController::SetSelected() {
    if (animator) animator->SetTrigger("OnEnter");
    Show(selectedSprite, true);
    Nudge(selectedPositionChangeObj, shiftHome, Vec2{25, 0});
    Nudge(recommended, markHome, Vec2{-8.5f, 8});
}

// A row fresh from Init sits at its template position; the shift of -5 appears only once this has
// run.
void UpgradeScrollItemController::SetUnselected() {
    if (animator) animator->SetTrigger("OnExit");
    Show(selectedSprite, false);
    Nudge(selectedPositionChangeObj, shiftHome, Vec2{-5, 0});
    Nudge(recommended, markHome, Vec2{});
}

} // namespace UI
