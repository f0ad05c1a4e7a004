/*
 * Runs the hub's small cues and its one-off notices. The cues are the free-spin tooltip, the
 * nudging hand and the upgrade tooltip, and they give way to popups: OnPopupOpened stops the
 * free-spin cue and restarts it once all are closed, while Update hides the hand. The notices,
 * about localization and damaged saves, are routines that wait out the screen switch and then read
 * prefs or save files. The hand is paced by two delayed calls that share the ifNudging flag.
 */
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/hub/ResturantScreenController.h"

#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/savegroups/SaveMechanism.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/spinwheel/SpinWheelRules.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/ui/tooltips/TooltipManager.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

constexpr const char* LastVersionKey = "App_Last_Version";
constexpr const char* LanguageNoticeKey = "ShownLocalizationNotAvailablePopup";
constexpr float upgradeTooltipDelay = 0.5f;
constexpr float upgradeTooltipSeconds = 5;

bool SwitchAnimPending() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->isSwitchAnimPending;
}

} // namespace

void ResturantScreenController::OnPopupOpened(bool isAllpopupClosed) {
    // Stopped on every call, so the restart at the end begins from a stopped cue.
    DeActivateSpinwheel();
    if (auto tooltips = TooltipManager::instance) tooltips->HideTooltip(TooltipType::FreeSpinWheel);
    if (!isAllpopupClosed) return;
    CTA::CTAManager::Instance().CreateNewMailTree();
    if (newMailCTARef) newMailCTARef->Init("", "", "", "");
    ActivateSpinToolTip();
}

bool ResturantScreenController::ShouldShowFreeSpinCtaAndToolTip() {
    // The flag keeps repeated calls from subscribing twice. Without a timer manager it stays
    // false, so the next call tries again.
    if (auto timers = TimerFramework::TimerManager::instance; timers && !freeSpinListening) {
        timers->Subscribe({this, &ResturantScreenController::FreeSpinTimerCompleteCallback});
        freeSpinListening = true;
    }
    return SpinWheel::FreeSpinCue::FreeSpinWaiting();
}

void ResturantScreenController::FreeSpinTimerCompleteCallback(const std::string&, const std::string& groupName, float) {
    // Timers of other groups arrive here too and are ignored.
    if (groupName != SpinWheel::TimerGroup) return;
    if (auto link = UILink::instance) link->FreeSpinCallbackComplete = true;
}

void ResturantScreenController::ActivateSpinToolTip() {
    if (freeSpinWheelTooltip) freeSpinWheelTooltip->SetActive(false);
    if (freeSpinTooltipCTA) freeSpinTooltipCTA->SetActive(false);
    // Called for its subscription; the answer is not used here.
    ShouldShowFreeSpinCtaAndToolTip();
    // The level is passed one lower than the unlock number, so an unlock at 12 is given as 11. The
    // last argument limits the cue to the time the hub is the current screen.
    freeSpinCue.Activate(*this, freeSpinTooltipCTA, spinWheelTooltip, freeSpinTooltipRecurDelay,
                         SpinWheel::FreeSpinCue::UnlockLevelNumber() - 1, [] {
                             auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
                             return flow && flow->currentScreen() == flow->resturantScreen;
                         });
}

void ResturantScreenController::DeActivateSpinwheel() {
    freeSpinCue.Deactivate();
}

void ResturantScreenController::HideAllTooltips() {
    try {
        if (auto tooltips = TooltipManager::instance) tooltips->HideAllTooltipForcefully();
        GameSceneTooltipManager::StopRestaurantBarks();
    } catch (const std::exception& error) {
        QelDebug::Log(Format("HideAllTooltips {0}", error.what()));
    }
}

void ResturantScreenController::IdleTimerListener(float, int) {
    TryShowNudgeHand();
}

namespace {
// A popup stands over the hub: the nudging hand would point at a Play button the player cannot reach.
bool PopupOpen() {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    return popups && popups->GetTopMostName();
}
} // namespace

void ResturantScreenController::Update() {
    // TryShowNudgeHand looks for popups only when the hand appears, so one that opens later is
    // caught here.
    if (nudgeHand && nudgeHand->ActiveSelf() && PopupOpen()) nudgeHand->SetActive(false);
}

void ResturantScreenController::TryShowNudgeHand() {
    if (ifNudging) return;
    // Raised even when a tour or popup keeps the hand hidden, so a skipped nudge also waits its
    // full turn. With a duration of 3 and a gap of 5, the hand hides after 3 seconds and the next
    // nudge is allowed after 8.
    ifNudging = true;
    if (nudgeHand && !UITutorialManager::TourActive() && !PopupOpen()) nudgeHand->SetActive(true);
    Invoke("HideNudgeHand", nudgeDuration);
    Invoke("WaitNudgeGap", nudgeDuration + nudgeGap);
}

// Leaves ifNudging raised, since the gap has yet to pass.
void ResturantScreenController::HideNudgeHand() {
    if (nudgeHand) nudgeHand->SetActive(false);
}

void ResturantScreenController::WaitNudgeGap() {
    ifNudging = false;
}

Routine ResturantScreenController::CheckLocalizationUpdatePopup() {
    co_await WaitWhile([] { return SwitchAnimPending(); });
    co_await WaitEndOfFrame();
    if (UITutorialManager::TourActive()) co_return;
    auto& prefs = GameServices::Preferences();
    // Skipped when no last version is stored, and when the notice has been shown before.
    if (prefs.GetString(LastVersionKey).empty() || prefs.GetInt(LanguageNoticeKey, 0) != 0) co_return;
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    // Returns before the pref is written, so the notice can still be shown another time.
    if (!popups) co_return;
    popups->ShowPopup(popups->localizationNotAvailablePopup);
    prefs.SetInt(LanguageNoticeKey, 1);
}

namespace {

/// The words for what a save file holds, as the player knows it.
const char* DamagedSaveWhat(const std::string& file) {
    // Compares the whole file name, made of the part's key name and the extension, so a name that
    // merely contains a part does not match.
    auto is = [&](std::initializer_list<GameDataEnum> parts) {
        for (auto part : parts)
            if (file == GameDataKeyName(part) + SaveSystem::PartExtension) return true;
        return false;
    };
    using enum GameDataEnum;
    if (is({ECONOMY_DATA})) return "DamagedSave_Economy";
    if (is({PLAYER_DATA})) return "DamagedSave_Player";
    if (is({INVENTORY_DATA, SELECTION_DATA, CTASAVE_DATA})) return "DamagedSave_Items";
    if (is({NARRATIVE_DATA})) return "DamagedSave_Story";
    if (is({PROGRESSION_DATA})) return "DamagedSave_Levels";
    if (is({GAMEVARSAVE_DATA, DCSAVE_DATA, ACSAVE_DATA, CHEFSTREAKSAVE_DATA})) return "DamagedSave_Goals";
    if (is({EVENTSYSTEM_DATA})) return "DamagedSave_Event";
    if (is({UISAVE_DATA, PREF_STORAGE, POPUPSAVE_DATA, OFFERSAVE_DATA, REMOTEFILES_DATA}))
        return "DamagedSave_Settings";
    // The framework's save groups keep the features' timers.
    for (const char* extension : {".gd", ".bgd", ".jgd", ".ejgd"})
        if (file.ends_with(extension)) return "DamagedSave_Timers";
    // Names that fit none of the groups above get the general wording.
    return "DamagedSave_LastSave";
}

} // namespace

// Gathers the unreadable files of both save systems, turns them into a short list of words and
// shows one popup for them all.
Routine ResturantScreenController::CheckDamagedSavePopup() {
    co_await WaitWhile([] { return SwitchAnimPending(); });
    co_await WaitEndOfFrame();
    // The notice skips the queue: it waits its turn here, so that it never opens over a popup the hub's entry
    // has shown (a delivery, the daily calendar) nor over the screen one leads to; what opens after it queues
    // behind it.
    co_await WaitWhile([] {
        // The switch is tested again along with popups and screen, because a new one may have
        // begun since the first wait.
        auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
        auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
        return (popups && popups->pHasActiveOrQueuedPopups()) ||
               (flow && flow->currentScreen() != flow->resturantScreen) || SwitchAnimPending();
    });
    auto provider = DataProvider::instance.TryGet();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!provider || !popups) co_return;
    // Taken only once a popup can be shown, so the early return above does not use up the list.
    auto files = provider->saveSystem().TakeUnreadable();
    if (auto groups = FindObjectOfType<Kelvane::SaveMechanismFramework::SaveMechanism>())
        for (auto& file : groups->TakeUnreadable())
            files.push_back(std::move(file));
    if (files.empty()) co_return;
    std::vector<std::string> keys;
    // Several files can share one wording: damaged inventory and selection files both give
    // DamagedSave_Items, which is listed once.
    for (const auto& file : files)
        if (std::string key = DamagedSaveWhat(file); std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(key);
    // Past a few, the list would not fit the popup, nor help the player more than a word for all of them.
    if (keys.size() > 3) keys = {"DamagedSave_Many"};
    std::string what, separator = LocalizationManager::GetTranslation("DamagedSave_Separator", "Common_UI");
    // The separator goes only between entries, so a single entry stands alone.
    for (const auto& key : keys)
        what += (what.empty() ? "" : separator) + LocalizationManager::GetTranslation(key, "Common_UI");
    std::string body = LocalizationManager::GetTranslation("DamagedSave_Info", "Common_UI");
    // The 3 is the length of the {0} marker. A text without the marker is kept as it is.
    if (auto at = body.find("{0}"); at != std::string::npos) body.replace(at, 3, what);
    body += "\n" + LocalizationManager::GetTranslation("DamagedSave_Online", "Common_UI");
    Dict<std::string, std::string> texts;
    texts.Add("body_text", body);
    // Filled in before ShowPopup, so the texts are there when the popup opens.
    popups->damagedSavePopup->myPopupDictionary = std::move(texts);
    popups->ShowPopup(popups->damagedSavePopup);
}

Routine ResturantScreenController::ShowUpgradeToolTip() {
    co_await WaitWhile([] { return SwitchAnimPending(); });
    co_await WaitEndOfFrame();
    co_await WaitSeconds(upgradeTooltipDelay);
    // Read after the delay, since the badge may have been cleared by then. An empty ID counts as
    // no badge.
    bool badged = upgCTARef && !upgCTARef->ID().empty() && CTA::CTAManager::Instance().CheckExists(upgCTARef->ID());
    auto manager = GameManager::instance;
    // The tooltip's own skipForTutorial setting decides whether ignoreBackForTutorial holds it
    // back. A running tour holds it back regardless.
    bool heldForTutorial =
        upgradeToolTip && upgradeToolTip->skipForTutorial && manager && manager->ignoreBackForTutorial;
    heldForTutorial = heldForTutorial || UITutorialManager::TourActive();
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    bool popupActive = popups && popups->mActivePopupUIRef();
    if (!upgradeToolTip || !badged || heldForTutorial || popupActive) {
        QelDebug::Log("Dont show tool tip");
        co_return;
    }
    // Set before showing, so the tooltip starts with this lifetime.
    upgradeToolTip->lifeTime = upgradeTooltipSeconds;
    upgradeToolTip->ShowTooltip();
}
