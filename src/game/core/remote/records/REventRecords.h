#pragma once
#include "base/Containers.h"
#include "game/core/remote/RBaseData.h"
#include "game/events/EventSchedule.h"

namespace GameRemoteData {

/// The live-event schedules.
struct REventSchedulesListData : RBaseData {
    List<Pantrova::EventSystem::EventSchedule> Schedules;
    RECORD(REventSchedulesListData, Schedules)
};

} // namespace GameRemoteData

namespace Pantrova::EventSystem {

/// The scenes, level table, currency, decorations and narrations of a live event, as authored; the event's
/// run-time progression carries the same description.
struct REventProgression : GameRemoteData::RBaseData {
    /// Levels per checkpoint block; 0 or less means no checkpoints.
    int Checkpoint = 0;
    std::string GameScene;
    std::string UIScene;
    /// Not empty means the event is played on a map.
    std::string MapScene;
    std::string CuisineCSV;
    std::string CurrencyID;
    std::string EventName = "FoodTruck";
    std::string LiveIconName;
    std::string GoalDecorationName;
    std::string LevelCompletedDecorationName;
    std::string PowerUpSelectDecorationName;
    std::string PreEventNarration;
    std::string EventBeginNarration;
    std::string EventWinNarration;
    std::string EventExpiryNarration;
    std::string EventBeginTutorial = "FTE_DideziviValentine_TutorialTrigger";
    RECORD(REventProgression, Checkpoint, GameScene, UIScene, MapScene, CuisineCSV, CurrencyID, EventName, LiveIconName,
           GoalDecorationName, LevelCompletedDecorationName, PowerUpSelectDecorationName, PreEventNarration,
           EventBeginNarration, EventWinNarration, EventExpiryNarration, EventBeginTutorial)
};

/// The progression of the carnival live event.
struct RDideziviEventProgression : REventProgression {
    std::string KeyName = "Event key";
    List<KeyDetails> KeyPricing;
    List<CarnivelEventLevel> Level;
    RECORD(RDideziviEventProgression, KeyName, KeyPricing, Level)
};

} // namespace Pantrova::EventSystem
