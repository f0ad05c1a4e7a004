#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/kitchen/customers/CustomerData.h"
#include "game/kitchen/stations/food/FoodData.h"
#include "game/tutorials/data/TutorialRecords.h"

#include <string>

/// Every text, position, sound, chef pose and analytics name the scripted in-level tutorials of one kitchen show.
/// Shipped as "config/tutorials/<cuisine id>.json"; the food and station tables it is mapped from are the kitchen's
/// own and are handed in at load, not stored in the file.
class TutorialData {
public:
    bool isChefDrivenTutorial = false;
    bool isHighlitedCircle = false;
    float tooltipYOffset = 8;
    float tooltipScaleMultiplier = 0.7f;
    FoodData _foodData;
    List<StationData> stationData;
    CustomerTypeDataCollection _customerCollection;
    CoinTutorialInfo _coinTutorialInfo;
    List<TutComboTypeData> _comboBarTutorialInfo;
    BurnTutorialInfo _burnFoodInfo;
    StorageTrayTutorialInfo _storageTrayTutorialInfo;
    UnlockedStationData unlockStationData;
    TutCustomerTypeData customerData;
    /// Parallel to the food table: entry i guides food i.
    List<TutorialInfo> tutorialInfo;
    List<CustomTutorialInfo> customTutorialInfo;

    /// The asset of a cuisine, or none when the cuisine ships none. A broken file throws FormatError.
    static Shared<TutorialData> ReadForCuisine(const std::string& cuisineId);
    static Shared<TutorialData> FromJsonText(const std::string& text);

    /// Replaces the customer kinds by the remote list when one is given and not empty.
    void ApplyRemoteCustomerTypes(const List<CustomerTypeData>& remoteList);
    /// The guide of the food of that name, or null.
    const TutorialInfo* FindTutorialInfo(const std::string& foodName) const;

    // Authoring: fills the guides, the unlock list and the customer list from the food, station and customer
    // tables. Mapping an unchanged table again changes nothing.
    void MapFoodData();
    void CreateUnlockStationData();
    void CreateCustomerDataFromTheCollection();
    void CreateCustomerData() {}

    RECORD(TutorialData, isChefDrivenTutorial, isHighlitedCircle, tooltipYOffset, tooltipScaleMultiplier,
           _coinTutorialInfo, _comboBarTutorialInfo, _burnFoodInfo, _storageTrayTutorialInfo, unlockStationData,
           customerData, tutorialInfo, customTutorialInfo)
};

/// A recipe split at "," with the blanks around each station name removed.
List<std::string> SplitRecipe(const std::string& recipe);
