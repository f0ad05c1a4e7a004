/*
 * Draws one map button from the player state and plays its building's animation. Init runs on each
 * enable with the index kept so far, or from a caller that hands over an index and a camera; it
 * refreshes the coin picture, the fame stars, the display state and the looping animation, in that
 * order. While enabled, the button also listens to two static tutorial events that play its open
 * or lock animation once. Collecting idle coins is passed on to the map screen.
 */
#include "game/ui/worldmap/WorldCuisineUIController.h"
#include "game/tutorials/ui/UITutorialManager.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/fame/FameManager.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/worldmap/CommonDataReferenceProvider.h"
#include "game/ui/worldmap/CuisineUnlockRules.h"
#include "game/ui/worldmap/WorldScreenController.h"

#include <algorithm>

REGISTER(WorldCuisineRefHolder)
REGISTER(WorldCuisineUIController)

namespace {

constexpr int maxFameStars = 5;
constexpr const char* logCategory = "WorldCuisineUI";

// Dereferences the instance without a test, so a caller must know that the provider exists; Init
// returns early when it does not.
DataProvider& Data() {
    return *DataProvider::instance;
}

void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}

void ShowImage(const Ref<Image>& image, bool on) {
    if (image) image->object().SetActive(on);
}

std::string Translate(const std::string& key) {
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace

void WorldCuisineRefHolder::Awake() {
    instance = Ref(this);
}

void WorldCuisineUIController::OnEnable() {
    // Removing before adding keeps a single subscription to each event, so an enable that follows
    // another without a disable cannot make one tutorial step play the animation twice.
    TutorialStep::OpenCuisineEvent.Remove(this, &WorldCuisineUIController::PlayCuisineOpen);
    TutorialStep::LockCuisineEvent.Remove(this, &WorldCuisineUIController::PlayCuisineLock);
    TutorialStep::OpenCuisineEvent.Add(this, &WorldCuisineUIController::PlayCuisineOpen);
    TutorialStep::LockCuisineEvent.Add(this, &WorldCuisineUIController::PlayCuisineLock);
    // Passing true keeps the index and the canvas camera from an earlier set-up.
    Init(_index, nullptr, true);
}

void WorldCuisineUIController::OnDisable() {
    TutorialStep::OpenCuisineEvent.Remove(this, &WorldCuisineUIController::PlayCuisineOpen);
    TutorialStep::LockCuisineEvent.Remove(this, &WorldCuisineUIController::PlayCuisineLock);
}

bool WorldCuisineUIController::isCuisineUnlocked() const {
    // Returns before the lookups below, which would otherwise ask for the predecessor at index -1.
    if (_index == 0) return true;
    int world = Data().worldNumber();
    return CuisineUnlockRules::IsCuisineUnlocked(_index, Data().GetCompletedLevelsCount(world, _index - 1),
                                                 Data().GetMaxLevelsCount(_index - 1));
}

bool WorldCuisineUIController::isWorldUnlocked() const {
    int world = 0, cuisine = 0;
    Data().ConvertGivenCuisineIDToNumber(unlockCusineId, world, cuisine);
    int max = Data().GetMaxLevelsCount(unlockCusineId);
    // An unlisted gate gives max -1, and completed becomes -1 without asking the player state.
    // IsWorldUnlocked tests the level count first, so the logged reason is then the missing unlock
    // data.
    int completed = max < 0 ? -1 : Data().GetCompletedLevelsCount(world, cuisine);
    std::string why;
    bool unlocked = CuisineUnlockRules::IsWorldUnlocked(max, completed, world, cuisine, &why);
    if (!why.empty()) QelDebug::Log(why);
    return unlocked;
}

void WorldCuisineUIController::Init(int index, const Ref<Camera>& camera, bool fromOwnEnable) {
    if (auto provider = CommonDataReferenceProvider::instance; provider && ButtonCoinHUDImage)
        ButtonCoinHUDImage->SetSprite(provider->commonSpriteDirectory.GetWorldCoinHUDImage());
    if (!fromOwnEnable) {
        _index = index;
        if (canvas) canvas->worldCamera = camera;
    }
    // The steps below read the player state. Without a provider the button keeps the look it had,
    // apart from the coin picture, and a later Init has to fill in the rest.
    if (!DataProvider::instance) return;
    int levelCount = Data().remoteDataHandler->GetCuisineData()->GetNumberOfLevels(
        Data().ConvertCuisineNumberToCuisineID(Data().worldNumber(), _index));
    // Must be set before ShowDisplayState and SetCuisineAnimationState, which both read it: an
    // unlisted cuisine shows as coming soon and plays the lock loop even when its predecessor is
    // complete.
    commingSoonCuisine = levelCount == -1;
    ShowFameStars();
    // Clears what an earlier state left on. ShowDisplayState turns completedObj on again only for
    // a completed cuisine, and never turns it off itself.
    for (const auto& object : {starIcon, starIconShadow, infoButton, completedObj})
        Show(object, false);
    ShowDisplayState();
    SetCuisineAnimationState(isCuisineUnlocked());
}

void WorldCuisineUIController::ShowFameStars() {
    // The clamp keeps the star count within 0 to 5; the loops still test each list's length, since
    // a list may be authored shorter.
    int stars = std::clamp(Data().GetFameLevel(_index), 0, maxFameStars);
    for (auto& toggle : fameIcons)
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    for (auto& fill : fameProgressFiller)
        if (fill) fill->fillAmount = 0;
    for (int i = 0; i < stars; ++i) {
        if (i < fameIcons.Count() && fameIcons[i]) fameIcons[i]->SetIsOnWithoutNotify(true);
        if (i < fameProgressFiller.Count() && fameProgressFiller[i]) fameProgressFiller[i]->fillAmount = 1;
    }
    int world = Data().worldNumber();
    int required = Data().FameRequiredByOwnId(world, _index);
    int fame = Data().GetFame(world, _index);
    // The star count is also the index of the first unfilled star: with 2 stars, 30 fame and 120
    // required, fameProgressFiller[2] fills to 0.25. With 5 stars and five fillers the index is
    // past the end and nothing more is drawn. The test on required also guards the division.
    if (required > 0 && stars < fameProgressFiller.Count() && fameProgressFiller[stars])
        fameProgressFiller[stars]->fillAmount = static_cast<float>(fame) / static_cast<float>(required);
}

// Puts the button into the look of an open cuisine first and then lets each case change what
// differs, because the same button may be redrawn from another state.
void WorldCuisineUIController::ShowDisplayState() {
    Show(middleContent, true);
    // Has to run before the switch: it can show bottomContent, which the coming-soon case hides
    // again.
    RefreshIdleEarningBadge();
    Show(rootUI, true);
    ShowImage(topLeftBarIcon, false);
    ShowImage(topRightBarIcon, false);
    if (labelImage) labelImage->SetSprite(incompleteLabelSprite);
    if (headerIcon) headerIcon->SetSprite(incompleteIcon_Sprite);
    ShowImage(headerIcon, false);
    for (const auto& object : {starIcon, starIconShadow, infoButton, tooltipScript})
        Show(object, true);
    // A completed cuisine hides its count; every other state shows one. The button's own enable shows the state of
    // index 0 before the map gives each button its index, so without this every count stayed hidden once the
    // first cuisine was complete.
    if (completionLevelText) completionLevelText->object().SetActive(true);

    int completed = Data().GetCompletedLevelsCount(Data().worldNumber(), _index);
    int max = Data().GetMaxLevelsCount(_index);
    // The flag comes from the remote cuisine data and max from GetMaxLevelsCount; a -1 from either
    // one is enough for coming soon.
    auto display = commingSoonCuisine ? CuisineUnlockRules::Display::ComingSoon
                                      : CuisineUnlockRules::DisplayOf(isCuisineUnlocked(), max, completed);
    switch (display) {
    case CuisineUnlockRules::Display::ComingSoon:
        Show(middleContent, false);
        Show(bottomContent, false);
        for (const auto& icon : {topLeftBarIcon, topRightBarIcon}) {
            ShowImage(icon, true);
            if (icon) icon->SetSprite(comingSoonTop_Sprite);
        }
        for (const auto& object : {tooltipScript, starIcon, starIconShadow, infoButton})
            Show(object, false);
        if (completionLevelText) completionLevelText->SetText(Translate("CuisineCanvas_ComingSoon"));
        break;
    case CuisineUnlockRules::Display::Open:
        if (completionLevelText) completionLevelText->SetText(CuisineUnlockRules::CompletionText(completed, max));
        break;
    case CuisineUnlockRules::Display::Completed:
        if (labelImage) labelImage->SetSprite(completeLabelSprite);
        for (const auto& object : {starIcon, starIconShadow, infoButton})
            Show(object, false);
        if (completionLevelText) completionLevelText->object().SetActive(false);
        Show(completedObj, true);
        break;
    case CuisineUnlockRules::Display::Locked:
        Show(rootUI, false);
        if (completionLevelText) completionLevelText->SetText(Translate("CuisineCanvas_Locked"));
        break;
    }
}

void WorldCuisineUIController::EnableBottonContent() {
    // The bottom strip follows its two children, so this must be called again after either of them
    // is switched.
    bool any = (collectCoins && collectCoins->ActiveSelf()) || (countdownTimer && countdownTimer->ActiveSelf());
    Show(bottomContent, any);
}

void WorldCuisineUIController::RefreshIdleEarningBadge() {
    // Starting from hidden lets each early return leave the badge off: no fame manager, an earning
    // that is not ready, or a cuisine without a completed fame level.
    Show(collectCoins, false);
    Show(countdownTimer, false);
    EnableBottonContent();
    auto timers = TimerFramework::TimerManager::instance;
    // The fame manager is looked up as a component on the timer manager's object, so without
    // timers there is no badge.
    auto fame = timers ? timers->GetComponent<UI::FameManager>() : Ref<UI::FameManager>();
    if (!fame) return;
    std::string id = Data().ConvertCuisineNumberToCuisineID(Data().worldNumber(), _index);
    if (!fame->completedEarning.Contains(id)) return;
    int at = fame->_currentFameData.FindIndex([&](const UI::CuisineFameDetails& d) { return d.cuisineID == id; });
    if (at < 0 || fame->_currentFameData[at].completedFameLevelList.empty()) return;
    if (collectCoinsText) collectCoinsText->SetText(ToText(fame->GetIdleEarningCoinsForCuisine(id)));
    Show(collectCoins, true);
    Show(countdownTimer, false);
    EnableBottonContent();
}

std::string WorldCuisineUIController::AnimationPrefix() const {
    // Uses the authored numbers, not _index: WorldNumber 1 and CuisineNumber 2 give "W1_C2_", and
    // the unlocked loop is then "W1_C2_Unlock".
    return "W" + ToText(WorldNumber) + "_C" + ToText(CuisineNumber) + "_";
}

void WorldCuisineUIController::SetCuisineAnimationState(bool unlocked) {
    bool listed = !commingSoonCuisine && unlocked;
    PlayAnimation(AnimationPrefix() + (listed ? "Unlock" : "Lock"), 1, true);
}

void WorldCuisineUIController::PlayCuisineOpen(int cuisineNumber) {
    // Each enabled button hears the event, so the number is matched against its own CuisineNumber.
    // The animation plays once and takes the place of the loop on track 0.
    if (cuisineNumber == CuisineNumber) PlayAnimation(AnimationPrefix() + "Open", 1, false);
}

void WorldCuisineUIController::PlayCuisineLock(int cuisineNumber) {
    if (cuisineNumber == CuisineNumber) PlayAnimation(AnimationPrefix() + "Lock", 1, false);
}

void WorldCuisineUIController::PlayAnimation(const std::string& name, float speed, bool loop) {
    if (!CuisineAnimation) {
        QelDebug::Log("Gameobject -> " + object().Name() + " skeletal animation of the building is not assigned",
                      logCategory);
        return;
    }
    // The rig loads when its object first wakes; a set-up before that must read it now.
    Try("Building rig", [&] { CuisineAnimation->Initialize(false); });
    // Checked before anything is changed, so a building that lacks the animation keeps playing
    // what it had, at its old speed.
    if (!CuisineAnimation->HasAnimation(name)) {
        QelDebug::Log("Gameobject -> " + object().Name() + " has no animation " + name, logCategory);
        return;
    }
    CuisineAnimation->timeScale = speed;
    CuisineAnimation->SetAnimation(0, name, loop);
}

void WorldCuisineUIController::PointerDown() {
    if (animator) animator->SetTrigger("Down");
}

void WorldCuisineUIController::PointerUp() {
    if (animator) animator->SetTrigger("Up");
}

void WorldCuisineUIController::PlayButtonClickSound() {
    if (auto audio = AudioController::instance) audio->PlayClickSound();
}

void WorldCuisineUIController::CollectIdleCoins(int cuisineNumber) {
    PlayButtonClickSound();
    // The button pays nothing itself: it hands the map its world, the cuisine number and its own
    // position. Without a linked map the tap only makes its sound.
    if (auto map = WorldScreenController::linked)
        map->IdleEarningCollected(Data().worldNumber(), cuisineNumber, object().transform().Position());
}
