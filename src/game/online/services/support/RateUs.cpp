/*
 * Decides when the player is asked for a rating and carries out the answer. Raising
 * TriggerRateUsPopup runs the viewer's checks against the remote settings and the saved record,
 * and passing them shows the popup. The popup's controller takes one answer and reports it through
 * saveRateUsReviewUserConfig, not by calling a viewer, so an answer is recorded only while a
 * viewer is enabled. That record then decides how long later checks hold the popup back. Settings,
 * save data and popups are looked up afresh on use, and a missing one ends the step quietly.
 */
#include "game/online/services/support/RateUs.h"

#include "base/Json.h"
#include "base/Text.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Button.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/analytics/QelTechEvents.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/TarvoUtilities.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/online/backend/InternetChecker.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/online/services/support/InAppReviewService.h"
#include "game/online/services/support/SupportChatManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupHandler.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <array>

REGISTER(support::RateUsViewer)
REGISTER(support::RateUsController)

namespace support {

namespace {

using GameRemoteData::RNewRateUsData;
using GameRemoteData::UserTypeBasedConfig;

// The order must follow userType, whose value NameOf uses as the index. The names are also stored
// in the save record and matched against the remote entries, so a changed name would no longer
// match records already saved.
constexpr std::array<const char*, 5> TypeNames{"Default", "NoReview", "Positive", "Negative", "Updated"};

Shared<RNewRateUsData> RateUsData() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->remoteDataHandler ? provider->remoteDataHandler->GetNewRateUsData() : nullptr;
}

Shared<UserRateUsSaveData> SavedRecord() {
    auto provider = DataProvider::instance.TryGet();
    return provider && provider->playerData ? provider->playerData->userRateUsSaveData : nullptr;
}

// The first entry with the type wins. The pointer reaches into data, so the caller must keep that
// record alive while using it.
const UserTypeBasedConfig* EntryFor(const RNewRateUsData& data, const std::string& type) {
    for (const auto& entry : data.UserTypeBasedConfig)
        if (entry.type == type) return &entry;
    return nullptr;
}

bool HasInternet() {
    return com::tarvo::qel::server::core::InternetChecker::IsInternetReachable();
}

void ClickSound() {
    if (auto audio = AudioController::instance.TryGet()) audio->PlayClickSound();
}

Kelvane::Popup::VxPopupFlow* Popups() {
    return Kelvane::Popup::VxPopupFlow::Instance().TryGet();
}

// Puts the day first, as DateTimeFormatString does, so that 03-04 reads as 3 April and not 4
// March.
DateCulture BritishDates() {
    DateCulture culture = DateCulture::Invariant();
    culture.order = DateCulture::Order::DayMonthYear;
    return culture;
}

} // namespace

// ---- RateUsViewer ----

Event<>& RateUsViewer::TriggerRateUsPopup() {
    static Event<> event;
    return event;
}

Event<RateUsViewer::userType>& RateUsViewer::saveRateUsReviewUserConfig() {
    static Event<userType> event;
    return event;
}

// The listeners are tied to this object, so OnDisable has to remove the same ones, or a disabled
// viewer would go on answering.
void RateUsViewer::OnEnable() {
    saveRateUsReviewUserConfig().Add(this, &RateUsViewer::SaveRateUsUserConfigdata);
    TriggerRateUsPopup().Add(this, &RateUsViewer::Init);
    InAppReviewService::OnReviewFailedToOpen().Add(this, &RateUsViewer::OnReviewFailedToOpen);
}

void RateUsViewer::OnDisable() {
    saveRateUsReviewUserConfig().Remove(this, &RateUsViewer::SaveRateUsUserConfigdata);
    TriggerRateUsPopup().Remove(this, &RateUsViewer::Init);
    InAppReviewService::OnReviewFailedToOpen().Remove(this, &RateUsViewer::OnReviewFailedToOpen);
}

// A value outside the table falls back to "Default", the state that waits for nothing.
std::string RateUsViewer::NameOf(userType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < TypeNames.size() ? TypeNames[index] : TypeNames[0];
}

int RateUsViewer::GetUserTypeIndex(const std::string& name) {
    for (std::size_t i = 0; i < TypeNames.size(); ++i)
        if (name == TypeNames[i]) return static_cast<int>(i);
    return 0;
}

// Reads "1.00:00:00" as one day, 86400 seconds, and "00:30:00" as 1800 seconds. Each of the three
// clock fields needs exactly two characters, so "1:00:00" gives nothing.
std::optional<TimeSpan> RateUsViewer::ParseTimeSpan(const std::string& text) {
    // [d.]hh:mm:ss, hours below 24, minutes and seconds below 60.
    std::string_view rest = text;
    int days = 0;
    const auto colon = rest.find(':');
    const auto dot = rest.find('.');
    // A dot counts as the day separator only before the first colon. In "00:00:01.5" it stays in
    // the last field, which is then four characters long and refused.
    if (dot != std::string_view::npos && dot < colon) {
        if (!TryParseInt(rest.substr(0, dot), days) || days < 0) return std::nullopt;
        rest.remove_prefix(dot + 1);
    }
    const auto parts = Split(std::string(rest), ':');
    if (parts.size() != 3) return std::nullopt;
    int hms[3] = {};
    const int limits[3] = {24, 60, 60};
    for (int i = 0; i < 3; ++i) {
        if (parts[i].size() != 2 || !TryParseInt(parts[i], hms[i]) || hms[i] < 0 || hms[i] >= limits[i])
            return std::nullopt;
    }
    // The 24.0 moves the sum to double, so a large day count can't overflow an int.
    return TimeSpan::FromSeconds(((days * 24.0 + hms[0]) * 60 + hms[1]) * 60 + hms[2]);
}

void RateUsViewer::Init() {
    auto data = RateUsData();
    QelDebug::Log("RateUsViewer :\nnewRateUsData : " + (data ? ToJson(*data) : std::string("null")) + " ");
    CheckForConditions();
}

bool RateUsViewer::CheckVerDiff() const {
    auto saved = SavedRecord();
    if (!saved) return false;
    QelDebug::Log("RateUsViewer CheckVerDiff :\nuserRateUsData : " + ToJson(*saved) +
                  "\nApplication version : " + AppInfo::AppVersion());
    return saved->lastRateUsVer != AppInfo::AppVersion();
}

bool RateUsViewer::IsFeatureEnabledHereOn() const {
    auto data = RateUsData();
    auto provider = DataProvider::instance.TryGet();
    return data && provider && provider->CheckUnlockWithLevelID(data->featureUnlockLevel);
}

bool RateUsViewer::IsCurrentCuisineEnabled() const {
    auto data = RateUsData();
    auto provider = DataProvider::instance.TryGet();
    if (!data || !provider) return false;
    const std::string current = provider->GetCurrentCuisineID();
    // An empty enabledCuisines list lets no cuisine through, so the check then fails everywhere.
    for (const auto& id : data->enabledCuisines)
        if (id == current) return true;
    return false;
}

// Each gate returns without a retry, so a check stopped by a pending screen change or a tour has
// to wait for the next trigger.
void RateUsViewer::CheckForConditions() {
    auto data = RateUsData();
    auto saved = SavedRecord();
    if (!data || !saved) return;
    if (!HasInternet() || !data->featureEnabled || !IsFeatureEnabledHereOn() || !IsCurrentCuisineEnabled()) return;
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    if (flow && flow->isSwitchAnimPending) return;
    if (UITutorialManager::TourActive()) return;
    // An answer given under another app version becomes "Updated", stamped now with progress zero,
    // so the wait of the "Updated" entry starts from this check. Saving also stores the current
    // version, which keeps the next check from restarting that wait. The type is then tested again
    // below because it may just have changed.
    if (saved->type != NameOf(userType::Default) && CheckVerDiff()) SaveRateUsUserConfigdata(userType::Updated);
    if (saved->type != NameOf(userType::Default)) {
        // The wait rules come from the remote entry, not from the copies in the save, so a remote
        // change also applies to answers already given. An entry with cooldown off holds the popup
        // back instead of letting it through.
        const UserTypeBasedConfig* entry = EntryFor(*data, saved->type);
        if (!entry || !entry->cooldown) return;
        if (entry->IsTime) {
            auto answered = DateTime::TryParseExact(saved->timeStamp, DateTimeFormatString);
            if (!answered) {
                LogError("DateTimeException: Error in CheckForConditions=the time stamp \"" + saved->timeStamp +
                         "\" is not in the form " + DateTimeFormatString);
                // The failed exact parse is reported even when this looser day-first reading
                // succeeds.
                answered = GeneralDateTime::TryParse(saved->timeStamp, BritishDates());
            }
            const auto wait = ParseTimeSpan(entry->timeSpan);
            if (!answered || !wait) return;
            // An answer at 10:00:00 with a wait of 00:30:00 holds the popup until 10:30:00; at
            // that very second it may show.
            if (GameServices::Clock().Now() < *answered + *wait) {
                QelDebug::Log(
                    "<color=yellow>RateUsViewer Timestamp offset exist for next rate us popup trigger</color>");
                return;
            }
        } else if (saved->levelProgress < entry->LevelFreq) {
            // With LevelFreq 5, a progress of 4 stops here and 5 goes on.
            QelDebug::Log("<color=yellow>RateUsViewer Level freq offset exist for next rate us popup trigger</color>");
            return;
        }
    }
    AnalyticsMediator::Rate_Us_Popup();
    ForceRateUsPopup();
}

void RateUsViewer::ForceRateUsPopup() {
    auto popups = Popups();
    if (popups && popups->_globalPopups) popups->_globalPopups->ShowRateUsPopup();
}

void RateUsViewer::SaveRateUsUserConfigdata(userType type) {
    auto saved = SavedRecord();
    if (!saved) return;
    const std::string name = NameOf(type);
    // An answer without an entry of its own is recorded as it stands: it then holds the popup back, since the
    // check finds no entry to wait by.
    auto data = RateUsData();
    const UserTypeBasedConfig* entry = data ? EntryFor(*data, name) : nullptr;
    saved->type = name;
    if (entry) {
        saved->cooldown = entry->cooldown;
        saved->isTime = entry->IsTime;
    }
    // Written in the format CheckForConditions parses. The new time and the zeroed progress start
    // both kinds of wait afresh.
    saved->timeStamp = GameServices::Clock().Now().ToString(DateTimeFormatString);
    saved->levelProgress = 0;
    saved->lastRateUsVer = AppInfo::AppVersion();
    if (auto provider = DataProvider::instance.TryGet()) provider->SaveAllGame();
}

// The type "Default" skips the version and wait tests, so the next check depends only on the other
// gates.
void RateUsViewer::ResetUserRateUsData() {
    SaveRateUsUserConfigdata(userType::Default);
}

void RateUsViewer::OnReviewFailedToOpen() {
    // The argument is the one CarryOut fills from useNativeReview; after a failed opening the
    // request is repeated with it off.
    Tarvo::TarvoUtilities::RequestStoreReview(false);
}

void RateUsViewer::LogError(const std::string& message) {
    QelDebug::LogError(message);
    QelTechEvents::FireEvent("Date Time Parse Error", message);
}

// ---- RateUsController ----

void RateUsController::OnEnable() {
    isRated = false;
    Kelvane::Popup::PopupHandler::onBackButtonClosePopup().Add(this, &RateUsController::CloseRateUsFromBackButton);
}

void RateUsController::OnDisable() {
    Kelvane::Popup::PopupHandler::onBackButtonClosePopup().Remove(this, &RateUsController::CloseRateUsFromBackButton);
}

void RateUsController::ReviewPositive() {
    Answer(true);
}

void RateUsController::ReviewNegative() {
    Answer(false);
}

void RateUsController::Answer(bool positive) {
    if (isRated) return;
    // Set before any wait, since Toast keeps the popup on screen for another 1.3 seconds and
    // further taps must find the answer taken.
    isRated = true;
    if (closeButton) closeButton->interactable = false;
    // From here the back key leaves the popup to its toast.
    if (auto ui = GetComponent<Kelvane::Popup::PopupUI>()) ui->SetDeviceBackButtonCancel(false);
    ClickSound();
    auto popups = Popups();
    // Offline, the answer is dropped before it is saved, so the saved record and its wait stay as
    // they were.
    if (!HasInternet()) {
        if (popups) {
            popups->HidePopup(popups->rateUsPopup);
            popups->ShowPopup(popups->noInternetPopup);
        }
        return;
    }
    StartRoutine(Toast(positive));
}

Routine RateUsController::Toast(bool positive) {
    co_await WaitRealSeconds(0.2f);
    if (auto animator = GetComponent<Animator>()) animator->SetTrigger("Out");
    co_await WaitRealSeconds(1.1f);
    if (auto popups = Popups()) popups->HidePopup(popups->rateUsPopup);
    CarryOut(positive);
}

void RateUsController::CarryOut(bool positive) {
    if (positive) {
        // Saved before the store is asked, so the answer is recorded whatever comes of the
        // request.
        RateUsViewer::saveRateUsReviewUserConfig()(RateUsViewer::userType::Positive);
        auto data = RateUsData();
        Tarvo::TarvoUtilities::RequestStoreReview(data && data->useNativeReview);
        AnalyticsMediator::Rate_Us_Rated("Positive");
        return;
    }
    RateUsViewer::saveRateUsReviewUserConfig()(RateUsViewer::userType::Negative);
    AnalyticsMediator::Rate_Us_Rated("Negative");
    if (auto chat = SupportChatManager::SharedInstance()) {
        chat->Reset();
        chat->ShowConversationWithConfig();
    }
}

void RateUsController::CloseRateUs() {
    if (isRated) return;
    StartRoutine(Closing(true));
}

void RateUsController::CloseRateUsFromBackButton(std::string popupName) {
    auto popups = Popups();
    // The event carries a popup's name, so closings of other popups are filtered out here.
    if (!popups || !popups->rateUsPopup || popupName != popups->rateUsPopup->popupName()) return;
    if (isRated) return;
    StartRoutine(Closing(false));
}

Routine RateUsController::Closing(bool fromCloseButton) {
    isRated = true;
    if (auto ui = GetComponent<Kelvane::Popup::PopupUI>()) ui->SetDeviceBackButtonCancel(false);
    ClickSound();
    // Closing without an answer counts as "NoReview", which starts the wait of that entry.
    RateUsViewer::saveRateUsReviewUserConfig()(RateUsViewer::userType::NoReview);
    AnalyticsMediator::Rate_Us_Closed();
    if (auto animator = GetComponent<Animator>()) animator->SetTrigger("Close");
    co_await WaitRealSeconds(0.3f);
    // Only the close button hides the popup here; the back-key path arrives through the popup
    // handler's own closing event.
    if (fromCloseButton)
        if (auto popups = Popups()) popups->HidePopup(popups->rateUsPopup);
}

} // namespace support
