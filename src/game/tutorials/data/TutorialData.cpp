/*
 * Loads a cuisine's tutorial texts from JSON and rebuilds its guide lists from the food, station
 * and customer tables. MapFoodData does the rebuild: it pairs guides with foods by index, then
 * runs the unlock and customer passes. The tables have to be filled before it runs, because an
 * empty food table makes it remove the whole guide list. Existing entries are updated in place so
 * that their authored messages survive.
 */
#include "game/tutorials/data/TutorialData.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/CuisineTables.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

namespace {

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    // The cast is needed because isspace is undefined for negative char values.
    for (char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) out += c;
    return out;
}

const StationData* FindStationDefinition(const List<StationData>& stations, const std::string& name) {
    for (auto& definition : stations)
        if (EnumName(definition.station) == name) return &definition;
    return nullptr;
}

// A count of 2 gives the indexes subStep0 and subStep1 with blank texts; 0 or less gives an empty
// list.
List<StepTextAndPosition> EmptySubSteps(int count) {
    List<StepTextAndPosition> list;
    for (int i = 0; i < count; ++i) {
        StepTextAndPosition step;
        step._index = "subStep" + ToText(i);
        list.Add(std::move(step));
    }
    return list;
}

} // namespace

List<std::string> SplitRecipe(const std::string& recipe) {
    List<std::string> stations;
    for (auto& part : Split(recipe, ','))
        stations.Add(Trim(part));
    return stations;
}

void ApplyAspectRatioOffset(const List<AspectRatioSpecific>& list, Vec3& offset) {
    for (auto& entry : list) {
        if (!entry.CompareAspectRatio()) continue;
        // The first match wins and the depth is reset: {1, 2, 5} with an entry offset of 3, 4
        // becomes {3, 4, 0}.
        offset = Vec3{entry.offset.x, entry.offset.y, 0};
        return;
    }
}

Shared<TutorialData> TutorialData::FromJsonText(const std::string& text) {
    auto data = MakeShared<TutorialData>();
    FromJsonOverlay(*data, text);
    return data;
}

Shared<TutorialData> TutorialData::ReadForCuisine(const std::string& cuisineId) {
    std::ifstream file(CuisineTables::ContentFolder() + "/config/tutorials/" + cuisineId + ".json");
    if (!file) return {};
    std::stringstream text;
    text << file.rdbuf();
    return FromJsonText(text.str());
}

void TutorialData::ApplyRemoteCustomerTypes(const List<CustomerTypeData>& remoteList) {
    if (remoteList.Count() == 0) return;
    // Only the collection changes here; customerData picks up new kinds when
    // CreateCustomerDataFromTheCollection runs later.
    _customerCollection.customerList = remoteList;
}

const TutorialInfo* TutorialData::FindTutorialInfo(const std::string& foodName) const {
    // With duplicate names the first guide wins. The pointer can go stale once MapFoodData adds or
    // removes guides.
    for (auto& info : tutorialInfo)
        if (info.tutorialName == foodName) return &info;
    return nullptr;
}

void TutorialData::MapFoodData() {
    auto& foods = _foodData.foodInfos;
    for (int i = 0; i < foods.Count(); ++i) {
        const auto& food = foods[i];
        auto stations = SplitRecipe(food.foodRecipeSequence);
        // The recipe text is compared exactly, so "A,B" and "A, B" count as different recipes.
        bool known = std::any_of(tutorialInfo.begin(), tutorialInfo.end(),
                                 [&](const TutorialInfo& info) { return info.tutorialID == food.foodRecipeSequence; });
        if (known && i < tutorialInfo.Count()) {
            auto& entry = tutorialInfo[i];
            entry.tutorialName = food.foodName;
            for (int k = 0; k < stations.Count(); ++k) {
                StepsInfo step;
                step.stepID = stations[k];
                // The new step takes over the old analytics names and sub-steps before it
                // overwrites the slot; a station beyond the old list starts with none.
                if (k < entry.stepsInfo.Count()) {
                    step.analyticsOnMainStepStart = entry.stepsInfo[k].analyticsOnMainStepStart;
                    step.analyticsOnMainStepEnd = entry.stepsInfo[k].analyticsOnMainStepEnd;
                    step.stepTextAndPositions = entry.stepsInfo[k].stepTextAndPositions;
                    entry.stepsInfo[k] = std::move(step);
                } else {
                    entry.stepsInfo.Add(std::move(step));
                }
            }
            continue;
        }
        // For the recipe "A, B" the ID keeps the blank, the compare form becomes "A,B", and two
        // steps are made, A then B.
        TutorialInfo entry;
        entry.tutorialName = food.foodName;
        entry.tutorialID = food.foodRecipeSequence;
        entry.tutorialIDForCompare = WithoutBlanks(food.foodRecipeSequence);
        for (auto& station : stations) {
            StepsInfo step;
            step.stepID = station;
            if (auto* definition = FindStationDefinition(stationData, station))
                step.stepTextAndPositions = EmptySubSteps(definition->totalSteps);
            entry.stepsInfo.Add(std::move(step));
        }
        tutorialInfo.Add(std::move(entry));
    }
    // Going backwards, RemoveAt shifts only entries already checked. With 3 foods and 5 guides,
    // indexes 4 and 3 are dropped; the count test comes first so that foods[i] is not read past
    // its end.
    for (int i = tutorialInfo.Count() - 1; i >= 0; --i)
        if (i >= foods.Count() || foods[i].foodRecipeSequence != tutorialInfo[i].tutorialID) tutorialInfo.RemoveAt(i);
    CreateUnlockStationData();
    CreateCustomerDataFromTheCollection();
}

void TutorialData::CreateUnlockStationData() {
    auto& entries = unlockStationData.stationInfo;
    for (auto& definition : stationData) {
        auto name = EnumName(definition.station);
        // Writes only the fields taken from the station table, so an existing entry keeps its
        // message, sound, offset and group.
        auto fill = [&](UnlockedStationInfo& entry) {
            entry.stationName = definition.stationName;
            entry.stationID = name;
            entry._stationType = EnumName(definition.stationType);
            entry.unlockLevelNum = definition.GetUnlockAtLevel();
            entry._stData = definition;
        };
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const UnlockedStationInfo& e) { return e.stationID == name; });
        if (found != entries.end()) {
            if (found->_stData.GetUnlockAtLevel() > 0) fill(*found);
        } else if (definition.GetUnlockAtLevel() > 0 && !definition.isPurchasableStation) {
            UnlockedStationInfo entry;
            fill(entry);
            entries.Add(std::move(entry));
        }
    }
}

void TutorialData::CreateCustomerDataFromTheCollection() {
    auto& infos = customerData.customerInformation.customerInfoList;
    for (auto& type : _customerCollection.customerList) {
        if (type.customerTypeName == CustomerType{}) continue;
        auto id = EnumName(type.customerTypeName);
        // Checked against the growing list, so a kind that occurs twice is added once, and an
        // entry already present stays as it is.
        bool listed =
            std::any_of(infos.begin(), infos.end(), [&](const CustomerInfo& info) { return info.customerID == id; });
        if (listed) continue;
        CustomerInfo info;
        info.customerID = id;
        info._custData = type;
        infos.Add(std::move(info));
    }
}
