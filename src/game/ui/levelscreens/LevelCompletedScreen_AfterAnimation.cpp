#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/avatar/AvatarSkin.h"
#include "game/core/foundation/widgets/SmallComponents.h"
#include "game/meta/milestones/MilestoneSystemHandler.h"
#include "game/ui/levelscreens/LevelCompletedScreen.h"
#include "game/ui/levelscreens/LevelScreenLinks.h"

void LevelCompletedScreen::ActivateAfterAnimation() {
    LevelScreens::SetActive(fireWorksVfx, true);
    ShowEventAfterScreenAnimation();
}

void LevelCompletedScreen::ShowEventAfterScreenAnimation() {
    // TODO(chef-streak): in the latest cuisine (or an endless level from the third cuisine of the second world on),
    // with the streak unlocked, latest and in state START, outside events: the streak count, the win event and the
    // streak panel, and the progress slots 3 s later.
    float delay = 0;
    if (!LevelScreens::InsideEvent()) Invoke("GenerateMiscProgItems", delay);
}

void LevelCompletedScreen::DisableStreakEventPanel() {
    LevelScreens::SetActive(streakEventPanel, false);
}

void LevelCompletedScreen::GenerateMiscProgItems() {
    // TODO(daily-challenges): the level's challenge updates (DailyChallengeSystemManager.dailyChallengeStatuses),
    // shown one slot after the other; without them the slots stay hidden.
    counter = 0;
    showMiscProgUI = counter > 0;
    LevelScreens::SetActive(miscProgParent, showMiscProgUI);
    Invoke("MilestoneRewardRoutine", showMiscProgUI ? 3.f : 0.f);
}

void LevelCompletedScreen::MilestoneRewardRoutine() {
    if (!LevelScreens::InsideEvent())
        Scripts::MilestoneSystem::GetMilestoneSystemInstance()->ShowMilestoneRewardRoutine();
    SetContinueButtonsInteractable(true);
}

void LevelCompletedScreen::SetContinueButtonsInteractable(bool interactable) {
    for (const auto& group : {continueButtonWithVfx, continueButtonWithoutVfx}) {
        if (!group) continue;
        for (const auto& button : group->GetComponentsInChildren<Button>(true))
            button->interactable = interactable;
    }
}

void LevelCompletedScreen::ClearMiscProgItems() {
    for (int i = itemsList.Count() - 1; i >= 0; --i) {
        const auto& slot = itemsList[i];
        if (!slot) continue;
        LevelScreens::SetText(slot->countText, "+0");
        slot->object().SetActive(false);
    }
    LevelScreens::SetActive(miscProgParent, showMiscProgUI);
}

void LevelCompletedScreen::PlaceCharacter(const Ref<SkeletonGraphic>& character, const Ref<Object>& anchor,
                                          bool isAvatar) {
    if (!character || !anchor) return;
    auto object = character->ObjectRef();
    object->SetParent(anchor, false);
    object->transform().localScale = Vec3::One();
    object->transform().localPosition = Vec3::Zero();
    if (!isAvatar) return;
    object->SetActive(true);
    if (auto avatar = object->GetComponent<Customization::AvatarSkin>()) avatar->SetColorsForAvatar(true, 0);
}

void LevelCompletedScreen::SetPlayerAssitantToFistPosition() {
    PlaceCharacter(playerSkelRef, playerFistPoseParent, true);
    PlaceCharacter(assistantSkelRef, assistantFistPoseParent, false);
}

void LevelCompletedScreen::SwitchCharactersToStanding() {
    PlaceCharacter(assistantSkelRef, assistantStandingPosParent, false);
    PlaceCharacter(playerSkelRef, playerStandingPosParent, true);
    if (playerSkelRef) playerSkelRef->SetAnimation(0, playerIdleAnimation, true);
    if (assistantSkelRef) assistantSkelRef->SetAnimation(0, assistantIdleAnimation, true);
}

void LevelCompletedScreen::PlayCharactersAnimation() {
    if (assistantSkelRef) {
        assistantSkelRef->Initialize(true);
        assistantSkelRef->SetAnimation(0, fistBumpAnimation, false);
    }
    if (playerSkelRef) playerSkelRef->SetAnimation(0, fistBumpAnimation, false);
}

void LevelCompletedScreen::PlayPlayerjumpAnimation() {
    if (!playerSkelRef) return;
    playerSkelRef->SetAnimation(0, succeedAnimation, false);
    playerSkelRef->AddAnimation(0, playerIdleAnimation, true, 0);
}

void LevelCompletedScreen::ForceFullyEnableEventSystem() {
    for (const auto& events : FindObjectsOfType<EventSystem>(true))
        events->SetEnabled(true);
}
