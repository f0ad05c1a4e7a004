/*
 * Keeps one cheat overlay alive and feeds its labels from three directions: Update polls the clock
 * and the online state, listeners bring arrival delays and log messages, and CheatOverlayHooks
 * passes in timing reports from other code. Awake decides which copy is the instance, and OnEnable
 * and Start rely on its duplicate flag. Start then switches the object off unless the developer
 * settings allow cheats. Buttons slide the rows in and out or swap popups, and the chosen time
 * source is stored through the preference handler and read back in OnEnable.
 */
#include "game/devtools/cheats/GameCheatController.h"

#include "base/time/WallClock.h"
#include "engine/assets/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/devtools/cheats/CheatOverlayHooks.h"
#include "game/devtools/cheats/FTE_CheatPopup.h"
#include "game/events/EventManager.h"
#include "game/kitchen/customers/CharacterHandler.h"
#include "game/kitchen/customers/CustomerArrivalHandler.h"
#include "game/kitchen/customers/CustomerHandler.h"
#include "game/kitchen/level/GameManager.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/services/device/UserDeviceInfo.h"

REGISTER(GameCheatController)
REGISTER(GameCheatLoader)
REGISTER(TestSceneCheatSystem)

namespace {
// An unassigned reference is skipped, so the overlay works with some of its parts left out.
void Show(const Ref<Object>& object, bool on) {
    if (object) object->SetActive(on);
}
void Show(const Ref<RectTransform>& rect, bool on) {
    if (rect) rect->object().SetActive(on);
}
// Null when there is no data provider or it has no preference handler; callers then go on without
// the stored choice.
GamePrefHandler* Prefs() {
    auto* provider = DataProvider::instance.TryGet();
    return provider && provider->prefHandler ? &*provider->prefHandler : nullptr;
}
} // namespace

namespace CheatOverlayHooks {
// These hooks may be called with no overlay present: the two queries then answer false and
// PrintTime does nothing.
bool OverlayExists() {
    return static_cast<bool>(GameCheatController::Instance());
}
bool UsesDeviceTime() {
    return GameCheatController::UsesDeviceTime();
}
void PrintTime(const std::string& text, bool autoClose) {
    if (auto overlay = GameCheatController::Instance()) overlay->PrintTime(text, autoClose);
}
} // namespace CheatOverlayHooks

bool GameCheatController::UsesDeviceTime() {
    auto* overlay = _instance.TryGet();
    return overlay && overlay->isDeviceTimeEnabled;
}

void GameCheatController::Awake() {
    if (_instance && _instance.TryGet() != this) {
        // OnEnable and Start test this flag, so that a copy about to be destroyed neither
        // registers listeners nor applies the stored schedule.
        duplicate = true;
        Destroy(Ref<Object>(&object()));
        return;
    }
    _instance = Ref(this);
    DontDestroyOnLoad(Ref<Object>(&object()));
}

void GameCheatController::OnEnable() {
    if (duplicate) return;
    if (platform && !_androidIcon.empty())
        if (auto image = platform->object().GetComponent<Image>()) image->SetSprite(_androidIcon);
    Show(_patch, false);
    Show(DateTimeObject, true);
    Show(CheatButton, true);
    Show(PlatformParent, true);
    Show(platform, true);
    Show(GemsCoinsSetPopup, false);
    Show(LevelStorySetPopup, false);
    // Removing the old id first keeps one registration per notifier when OnEnable runs again; both
    // ids are 0 until the first Add.
    CustomerArrivalHandler::NEXT_CUSTOMER_DELAY_NOTIFIER.Remove(delayListener);
    delayListener = CustomerArrivalHandler::NEXT_CUSTOMER_DELAY_NOTIFIER.Add(
        *this, [this](std::string text) { OnCustomerDelayScheduled(std::move(text)); });
    auto* prefs = Prefs();
    // True under this key means device time, whatever its wording suggests; without a preference
    // handler the overlay starts on server time.
    isDeviceTimeEnabled = prefs && prefs->GetBool(ServerTimePref);
    CaptionTimeSource();
    LogMessages().Remove(logListener);
    logListener = LogMessages().Add(
        *this, [this](std::string_view message, std::string_view stack, LogKind type) { Log(message, stack, type); });
}

void GameCheatController::OnDisable() {
    // Both listeners capture this object, so they are taken off while it is disabled; the ids
    // return to 0 for the next OnEnable.
    CustomerArrivalHandler::NEXT_CUSTOMER_DELAY_NOTIFIER.Remove(delayListener);
    LogMessages().Remove(logListener);
    delayListener = logListener = 0;
}

void GameCheatController::Start() {
    if (duplicate) return;
    // Update reads this flag too, so it stays idle until Start has confirmed the cheats.
    isKitchenCheatOn = DevSettings::IsCheatEnable();
    object().SetActive(isKitchenCheatOn);
    if (!isKitchenCheatOn) return;
    if (_versionDetails) _versionDetails->SetText("v-" + AppInfo::AppVersion());
    if (!FTE_CheatPopup) return;
    FTE_CheatPopup->SetLocalData();
    // Remote configuration brings its own schedules after the start; the forced one stays laid over them.
    EventManager::OnSchedulesReplaced.Add(*this, [this] {
        if (FTE_CheatPopup) FTE_CheatPopup->SetLocalData();
    });
}

void GameCheatController::Update() {
    if (!isKitchenCheatOn) return;
    // The count is compared after the increment, so with 15 the labels refresh on every 16th call:
    // 1 to 15 pass, 16 resets the count to 0.
    if (++_currentFrames > _updateFrames) {
        _currentFrames = 0;
        RefreshClock();
    }
}

void GameCheatController::RefreshClock() {
    if (_dateTime) _dateTime->SetText(tag1 + GameServices::Clock().Now().ToString(offerDateTimeFormatString) + tag3);
    if (_onlineStatus)
        _onlineStatus->SetText(com::tarvo::qel::server::core::InternetChecker::isInternetAvailable ? "ONLINE"
                                                                                                   : "OFFLINE");
}

void GameCheatController::Log(std::string_view, std::string_view, LogKind type) {
    if (type == LogKind::Error || type == LogKind::Assert || type == LogKind::Exception) ++numberOfLogErrors;
    if (logErrorText) logErrorText->SetText(std::to_string(numberOfLogErrors));
}

void GameCheatController::OnCustomerDelayScheduled(std::string text) {
    if (waveSpeed) waveSpeed->SetText(text);
}

void GameCheatController::CaptionTimeSource() {
    if (_serverTimeToggleText)
        _serverTimeToggleText->SetText(isDeviceTimeEnabled ? "Using Device Time" : "Using Server Time");
}

// Swaps the button for the two sliding rows and moves each to x = 80, keeping its y.
void GameCheatController::OnCheatButtonShow() {
    QelDebug::Log("cheat button show");
    Show(CheatButton, false);
    Show(CheatButtonSlide, true);
    Show(cuisineLevelButtonSlide, true);
    Show(_patch, true);
    // A closing slide still in progress would hide the rows at its end, so it is stopped before
    // the new one starts.
    if (slide) slide.Kill();
    for (const auto& row : {CheatButtonSlide, cuisineLevelButtonSlide}) {
        if (!row) continue;
        auto tween = Tween::AnchorPos(row, Vec2{80, row->anchoredPosition.y}, tweenTime);
        // Only the CheatButtonSlide tween is remembered, as this is the one OnPatchClicked has to
        // stop and replace.
        if (row == CheatButtonSlide) slide = tween;
    }
}

// The rows stay visible while CheatButtonSlide moves back to x = 0; the swap back to the button
// waits for the tween's completion. Without that row there is no tween to wait for, so the click
// does nothing.
void GameCheatController::OnPatchClicked() {
    if (!CheatButtonSlide) return;
    if (slide) slide.Kill();
    // The completion runs later, when the overlay may be gone; the captured reference is tested
    // there before use.
    Ref<GameCheatController> self(this);
    slide =
        Tween::AnchorPos(CheatButtonSlide, Vec2{0, CheatButtonSlide->anchoredPosition.y}, tweenTime).OnComplete([self] {
            if (!self) return;
            QelDebug::Log("cheat button clicked");
            Show(self->CheatButton, true);
            Show(self->CheatButtonSlide, false);
            Show(self->cuisineLevelButtonSlide, false);
            Show(self->_patch, false);
        });
}

// This handler and the next two treat four popups as one group: each hides the other three before
// showing its own, so that they do not overlap. A popup added to the group has to be hidden in all
// of them.
void GameCheatController::OnCheatButtonClicked() {
    Show(LevelStorySetPopup, false);
    Show(UnlimitedLivesSetPopup, false);
    Show(TestScenesPopup, false);
    Show(GemsCoinsSetPopup, true);
}

void GameCheatController::OnCuisineLevelCheatButtonClicked() {
    Show(GemsCoinsSetPopup, false);
    Show(UnlimitedLivesSetPopup, false);
    Show(TestScenesPopup, false);
    Show(LevelStorySetPopup, true);
}

void GameCheatController::OnUnlimitedLivesClicked() {
    QelDebug::Log("unlimited lives button clicked");
    Show(LevelStorySetPopup, false);
    Show(GemsCoinsSetPopup, false);
    Show(TestScenesPopup, false);
    Show(UnlimitedLivesSetPopup, true);
}

// Opens the object behind FTE_CheatPopup and leaves the group of four as it is.
void GameCheatController::OnTestScenesClicked() {
    if (FTE_CheatPopup) FTE_CheatPopup->object().SetActive(true);
}

void GameCheatController::OnClick_FtueButton() {
    OnTestScenesClicked();
}

// Flips between the two time sources on each call, in spite of the name. The flag and the caption
// change even without a preference handler; the choice is then not stored.
void GameCheatController::EnableServerTime() {
    isDeviceTimeEnabled = !isDeviceTimeEnabled;
    CaptionTimeSource();
    auto* prefs = Prefs();
    if (!prefs) return;
    prefs->SetBool(ServerTimePref, isDeviceTimeEnabled);
    // Saved at once, so that the choice holds from the next launch on.
    if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
}

// Reaches just the customers seated at the moment of the call and skips empty seats. Without a
// customer handler even the caption stays unchanged.
void GameCheatController::EnableCustomerTimeCanvas(bool toggle) {
    auto* manager = GameManager::instance.TryGet();
    auto* handler = manager ? manager->customerHandler.TryGet() : nullptr;
    if (!handler) return;
    if (_customerToggleText) _customerToggleText->SetText(toggle ? "CustomerTime On" : "CustomerTime Off");
    for (const auto& seat : handler->customersList)
        if (seat && seat->customer) seat->customer->SetDevCanvas(toggle);
}

void GameCheatController::SetHappyCustomerCount(int val) {
    auto* provider = DataProvider::instance.TryGet();
    if (provider && provider->economy) provider->economy->AddCuisineHappyCustomer(val);
}

void GameCheatController::SwitchToNarrativeScene() {
    SceneManager::LoadScene("NarrativeScene");
}

void GameCheatController::IncreaseDailyLoginByTen() {
    DailyLoginReward::DailyLoginController::IncreaseDailyBonusDayByTen();
}

void GameCheatController::CloseTimer() {
    Show(timerObject, false);
}

void GameCheatController::CloseCuisineLevelSetPopup() {
    Show(LevelStorySetPopup, false);
}

void GameCheatController::CloseUnlimitedLivesSetPopup() {
    Show(UnlimitedLivesSetPopup, false);
}

void GameCheatController::CloseGemsCoinsSetPopup() {
    Show(GemsCoinsSetPopup, false);
}

void GameCheatController::CloseTestScenesPopup() {
    Show(TestScenesPopup, false);
}

void GameCheatController::PrintTime(const std::string& mgs, bool autoClose) {
    if (timerText) timerText->SetText(mgs);
    // The box shows only while it holds a report.
    Show(timerObject, !mgs.empty());
    // CloseTimer is named by a string here, so renaming the method means changing this text as
    // well.
    if (autoClose) Invoke("CloseTimer", 2);
}

// Hides by transparency and not by SetActive, so the overlay object stays active and its clock and
// listeners keep working.
void GameCheatController::ToggleCheatVisibility(bool isOn) {
    if (!cheatCanvasGroup) return;
    cheatCanvasGroup->alpha = isOn ? 1.f : 0.f;
    cheatCanvasGroup->interactable = isOn;
}

void GameCheatLoader::Start() {
    if (!DevSettings::IsCheatEnable()) return;
    // With the default path this builds "ui/Cheat/GameCheats". If a loader starts again in a later
    // scene it builds another copy, which removes itself in Awake.
    Try("GameCheatLoader", [&] { SceneLoader::Instantiate("ui/" + mCheatPrefabPath); });
}
