/*
 * Picks at most one customization step for the hub per check: a new-items popup, a welcome-back
 * popup or the onboarding screen. CheckForCustomisationPopup reads saved prefs and the market's
 * unlock level, then starts a routine that waits out the screen switch before showing anything.
 * The prefs and the flag those routines set keep later checks from repeating a step. The new-items
 * popup also lifts the profile button above the hub, and its callback undoes that before a
 * possible switch to the narrative screen.
 */
#include "game/ui/hub/ResturantScreenController.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/avatar/CustomizationConstants.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/meta/story/StoryManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

namespace {

constexpr const char* OnboardStateKey = "pc_onboardState";
constexpr const char* NewItemKey = "pc_UserExistNewItem";
constexpr const char* WelcomeBackKey = "pc_UserExistWelcomeBack";

// A missing flow counts as no switch, so the waits below end instead of hanging.
bool SwitchPending() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->isSwitchAnimPending;
}

// Without the remote handler or its config the market counts as locked.
bool MarketUnlocked(const DataProvider& provider) {
    if (!provider.remoteDataHandler) return false;
    auto config = provider.remoteDataHandler->GetPlayerCustomizationConfigData();
    return config && provider.CheckUnlockWithLevelID(config->marketUnlockLevel);
}

/// The Chef button, which the portrait's background sits in.
Ref<Object> ProfileButtonObject(const Ref<Image>& background) {
    if (!background) return {};
    auto button = background->ObjectRef()->GetComponentInParent<Button>();
    return button ? button->ObjectRef() : background->ObjectRef();
}

} // namespace

void ResturantScreenController::CheckForCustomisationPopup() {
    auto provider = DataProvider::instance.TryGet();
    if (!provider) return;
    bool market = MarketUnlocked(*provider);
    int state = provider->GetPlayer_PrefNew(OnboardStateKey);
    // State 3 with an open market and NewItemKey at 0 shows the new items. Once the key is 1, the
    // same player falls through to the next test, where a state above 0 ends the check.
    if (market && state > 2 && provider->GetPlayer_PrefNew(NewItemKey) < 1) {
        StartRoutine(ShowCustomizationNewItemsPopup());
        return;
    }
    if (state > 0 || Customization::CustomizationConstants::isNewUser) return;
    if (market) {
        // A player told of the wardrobe before it opened is dressed as soon as it is there.
        if (!Customization::CustomizationConstants::IsOnBoardingPaying &&
            provider->GetPlayer_PrefNew(WelcomeBackKey) > 0)
            StartRoutine(ShowCustomisationOnboarding());
        return;
    }
    // Reached only while the market is still locked.
    if (provider->GetPlayer_PrefNew(WelcomeBackKey) < 1) StartRoutine(ShowCustomisationWelcomeBackPopup());
}

Routine ResturantScreenController::ShowCustomizationNewItemsPopup() {
    co_await WaitEndOfFrame();
    co_await WaitWhile([] { return SwitchPending(); });
    co_await WaitEndOfFrame();
    // Waits for a running tour to end, where the two routines below give up instead.
    co_await WaitWhile([] { return UITutorialManager::TourActive(); });
    // Looked up after the waits, because either object may have gone while the routine was
    // suspended. Returning here leaves the pref unset, so a later check can try again.
    auto provider = DataProvider::instance.TryGet();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!provider || !popups) co_return;
    provider->SetPlayer_PrefNew(NewItemKey, 1);
    provider->SaveGameAsyncList({GameDataEnum::PREF_STORAGE});
    // The callback runs later, so it holds a Ref and tests it rather than using a bare this.
    Ref<ResturantScreenController> self(this);
    popups->ShowPopup(popups->playerCustomisationNewItem, [self](int action) {
        if (self) self->CallingForNarrationIfAny(action);
    });
    AnalyticsMediator::FireEvent("Customization_info_pop_up");
    HighlightPlayerProfile();
}

Routine ResturantScreenController::ShowCustomisationWelcomeBackPopup() {
    co_await WaitEndOfFrame();
    co_await WaitWhile([] { return SwitchPending(); });
    co_await WaitEndOfFrame();
    // Leaving before the pref is written lets a later check show the popup.
    if (UITutorialManager::TourActive()) co_return;
    auto provider = DataProvider::instance.TryGet();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!provider || !popups) co_return;
    popups->ShowPopup(popups->playerCustomisationWelcomeBack);
    provider->SetPlayer_PrefNew(WelcomeBackKey, 1);
    provider->SaveGameAsyncList({GameDataEnum::PREF_STORAGE});
    HideAllTooltips();
    AnalyticsMediator::FireEvent("Customization_available_pop_up");
}

Routine ResturantScreenController::ShowCustomisationOnboarding() {
    co_await WaitEndOfFrame();
    co_await WaitWhile([] { return SwitchPending(); });
    co_await WaitEndOfFrame();
    if (UITutorialManager::TourActive()) co_return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (!flow) co_return;
    if (auto link = GameLink::instance.TryGet(); link && link->GetEpisodeNumber() < 0)
        if (auto story = StoryModule::StoryManager::instance.TryGet()) story->GoNextEpisode(true);
    flow->backScreenElement = nullptr;
    // Writes no pref. This flag is what stops CheckForCustomisationPopup from starting the
    // onboarding again.
    Customization::CustomizationConstants::IsOnBoardingPaying = true;
    flow->SwitchToScreen(flow->PlayerCustomizationPrefab);
}

void ResturantScreenController::CallingForNarrationIfAny(int) {
    UnHighlightPlayerProfile();
    playNarrationIfExistAfterOnboarding();
}

void ResturantScreenController::playNarrationIfExistAfterOnboarding() {
    auto provider = DataProvider::instance.TryGet();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (provider && flow && provider->GetPlayer_PrefNew(OnboardStateKey) == 1)
        flow->SwitchToScreen(flow->narrativeScreenMainMenu);
}

void ResturantScreenController::HighlightPlayerProfile() {
    auto profile = ProfileButtonObject(playerBackgroundImage);
    if (!profile) return;
    auto canvas = profile->GetComponent<Canvas>();
    // A canvas is added only if the button has none, so a repeated highlight does not stack a
    // second one.
    if (!canvas) canvas = profile->AddComponent<Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingLayerName = "Tutorial";
    canvas->sortingOrder = 1;
    // The button stays dead until UnHighlightPlayerProfile runs from the popup's callback.
    if (auto button = profile->GetComponent<Button>()) button->interactable = false;
}

void ResturantScreenController::UnHighlightPlayerProfile() {
    auto profile = ProfileButtonObject(playerBackgroundImage);
    if (!profile) return;
    if (auto canvas = profile->GetComponent<Canvas>()) DestroyImmediate(canvas);
    if (auto button = profile->GetComponent<Button>()) button->interactable = true;
}
