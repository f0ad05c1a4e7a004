#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/devtools/LevelJumpCheatManager.h"

#include <optional>
#include <string>

/// The overlay's level jump: the tester types a world, a cuisine and a level and sees the level's id with the story
/// episode and conversation of the level-jump rows. Set records every earlier cuisine as fully played and the chosen
/// level as the current one, sets the story, rebuilds which interface elements show, saves everything and quits, so
/// that the next launch starts at that level.
class DummyCuisineLevelSetter : public Component {
public:
    /// One cuisine of the rows: its id, its row count and its level numbers in order of first appearance.
    struct WCList {
        std::string _worldID;
        int _allLevels = 0;
        int maxlevels = 0;
        List<int> levelList;
    };

    Ref<LevelJumpCheatManager> _cheatDataList;
    std::string worldPrefix = "W";
    std::string cuisinePrefix = "C";
    std::string levelPrefix = "L";
    char cuisineIdSeperator = '_';
    List<WCList> worldList;
    List<LevelJumpCheatManager::LevelCheatData> _levelCheatList;
    Ref<InputField> worldInputField;
    Ref<InputField> cuisineInputField;
    Ref<InputField> levelInputField;
    Ref<Label> generatedEpisodeNumber;
    Ref<Label> generatedStoryPoint;
    Ref<Label> generatedCuisineID;
    Ref<Label> worldSuggestion;
    Ref<Label> cuisineSuggestion;
    Ref<Label> levelSuggestion;
    Ref<Button> setBtn;
    int validWorldLength = 2;
    int validCuisineLength = 0;
    int validLevelLength = 0;
    int w01_cuisines = 4;
    int w02_cuisines = 4;
    int w01_c01_levels = 31;
    int w01_c02_levels = 51;
    int w01_c03_levels = 61;
    int w01_c04_levels = 61;
    int w02_c01_levels = 41;
    int w02_c02_levels = 61;
    int w02_c03_levels = 61;
    int w02_c04_levels = 81;
    int selectedWorld = 0;
    int selectedCuisine = 0;
    int selectedLevel = 0;
    int selectedEpisode = 0;
    int selectedStory = 0;
    int selectedStar = 0;
    int worldID_ = 0;
    int cuisineID_ = 0;
    int levelID_ = 0;

    void OnValueChanged();
    void OnValueEnd();
    void OnValueSet();
    void CheckIfStoryAndLevelMapped();
    void AfterSave();
    /// Looks the level up in the rows and shows its episode and conversation; with ifSaveData the story state is
    /// written and saved. Answers whether the fields name a level the rows map.
    bool MapEpisodeStoryPoint(int enteredWorldValue, int enteredCuisineValue, int enteredLevelValue, bool ifSaveData);
    std::string ConvertCuisineNumberToCuisineID(int worldId, int cuisineId) const;
    void ConvertLevelIDToNumber(const std::string& levelID, int& world, int& cuisine, int& level) const;
    void MaxLevelsData(int worldNumber, int cuisineNumber, int& allLevels, int& maxLevels, List<int>& levelList) const;
    int MaxLevels(int worldNumber, int cuisineNumber) const;
    List<int> MaxLevelList(int worldNumber, int cuisineNumber) const;
    Routine DifferentCuisineComplete();

    AUTHORED(DummyCuisineLevelSetter, _cheatDataList, worldPrefix, cuisinePrefix, levelPrefix, worldInputField,
             cuisineInputField, levelInputField, generatedEpisodeNumber, generatedStoryPoint, generatedCuisineID,
             worldSuggestion, cuisineSuggestion, levelSuggestion, setBtn, validWorldLength, validCuisineLength,
             validLevelLength, w01_cuisines, w02_cuisines, w01_c01_levels, w01_c02_levels, w01_c03_levels,
             w01_c04_levels, w02_c01_levels, w02_c02_levels, w02_c03_levels, w02_c04_levels)
    OPERATIONS(DummyCuisineLevelSetter, OnValueChanged, OnValueEnd, OnValueSet, CheckIfStoryAndLevelMapped, AfterSave)
    FIELD_MARKS(DummyCuisineLevelSetter, Required(_cheatDataList))

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BuildSummary();
    void Validate();
    /// A field's number, 0 when it is empty or holds no whole number.
    static int FieldValue(const Ref<InputField>& field);
    const WCList* Summary(const std::string& cuisineId) const;
    bool mapped = false;
    bool validating = false;
};
