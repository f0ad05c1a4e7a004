#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/core/persistence/records/PowerUpData.h"
#include "game/kitchen/customers/CustomerTypeData.h"
#include "game/kitchen/level/GoalType.h"
#include "game/kitchen/level/LevelDifficulty.h"

#include <cstdint>
#include <optional>
#include <string>

enum class LevelMode : std::int32_t { NORMAL = 0, INFINITECUSTOMERS = 1 };
ENUM_NAMES(LevelMode, NORMAL, INFINITECUSTOMERS)

/// One customer of a level row, in arrival order.
struct CustomerLevelData {
    CustomerType customerType = CustomerType::NORMAL;
    std::string customerName;
    List<std::string> orderList;
    List<std::string> comboList;
    std::string triggerName;
    int triggerAfterServed = 1;
    bool holdCustomerUntilServed = false;
    bool isTutorialCustomer = false;
    bool isCustomerAlreadyAtStation = false;

    RECORD(CustomerLevelData, customerType, customerName, orderList, comboList, triggerName, triggerAfterServed,
           holdCustomerUntilServed, isTutorialCustomer, isCustomerAlreadyAtStation)
};

/// One level row: the settings of a level and its customers. The JSON copy keeps the declaration order.
struct LevelData {
    int levelNumber = 0;
    float levelTime = 0;
    LEVEL_DIFFICULTY difficulty = LEVEL_DIFFICULTY::EASY;
    GOALTYPE goalType = GOALTYPE::COINS;
    std::string eventCurrencyID;
    float goalTarget = 0;
    float customerCount = 0;
    POWERUP recommendedPowerup = POWERUP::NA;
    int retriesForDD = 0;
    GOALTYPE subTarget = GOALTYPE::NA;
    GOALTYPE tertiaryTarget = GOALTYPE::NA;
    float subTargetGoal = 0;
    float tertiaryTargetGoal = 0;
    int tutorialCustomers = 0;
    float waveSpeed = 0;
    List<std::string> powerupVisibility;
    bool ShowAdPlayButton = false;
    /// Shared records: an endless row's appended customers are the same records as its first ones.
    List<Shared<CustomerLevelData>> customerGroup;
    LevelMode levelMode = LevelMode::NORMAL;
    std::string readyFoodInHand_1;
    std::string readyFoodInHand_2;
    std::string itemOnProcessStation_1;
    float timeElapsedItem_1 = 0;
    std::string itemOnProcessStation_2;
    float timeElapsedItem_2 = 0;

    int GetTotalTutorialCustomers() const;

    RECORD(LevelData, levelNumber, levelTime, difficulty, goalType, eventCurrencyID, goalTarget, customerCount,
           recommendedPowerup, retriesForDD, subTarget, tertiaryTarget, subTargetGoal, tertiaryTargetGoal,
           tutorialCustomers, waveSpeed, powerupVisibility, ShowAdPlayButton, customerGroup, levelMode,
           readyFoodInHand_1, readyFoodInHand_2, itemOnProcessStation_1, timeElapsedItem_1, itemOnProcessStation_2,
           timeElapsedItem_2)
};

/// A built-in level list shipped with the game.
struct CuisineData {
    int starsOffered = 0;
    List<Shared<LevelData>> cuisineList;

    RECORD(CuisineData, starsOffered, cuisineList)
};

/// A cuisine's level list with the id it was loaded for.
struct CuisineDataProvider {
    std::string cuisineID;
    bool isEndless = false;
    List<Shared<LevelData>> levelList;

    CuisineDataProvider() = default;
    CuisineDataProvider(std::string cuisineID, std::optional<List<Shared<LevelData>>> levelList, bool isEndless);
};

/// Holds the rows read from a level table or taken from a built-in list.
class LevelDataBridge {
public:
    /// Parses table text; throws FormatError when the table is broken.
    static LevelDataBridge FromText(std::string_view text);
    static LevelDataBridge FromCuisineData(const CuisineData& data);

    /// The row at that position, or none past the end.
    Shared<LevelData> GetLevelData(int index) const;

    List<Shared<LevelData>> loadedData;
};
