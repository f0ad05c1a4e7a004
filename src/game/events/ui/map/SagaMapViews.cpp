/*
 * Shows the levels of a map event as markers and collects the path pieces between two levels. The
 * progression waits for the event screen, then binds one model per level, and each marker compares
 * its index with the current level to pick its look. The transition handler works apart from them,
 * on its authored stages alone.
 */
#include "game/events/ui/map/SagaMapViews.h"

#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/events/EventManager.h"
#include "game/events/ui/EventScreenController.h"
#include "game/ui/framework/links/GameLink.h"

REGISTER(Pantrova::EventSystem::UIBrennickEventLevel)
REGISTER(Pantrova::EventSystem::UIBrennickEventProgression)
REGISTER(Pantrova::EventSystem::SagaMapLevelObject)
REGISTER(SagaMapTransitionHandler)

namespace Pantrova::EventSystem {

namespace {

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

template <class C>
void ShowOf(const Ref<C>& component, bool shown) {
    if (component) component->object().SetActive(shown);
}

} // namespace

void UIBrennickEventLevel::InitializeControls() {
    const int a = model->index;
    const int c = EventManager::CurrentLevel();
    if (Leveltext) Leveltext->SetText(ToText(a));
    // Exactly one of the two states is shown. With the current level at 3, markers 0 to 2 are
    // unlocked and 3 onwards locked.
    Show(UnlockState, a < c);
    Show(LockState, a >= c);
}

void UIBrennickEventProgression::Start() {
    StartRoutine(BuildWhenProcessed());
}

Routine UIBrennickEventProgression::BuildWhenProcessed() {
    // Old markers go before the wait, so none are left showing while progress is still being
    // applied.
    Clear();
    if (auto link = GameLink::instance.TryGet()) link->EnableCameraInput(true);
    // The flag is polled every half second, and the event record is read only afterwards. When
    // that record is not a map event, the list stays empty.
    while (!UI::EventScreenController::IsProcessed)
        co_await WaitSeconds(0.5f);
    auto map = EventManager::CurrentEventProgression().As<BrennickEventProgression>();
    if (!map) co_return;
    List<Shared<BrennickEventLevelModel>> models;
    for (int i = 0; i < map->Level.Count(); ++i) {
        auto model = MakeShared<BrennickEventLevelModel>();
        model->index = i;
        model->level = map->Level[i];
        models.push_back(model);
    }
    AddChildren(models, targets);
}

void SagaMapLevelObject::InitializeControls() {
    const int a = model->index;
    if (LevelNumberText) LevelNumberText->SetText(ToText(a));
    if (a >= EventManager::CurrentLevel()) SetLockedState(false);
}

void SagaMapLevelObject::SetLockedState(bool isCheckpointLevel) {
    // A checkpoint uses the unlocked parent even here, with its flag and gift shown and the tick
    // hidden. For other levels the three icons are not touched.
    if (isCheckpointLevel) {
        Show(LockedObjectParent, false);
        Show(UnLockedObjectParent, true);
        ShowOf(CompletedTickIcon, false);
        ShowOf(CheckPointGiftIcon, true);
        ShowOf(CheckPointFlagIcon, true);
    } else {
        Show(LockedObjectParent, true);
        Show(UnLockedObjectParent, false);
    }
}

void SagaMapLevelObject::SetUnLockedState(bool isCheckpointLevel) {
    if (isCheckpointLevel) Show(LockedObjectParent, false);
}

} // namespace Pantrova::EventSystem

List<Ref<Object>> SagaMapTransitionHandler::GetTraversalPath(int currentLevelNo, int levelNo) const {
    List<Ref<Object>> path;
    const auto& stages = mapStagesListObj.mapStagesList;
    // Going from 2 to 5 collects the pieces of stages 2 and 3. A negative start counts as 0, and
    // the end is cut to the list's length.
    for (int s = std::max(currentLevelNo, 0); s <= levelNo - 2 && s < stages.Count(); ++s)
        for (const auto& piece : stages[s].traversalObjects)
            path.push_back(piece);
    return path;
}
