/*
 * Carries a live event from configuration to the player's screen and back, on class-wide state
 * that outlives the component. Awake reads the bundled schedules and assets; a remote fetch then
 * replaces the progressions and, when it brings any, the schedules. An event name leads to its
 * schedule, and the schedule to a progression of the same name and, through its ProgressionID, to
 * the player's record. SelectEvent and EnterEvent follow that chain and return early where the
 * schedule or progression is missing. Player records travel to and from the save as JSON text.
 */
#include "game/events/EventManager.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/time/WallClock.h"
#include "base/time/general/GeneralDateTime.h"
#include "game/analytics/AnalyticsMediator.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/core/remote/paths/S3Client.h"
#include "game/core/remote/records/REventRecords.h"
#include "game/events/event_system/EventOnTheFlyManager.h"
#include "game/meta/story/StoryManager.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "platform/files/FileStore.h"

#include <algorithm>
#include <any>
#include <cmath>

REGISTER(EventManager)

using namespace Pantrova::EventSystem;

namespace {

// The lengths must agree first: std::equal with three iterators would read past the end of a
// shorter second name.
bool SameName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    return std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        // std::tolower is defined only for unsigned char values and EOF, so a negative char has to
        // be converted first.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// The entry of a name list that matches ignoring case; empty when none does.
std::string Named(const List<std::string>& list, const std::string& name) {
    // The first match wins, and the answer is the list's own spelling, not the caller's.
    for (const auto& entry : list)
        if (!entry.empty() && SameName(entry, name)) return entry;
    return {};
}

/// What the manager ships with besides its schedules: the currencies an event can use, the life icons and the
/// decorations.
struct AuthoredEventAssets {
    CurrencyData EventCurrencies;
    List<std::string> LifeIconList;
    List<std::string> LevelCompleteDecorationList;
    List<std::string> GoalDecorationList;
    List<std::string> PowerupDecorationList;

    RECORD(AuthoredEventAssets, EventCurrencies, LifeIconList, LevelCompleteDecorationList, GoalDecorationList,
           PowerupDecorationList)
};

constexpr const char* AuthoredAssetsFile = "config/events/EventManager.json";
/// The schedules until remote configuration names others.
constexpr const char* AuthoredSchedulesFile = "config/events/EventScheduleList.json";

void ReadAuthoredAssets() {
    // Without installed services there is no content to read, and the lists keep what they hold.
    if (!GameServices::IsInstalled()) return;
    Try("Event schedules", [] {
        if (auto text = GameServices::Content().Read(AuthoredSchedulesFile))
            EventManager::EventScheduleList = FromJson<EventScheduleList>(*text);
    });
    Try("Event manager assets", [] {
        auto text = GameServices::Content().Read(AuthoredAssetsFile);
        if (!text) return;
        // Parsed whole into a local first, so a text that fails to parse never leaves the
        // class-wide values half replaced.
        auto assets = FromJson<AuthoredEventAssets>(*text);
        EventManager::EventCurrencies = std::move(assets.EventCurrencies);
        EventManager::LifeIconList = std::move(assets.LifeIconList);
        EventManager::LevelCompleteDecorationList = std::move(assets.LevelCompleteDecorationList);
        EventManager::GoalDecorationList = std::move(assets.GoalDecorationList);
        EventManager::PowerupDecorationList = std::move(assets.PowerupDecorationList);
    });
}

/// The launch popup with its fly-in from the hub's icon; after a narration, once its screens have switched back.
void ShowLaunchPopup(bool afterNarration) {
    auto popups = Kelvane::Popup::VxPopupFlow::Instance().TryGet();
    if (!popups) return;
    // Without the global popup controller the popup opens directly below, as for an event with no
    // narration left to play.
    if (afterNarration && popups->_globalPopups) {
        popups->_globalPopups->ShowEventLaunchPopupAfterNarration();
        return;
    }
    auto params = MakeShared<List<std::any>>();
    params->Add(true);
    popups->ShowPopup(popups->eventLaunchPopup, nullptr, params);
}

// False also when the flow has no world screen; without that check two null screens would compare
// equal.
bool OnWorldScreen() {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && flow->worldScreen && flow->currentScreen() == flow->worldScreen;
}

} // namespace

void EventManager::Awake() {
    // A second manager destroys its own object before it touches the shared lists; the first one
    // stays.
    if (instance && instance.TryGet() != this) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref<EventManager>(this);
    // The root is kept, not just this object, since a child goes when its parent is destroyed.
    DontDestroyOnLoad(object().Root());
    ReadAuthoredAssets();
}

void EventManager::Start() {
    // The listener captures nothing and works on class-wide state. Its id is kept because
    // OnDestroy needs it to remove the listener.
    remoteListener =
        RemoteConfigController::remoteConfigFetched.Add([](bool latest) { OnRemoteConfigFetched(latest); });
}

void EventManager::OnDestroy() {
    // A duplicate destroyed by Awake comes through here too and must not clear the instance, which
    // belongs to the first manager.
    if (instance.TryGet() != this) return;
    RemoteConfigController::remoteConfigFetched.Remove(remoteListener);
    instance.Reset();
}

int EventManager::CurrentLevel() {
    return EnteredPlayerProgression ? EnteredPlayerProgression->CurrentLevel : 0;
}

int EventManager::PreCheckpointLevel() {
    // Integer division rounds down to a multiple of the checkpoint: with a checkpoint of 5, level
    // 7 gives 7 / 5 * 5 = 5 and level 3 gives 0. Without a checkpoint the level itself is
    // returned, which also keeps zero out of the division.
    int c = CurrentLevel();
    int p = EnteredEventProgression ? EnteredEventProgression->Checkpoint : 0;
    return c < 1 || p < 1 ? c : c / p * p;
}

int EventManager::NextCheckPointLevel() {
    int c = CurrentLevel();
    int p = EnteredEventProgression ? EnteredEventProgression->Checkpoint : 0;
    // Moves past the current level even from a checkpoint: with 5, level 7 gives 7 + 5 - 2 = 10,
    // and level 5 gives 5 + 5 - 0 = 10.
    return p < 1 ? c : c + p - c % p;
}

bool EventManager::HasMapProgression() {
    return EnteredEventProgression && !EnteredEventProgression->MapScene.empty();
}

// A record that is not a pass event's fails the cast and answers false, as does having no record.
bool EventManager::KeyPurchased() {
    auto pass = EnteredPlayerProgression.As<DideziviPlayerProgression>();
    return pass && pass->KeyPurchased;
}

bool EventManager::IsEventEnd() {
    // Levels count from 0, so with 10 levels the last is level 9 and the event ends once
    // CurrentLevel reaches 10.
    return EnteredEventProgression && CurrentLevel() >= EnteredEventProgression->NoofLevels();
}

// This and the three getters below read the entered progression, which ExitEvent leaves set. A
// value here does not mean that the player is inside an event; IsInsideEvent goes by CurrentEvent.
std::string EventManager::pEventGameScene() {
    return EnteredEventProgression ? EnteredEventProgression->GameScene : std::string();
}
std::string EventManager::pEventUIScene() {
    return EnteredEventProgression ? EnteredEventProgression->UIScene : std::string();
}
std::string EventManager::pEventMapScene() {
    return EnteredEventProgression ? EnteredEventProgression->MapScene : std::string();
}
std::string EventManager::LiveIcon() {
    return EnteredEventProgression ? EnteredEventProgression->LiveIcon : std::string();
}

List<Shared<EventProgression>> EventManager::ActiveEventProgressions() {
    List<Shared<EventProgression>> active;
    // An active schedule without a known progression is skipped, so the result can be shorter than
    // the list of active schedules.
    for (const auto& schedule : EventScheduleList.Schedules)
        if (schedule.isActive())
            if (auto progression = FindProgression(schedule.EventName)) active.Add(progression);
    return active;
}

// The pointer leads into the schedule list itself. It must not be kept, since
// OnRemoteConfigFetched and ResetAll replace the contents.
const EventSchedule* EventManager::FindSchedule(const std::string& eventName) {
    for (const auto& schedule : EventScheduleList.Schedules)
        if (schedule.EventName == eventName) return &schedule;
    return nullptr;
}

// Matches exactly, case included, unlike the asset names looked up by Named.
Shared<EventProgression> EventManager::FindProgression(const std::string& eventName) {
    for (const auto& progression : EventProgressionList)
        if (progression && progression->name == eventName) return progression;
    return nullptr;
}

Shared<PlayerProgression> EventManager::FindPlayerProgression(const std::string& progressionId) {
    for (const auto& record : PlayerProgressionList)
        if (record && record->name == progressionId) return record;
    return nullptr;
}

const EventSchedule* EventManager::FirstActiveSchedule() {
    for (const auto& schedule : EventScheduleList.Schedules)
        if (schedule.isActive()) return &schedule;
    return nullptr;
}

Shared<PlayerProgression> EventManager::GetPlayerProgression(const EventProgression& eventProgression,
                                                             const std::string& progressionID) {
    // The lookup goes by id alone, so events with the same ProgressionID share one record. The
    // progression matters only when a record has to be created.
    if (auto found = FindPlayerProgression(progressionID)) return found;
    auto created = eventProgression.CreatePlayerProgression();
    // The name is the key that FindPlayerProgression searches by, so the next call finds this
    // record instead of appending another.
    created->name = progressionID;
    PlayerProgressionList.Add(created);
    return created;
}

// An unknown event counts as done, as does one without a narration. For a known event, asking
// creates the player's record when there is none.
bool EventManager::IsOnBoardingDone(const std::string& eventName, const std::string& progressionID) {
    auto progression = FindProgression(eventName);
    if (!progression) return true;
    auto record = GetPlayerProgression(*progression, progressionID);
    return progression->PreEventNarration.empty() || record->HasPlayNarration(progression->PreEventNarration);
}

void EventManager::SelectEvent(const std::string& eventName) {
    const EventSchedule* schedule = FindSchedule(eventName);
    if (!schedule) return;
    // Assigned before the check, so an event without a progression also clears the earlier
    // selection.
    selectedEventProgression = FindProgression(eventName);
    if (!selectedEventProgression) return;
    selectedEventProgression->pRemainingSeconds = schedule->pRemainingTime();
    selectedPlayerProgression = GetPlayerProgression(*selectedEventProgression, schedule->ProgressionID);
    toWorldScene = OnWorldScreen();
    const std::string& narration = selectedEventProgression->PreEventNarration;
    if (!narration.empty() && !selectedPlayerProgression->HasPlayNarration(narration)) {
        // Recorded before the narration plays, so breaking it off does not bring it back: the next
        // selection goes straight to the popup.
        selectedPlayerProgression->completedNarration.Add(narration);
        if (auto facade = DataProvider::instance.TryGet()) facade->SaveAllGame();
        // The narration plays as a side conversation; the launch popup follows when it is over.
        if (auto story = StoryModule::StoryManager::instance.TryGet())
            story->PlayMiscConversation(narration, [] { OnLauchNarrationOver(); }, toWorldScene);
        else
            OnLauchNarrationOver();
        return;
    }
    ShowLaunchPopup(false);
}

void EventManager::OnLauchNarrationOver() {
    ShowLaunchPopup(true);
}

void EventManager::InitializeAssets() {
    if (!EnteredEventProgression) return;
    auto& entered = *EnteredEventProgression;
    // Each configured name becomes the matching entry of the loaded lists, or empty when there is
    // no match, so no earlier value lingers.
    entered.LiveIcon = Named(LifeIconList, entered.LiveIconName);
    entered.GoalDecorationObject = Named(GoalDecorationList, entered.GoalDecorationName);
    entered.LevelCompletedDecorationObject = Named(LevelCompleteDecorationList, entered.LevelCompletedDecorationName);
    entered.PowerUpSelectDecorationObject = Named(PowerupDecorationList, entered.PowerUpSelectDecorationName);
}

void EventManager::SetEventLoadDownloadPath(const EventSchedule& schedule) {
    com::tarvo::qel::build::S3Client::SetCurrentEventBundlePath(schedule.bundleServerPath);
}

void EventManager::EnterEvent(const std::string& eventName) {
    const EventSchedule* schedule = FindSchedule(eventName);
    if (!schedule) return;
    EnteredEventProgression = FindProgression(eventName);
    if (!EnteredEventProgression) return;
    InitializeAssets();
    EnteredEventProgression->pRemainingSeconds = schedule->pRemainingTime();
    const CurrencyStructure* currency = nullptr;
    for (const auto& entry : EventCurrencies.CurrencyTypes)
        if (entry.currencyID == EnteredEventProgression->CurrencyID) {
            currency = &entry;
            break;
        }
    // Without a matching currency the entry ends here, before the player's record and CurrentEvent
    // are touched.
    if (!currency) {
        QelDebug::Log("Currency Not Found");
        return;
    }
    Currency = *currency;
    DaysOver = 0;
    if (auto start = GeneralDateTime::TryParse(schedule->StartTime)) {
        auto now = GameServices::Clock().Now().WithKind(DateTimeKind::Unspecified);
        // Floor rather than a plain cast, which rounds towards zero: 36 hours after the start
        // gives 1, and 12 hours before it gives -1 instead of 0. A start that does not parse
        // leaves 0.
        DaysOver = static_cast<int>(std::floor((now - *start).TotalDays()));
    }
    EnteredPlayerProgression = GetPlayerProgression(*EnteredEventProgression, schedule->ProgressionID);
    CuisineCSV = EnteredEventProgression->CuisineCSV;
    // From here IsInsideEvent answers true, so the progression, record, currency and level table
    // have to be in place already.
    CurrentEvent = eventName;
    SetEventTransitionScene(eventName);
    UI::SceneSwitch::ifSwitchingToGameScene = false;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) {
        flow->backScreenElement = nullptr;
        flow->SwitchToScreen(flow->assetLoaderScreen);
    }
    toWorldScene = OnWorldScreen();
    // Levels are held from 0 and reported from 1: CurrentLevel 0 goes out as 1.
    AnalyticsMediator::Fire_FT_Click_Event(CurrentLevel() + 1);
    AnalyticsMediator::Fire_FT_Enter_Event(CurrentLevel() + 1);
    // Comes last, so that listeners find the event's state set and the screen switch already
    // requested.
    OnEventEnterExitCallback.Invoke(true);
}

void EventManager::SetEventTransitionScene(const std::string& eventName) {
    // EnterEvent has set the progression by now; the lookup serves a caller that has entered
    // nothing. A progression already entered wins over the name given.
    if (!EnteredEventProgression) EnteredEventProgression = FindProgression(eventName);
    EnterMapScene = false;
    if (EnteredEventProgression)
        if (auto link = GameLink::instance.TryGet()) link->SetEventScene(EnteredEventProgression->GameScene);
}

void EventManager::ExitEvent() {
    // Cleared before the screen switch and the callback, so that both already find the player
    // outside.
    CurrentEvent.clear();
    if (auto link = GameLink::instance.TryGet())
        if (auto facade = DataProvider::instance.TryGet()) {
            if (toWorldScene)
                link->SetWorldScene(facade->worldNumber(), facade->cuisineNumber());
            else
                link->SetGameScene(facade->worldNumber(), facade->cuisineNumber());
        }
    UI::SceneSwitch::ifSwitchingToGameScene = true;
    if (auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet()) flow->SwitchToScreen(flow->assetLoaderScreen);
    Pantrova::EventSystem::EventOnTheFlyManager().UnloadEventSceneAssets();
    OnEventEnterExitCallback.Invoke(false);
}

float EventManager::GetCurrentEventRemainingTime() {
    const EventSchedule* schedule = FindSchedule(CurrentEvent);
    if (!schedule) return 0;
    // Looked up again because a remote fetch rebuilds the progressions as new objects. Asking for
    // the time therefore also changes which progression counts as entered.
    EnteredEventProgression = FindProgression(CurrentEvent);
    return schedule->pRemainingTime();
}

void EventManager::SetProgressionString(const std::string& json) {
    Pantrova::EventSystem::PlayerProgressionList read;
    try {
        read = PlayerProgressionsFromJson(json);
    } catch (const std::exception& error) {
        QelDebug::LogError(std::string("The event progress did not read, the records stay: ") + error.what());
        // With records held, a partial text would drop those after the fault, so the whole text is
        // refused.
        if (!PlayerProgressionList.empty()) return;
        // At a launch nothing is held yet: keep what read before the fault.
        read = PlayerProgressionsFromJson(json, /*upToFault=*/true);
    }
    // Records of an id the list already holds, of the same class, keep their objects: the entered and selected
    // records stay the list's own, and what is applied to them is in every later save.
    for (auto& record : read) {
        auto held = FindPlayerProgression(record->name);
        // A record of another class cannot take over this content, so the new object replaces the
        // held one.
        if (!held || std::string(held->TypeName()) != record->TypeName()) continue;
        // The held object takes the new content and then the new record's place. Order and
        // membership follow the text, so a held record that it does not name drops out of the
        // list.
        held->ReadContent(record->ContentJson());
        record = held;
    }
    PlayerProgressionList = std::move(read);
    // Applies when the entered record's object was replaced above: the pointer moves by id to the
    // list's object, since only the list's records are written to the save.
    if (EnteredPlayerProgression && !PlayerProgressionList.Contains(EnteredPlayerProgression))
        if (auto same = FindPlayerProgression(EnteredPlayerProgression->name)) EnteredPlayerProgression = same;
    if (selectedPlayerProgression && !PlayerProgressionList.Contains(selectedPlayerProgression))
        if (auto same = FindPlayerProgression(selectedPlayerProgression->name)) selectedPlayerProgression = same;
}

void EventManager::SaveProgress() {
    auto facade = DataProvider::instance.TryGet();
    if (!facade) return;
    facade->SetEventProgression(GetProgressionString());
    facade->SaveGame(GameDataEnum::EVENTSYSTEM_DATA);
}

std::optional<EventProgression::Rewards> EventManager::GrantPass(const std::string& progressionID,
                                                                 bool includingCurrent) {
    auto record = FindPlayerProgression(progressionID).As<DideziviPlayerProgression>();
    // A pass already recorded ends here. The flag is set before any reward goes out, so a repeated
    // call cannot grant twice.
    if (!record || record->KeyPurchased) return std::nullopt;
    record->KeyPurchased = true;
    EventProgression::Rewards granted;
    Shared<EventProgression> progression;
    // Several schedules may share the id; the first with a known progression decides the rewards.
    // With none known the pass is still recorded and saved, and the result is an empty list, not
    // nullopt.
    for (const auto& schedule : EventScheduleList.Schedules) {
        if (schedule.ProgressionID != progressionID) continue;
        progression = FindProgression(schedule.EventName);
        if (progression) break;
    }
    if (progression) {
        // With CurrentLevel 3, levels 0 to 2 are won: last is 2, or 3 with includingCurrent.
        // CurrentLevel 0 gives -1, and the loop does not run. The bound by NoofLevels matters for
        // a finished event, where CurrentLevel is no longer a level of its own.
        int last = record->CurrentLevel - (includingCurrent ? 0 : 1);
        for (int level = 0; level <= last && level < progression->NoofLevels(); ++level)
            for (const auto& item : progression->GetSpecialReward(level))
                granted.Add(item);
    }
    auto facade = DataProvider::instance.TryGet();
    // Optional because the hold needs a facade. It lives until the function returns, so it spans
    // both the grant and SaveProgress.
    std::optional<DataProvider::HeldSaves> held;
    if (facade) held.emplace(*facade);
    if (!granted.empty()) {
        RewardFramework::RewardCollection rewards;
        rewards.list = granted;
        RewardFramework::RewardHandler::GiveRewardsReported(rewards, RewardLocation, RewardSource,
                                                            "Didezivi_pass_rewards");
    }
    SaveProgress();
    return granted;
}

std::string EventManager::GetProgressionString() {
    return PlayerProgressionsToJson(PlayerProgressionList);
}

void EventManager::ResetPlayerProgression() {
    // Empties the list only; the entered and selected records stay referenced by their own
    // pointers.
    PlayerProgressionList.clear();
}

Shared<DideziviEventProgression> EventManager::FromRemote(const RDideziviEventProgression& record) {
    auto progression = MakeShared<DideziviEventProgression>();
    // The values are carried over by field name through JSON, so a field has to be named alike in
    // both types to arrive.
    FromJsonValue(*progression, ToJsonValue(record));
    // FindProgression compares this name with a schedule's EventName; without it the event could
    // not be selected or entered.
    progression->name = record.EventName;
    return progression;
}

void EventManager::OnRemoteConfigFetched(bool) {
    auto facade = DataProvider::instance.TryGet();
    // Checked before the list is cleared, so a fetch without a handler leaves the known
    // progressions alone.
    if (!facade || !facade->remoteDataHandler) return;
    EventProgressionList.clear();
    if (auto record = facade->remoteDataHandler->GetCarnivelEventProgression())
        EventProgressionList.Add(FromRemote(*record));
    auto schedules = facade->remoteDataHandler->GetEventSchedulesListData();
    // An empty remote list counts as no answer: the schedules in place stay, and listeners hear
    // only of a real replacement.
    if (schedules && !schedules->Schedules.empty()) {
        EventScheduleList.Schedules = schedules->Schedules;
        OnSchedulesReplaced.Invoke();
    }
}

void EventManager::ResetAll() {
    CurrentEvent.clear();
    CuisineCSV.clear();
    EnterMapScene = toWorldScene = IsLevelLost = isResultScreen = false;
    Currency = {};
    DaysOver = 0;
    // The bundled currencies, icons and decorations go as well; ReadAuthoredAssets, which Awake
    // runs, brings them back.
    EventCurrencies = {};
    LifeIconList.clear();
    LevelCompleteDecorationList.clear();
    GoalDecorationList.clear();
    PowerupDecorationList.clear();
    EventProgressionList.clear();
    EventScheduleList.Schedules.clear();
    PlayerProgressionList.clear();
    selectedEventProgression.Reset();
    selectedPlayerProgression.Reset();
    EnteredEventProgression.Reset();
    EnteredPlayerProgression.Reset();
}
