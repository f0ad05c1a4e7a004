#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/scene/Component.h"
#include "game/core/persistence/records/CostTypes.h"
#include "game/events/EventScheduleList.h"
#include "game/events/event_system/EventProgression.h"
#include "game/events/event_system/PlayerProgressionList.h"

#include <optional>
#include <string>

namespace Pantrova::EventSystem {
struct RDideziviEventProgression;
}

/// The one place that knows which live events exist and whether the player is inside one. It keeps the
/// schedules, the event progressions and the player's records of them; selects an event (first-time narration,
/// then the launch popup), enters it, answers the entered event's values to the rest of the game and leaves it.
/// The lists are class-wide, so that the save can hand the player records over before the component starts.
class EventManager : public Component {
public:
    using EventProgression = Pantrova::EventSystem::EventProgression;
    using PlayerProgression = Pantrova::EventSystem::PlayerProgression;
    using EventSchedule = Pantrova::EventSystem::EventSchedule;

    static inline Ref<EventManager> instance;

    /// The name of the event the player is in; empty outside events. It is also the key of the event's lives.
    static inline std::string CurrentEvent;
    /// The id under which the entered event's level table is stored; set on entry from the event's progression.
    static inline std::string CuisineCSV;
    /// The next event-scene load goes to the map.
    static inline bool EnterMapScene = false;
    /// Leaving the event returns to the world map rather than the restaurant.
    static inline bool toWorldScene = false;
    /// The entered event's currency.
    static inline CurrencyStructure Currency;
    /// Whole days since the entered event's start.
    static inline int DaysOver = 0;
    /// An event level was lost or left; the event screen consumes it.
    static inline bool IsLevelLost = false;
    /// The level-completed screen shows the event's reward popup.
    static inline bool isResultScreen = false;
    /// Called after CurrentEvent changed: true on entering an event, false on leaving it.
    static inline Event<bool> OnEventEnterExitCallback;
    /// Called after remote configuration replaced the schedule list.
    static inline Event<> OnSchedulesReplaced;

    // The known events and the player's records of them.
    static inline List<Shared<EventProgression>> EventProgressionList;
    static inline Pantrova::EventSystem::EventScheduleList EventScheduleList;
    static inline Pantrova::EventSystem::PlayerProgressionList PlayerProgressionList;
    static inline Shared<EventProgression> selectedEventProgression;
    static inline Shared<PlayerProgression> selectedPlayerProgression;
    static inline Shared<EventProgression> EnteredEventProgression;
    static inline Shared<PlayerProgression> EnteredPlayerProgression;
    /// The currencies an event can use, the life icons and the decorations by name.
    static inline CurrencyData EventCurrencies;
    static inline List<std::string> LifeIconList;
    static inline List<std::string> LevelCompleteDecorationList;
    static inline List<std::string> GoalDecorationList;
    static inline List<std::string> PowerupDecorationList;

    static bool IsInsideEvent() { return !CurrentEvent.empty(); }
    /// The entered player record's current level; 0 when there is none.
    static int CurrentLevel();
    /// The start of the current checkpoint block.
    static int PreCheckpointLevel();
    static int NextCheckPointLevel();
    static bool HasMapProgression();
    /// The entered pass event's pass was bought.
    static bool KeyPurchased();
    static bool IsEventEnd();
    static Shared<EventProgression> CurrentEventProgression() { return EnteredEventProgression; }
    static Shared<PlayerProgression> CurrentPlayerProgression() { return EnteredPlayerProgression; }
    static Shared<EventProgression> SelectedEventProgression() { return selectedEventProgression; }
    static std::string pEventGameScene();
    static std::string pEventUIScene();
    static std::string pEventMapScene();
    /// The entered event's life icon; empty when none was entered.
    static std::string LiveIcon();
    static const std::string& GetCuisineID() { return CuisineCSV; }
    // The entered event's decorations; empty when none was entered or the list holds no asset of that name.
    static std::string GoalDecorationObj() { return Entered(&EventProgression::GoalDecorationObject); }
    static std::string LevelCompletedDecorationObject() {
        return Entered(&EventProgression::LevelCompletedDecorationObject);
    }
    static std::string PowerUpSelectDecorationObject() {
        return Entered(&EventProgression::PowerUpSelectDecorationObject);
    }
    static std::string PowerUpSelectPlayButtonSprite() {
        return Entered(&EventProgression::PowerUpSelectPlayButtonSprite);
    }
    /// The player records as the save holds them; `SetProgressionType` replaces them.
    static Pantrova::EventSystem::PlayerProgressionList& GetProgressionType() { return PlayerProgressionList; }
    static void SetProgressionType(Pantrova::EventSystem::PlayerProgressionList list) {
        PlayerProgressionList = std::move(list);
    }
    /// The progressions of the active schedules, in schedule order.
    static List<Shared<EventProgression>> ActiveEventProgressions();
    static Pantrova::EventSystem::PlayerProgressionList ActivePlayerProgressions() { return PlayerProgressionList; }

    static const EventSchedule* FindSchedule(const std::string& eventName);
    static Shared<EventProgression> FindProgression(const std::string& eventName);
    static Shared<PlayerProgression> FindPlayerProgression(const std::string& progressionId);
    /// The first active schedule, which the popups and unloading use.
    static const EventSchedule* FirstActiveSchedule();

    /// Chooses an event and starts its first-time narration or its launch popup.
    static void SelectEvent(const std::string& eventName);
    static void OnLauchNarrationOver();
    static void ClearSelection() { selectedEventProgression.Reset(); }
    static void EnterEvent(const std::string& eventName);
    static void SetEventTransitionScene(const std::string& eventName);
    static void ExitEvent();
    static float GetCurrentEventRemainingTime();
    static bool IsOnBoardingDone(const std::string& eventName, const std::string& progressionID);
    /// The record of that id, created and appended when missing (not saved here).
    static Shared<PlayerProgression> GetPlayerProgression(const EventProgression& eventProgression,
                                                          const std::string& progressionID);
    static void InitializeAssets();
    /// Points the content network's current event folder at the schedule's `bundleServerPath`.
    static void SetEventLoadDownloadPath(const EventSchedule& schedule);

    /// Takes the player records from their list text. Records of the same id keep their objects, so that the
    /// entered and selected records stay the list's own. A text that does not read in full changes nothing
    /// (except at a launch, when the list is empty: then the records read before the fault are kept).
    static void SetProgressionString(const std::string& json);
    /// Hands the player records to the save and writes the event part at once.
    static void SaveProgress();
    /// Records a bought pass of the player record `progressionID` and grants, once, the special rewards it unlocks
    /// for the levels already won: levels 0 .. CurrentLevel - 1, through CurrentLevel with `includingCurrent`
    /// (the level reward popup of a just-won level). Saves at once, so that a pass paid for is never lost. Returns
    /// the rewards granted; nothing when the pass was already recorded or the record is not a pass event's. Each
    /// reward granted is reported as sourced, once, around its own grant.
    /// Where a live event's rewards are reported as sourced: the level rewards as "carnivalrewards", the pass's
    /// special rewards as "Didezivi_pass_rewards".
    static constexpr const char* RewardLocation = "location_carnivalcart";
    static constexpr const char* RewardSource = "type_rewards";
    static std::optional<EventProgression::Rewards> GrantPass(const std::string& progressionID,
                                                              bool includingCurrent = false);
    static std::string GetProgressionString();
    static void ResetPlayerProgression();
    /// Rebuilds the progressions and schedules from remote configuration.
    static void OnRemoteConfigFetched(bool isLatestRCFetched);
    /// Builds the pass progression of a remote record.
    static Shared<Pantrova::EventSystem::DideziviEventProgression>
    FromRemote(const Pantrova::EventSystem::RDideziviEventProgression& record);
    /// Forgets every event state: outside, nothing selected or entered, no lists.
    static void ResetAll();

    AUTHORED(EventManager)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static std::string Entered(std::string EventProgression::* field) {
        return EnteredEventProgression ? (*EnteredEventProgression).*field : std::string();
    }

    ListenerId remoteListener{};
};
