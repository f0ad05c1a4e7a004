/*
 * Turns a typed world, cuisine and level into a jump of the saved progress, with the level-jump
 * rows as the map from level to story. BuildSummary copies the rows and condenses them to one
 * worldList entry per cuisine. Each edit then runs Validate, which maps the level and enables Set
 * only if that succeeds. The mapping leaves its result in the selected fields, which OnValueSet
 * relies on, so Validate has to run first. Fields and rows count from 1, the saved progress from
 * 0. CheckIfStoryAndLevelMapped uses the same rows to bring a saved story back in step with the
 * saved level.
 */
#include "game/devtools/cheats/DummyCuisineLevelSetter.h"

#include "base/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/widgets/TarvoUtilities.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/ProgressionHandler.h"
#include "game/devtools/cheats/CheatFields.h"
#include "game/devtools/cheats/GameCheatController.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"

#include <charconv>

REGISTER(DummyCuisineLevelSetter)

namespace {
// Pads to at least two digits, so 7 gives "07". Ids are compared as text, so both sides of a
// comparison must be built with the same padding.
std::string TwoDigits(int n) {
    return Format("{0:D2}", n);
}
std::string ThreeDigits(int n) {
    return Format("{0:D3}", n);
}
std::string Suggestion(int limit) {
    return "(1 to " + ToText(limit) + ")";
}
void Write(const Ref<Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
} // namespace

// Validate takes 0 as nothing entered, so a 0 in one of the three fields never reaches the
// mapping.
int DummyCuisineLevelSetter::FieldValue(const Ref<InputField>& field) {
    return CheatFields::Read(field).value_or(0);
}

std::string DummyCuisineLevelSetter::ConvertCuisineNumberToCuisineID(int worldId, int cuisineId) const {
    return worldPrefix + TwoDigits(worldId) + cuisineIdSeperator + cuisinePrefix + TwoDigits(cuisineId);
}

// Turns an id into numbers counted from 0: "W01_C02_L015" gives 0, 1 and 14. A prefix is skipped
// by its length and its letters are not checked. A missing piece gives -1, and so does one without
// leading digits, because from_chars then leaves value at 0.
void DummyCuisineLevelSetter::ConvertLevelIDToNumber(const std::string& levelID, int& world, int& cuisine,
                                                     int& level) const {
    auto parts = Split(levelID, cuisineIdSeperator);
    auto number = [](const std::string& piece, std::size_t prefix) {
        std::string digits = piece.size() > prefix ? piece.substr(prefix) : std::string();
        int value = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value - 1;
    };
    world = parts.size() > 0 ? number(parts[0], worldPrefix.size()) : -1;
    cuisine = parts.size() > 1 ? number(parts[1], cuisinePrefix.size()) : -1;
    level = parts.size() > 2 ? number(parts[2], levelPrefix.size()) : -1;
}

// Counts the rows of one cuisine in two ways. Rows with the level numbers 1, 2, 2 and 3 give
// allLevels 4, maxLevels 3 and the list 1, 2, 3. maxLevels is therefore the number of distinct
// levels, not the highest level number.
void DummyCuisineLevelSetter::MaxLevelsData(int worldNumber, int cuisineNumber, int& allLevels, int& maxLevels,
                                            List<int>& levelList) const {
    allLevels = 0;
    levelList.clear();
    for (const auto& row : _levelCheatList) {
        if (row.world != worldNumber || row.cuisine != cuisineNumber) continue;
        ++allLevels;
        if (!levelList.Contains(row.levelnumber)) levelList.Add(row.levelnumber);
    }
    maxLevels = levelList.Count();
}

// Answers the row count, in which a level number that has several rows counts several times.
int DummyCuisineLevelSetter::MaxLevels(int worldNumber, int cuisineNumber) const {
    int all = 0, distinct = 0;
    List<int> levels;
    MaxLevelsData(worldNumber, cuisineNumber, all, distinct, levels);
    return all;
}

List<int> DummyCuisineLevelSetter::MaxLevelList(int worldNumber, int cuisineNumber) const {
    int all = 0, distinct = 0;
    List<int> levels;
    MaxLevelsData(worldNumber, cuisineNumber, all, distinct, levels);
    return levels;
}

// The result points into worldList, so use it before that list changes. Null means that no entry
// has this id.
const DummyCuisineLevelSetter::WCList* DummyCuisineLevelSetter::Summary(const std::string& cuisineId) const {
    for (const auto& entry : worldList)
        if (entry._worldID == cuisineId) return &entry;
    return nullptr;
}

// Entries are added at the first row of each cuisine, so worldList follows the order of the rows.
// OnValueSet depends on this, since it takes every entry before the chosen one as already played.
void DummyCuisineLevelSetter::BuildSummary() {
    _levelCheatList =
        _cheatDataList ? _cheatDataList->levelCheat.levelCheatDataList : List<LevelJumpCheatManager::LevelCheatData>();
    for (const auto& row : _levelCheatList) {
        std::string id = ConvertCuisineNumberToCuisineID(row.world, row.cuisine);
        // A cuisine that already has an entry is skipped. This keeps one entry per cuisine both
        // within a pass and when OnEnable and CheckIfStoryAndLevelMapped each call this method.
        if (Summary(id)) continue;
        WCList entry;
        entry._worldID = id;
        MaxLevelsData(row.world, row.cuisine, entry._allLevels, entry.maxlevels, entry.levelList);
        worldList.Add(std::move(entry));
    }
}

void DummyCuisineLevelSetter::OnEnable() {
    BuildSummary();
    Validate();
}

// Only the copy of the rows is dropped, while worldList stays. Until BuildSummary runs again, a
// lookup in _levelCheatList finds nothing.
void DummyCuisineLevelSetter::OnDisable() {
    _levelCheatList = {};
}

// Works on the focused field, so one handler serves all three. A number below 1 empties the field,
// which Validate then reads as not entered.
void DummyCuisineLevelSetter::OnValueChanged() {
    auto field = CheatFields::Focused();
    if (field && !field->text.empty()) {
        // Text that is not a whole number counts as an empty field and is left as typed.
        if (auto value = CheatFields::Read(field->text)) field->SetText(*value < 1 ? "" : ToText(*value));
    }
    Validate();
}

void DummyCuisineLevelSetter::OnValueEnd() {
    OnValueChanged();
}

void DummyCuisineLevelSetter::Validate() {
    Write(worldSuggestion, Suggestion(validWorldLength));
    int world = FieldValue(worldInputField);
    int cuisine = FieldValue(cuisineInputField);
    int level = FieldValue(levelInputField);
    if (world == 1 || world == 2) {
        int cuisines = world == 1 ? w01_cuisines : w02_cuisines;
        Write(cuisineSuggestion, Suggestion(cuisines));
        validCuisineLength = cuisines;
        const int w1[] = {w01_c01_levels, w01_c02_levels, w01_c03_levels, w01_c04_levels};
        const int w2[] = {w02_c01_levels, w02_c02_levels, w02_c03_levels, w02_c04_levels};
        // The tables hold four cuisines per world, and this range check keeps the index inside
        // them whatever cuisine counts are authored. World 2 with cuisine 3 reads w2[2], which is
        // w02_c03_levels.
        if (cuisine >= 1 && cuisine <= 4) {
            validLevelLength = (world == 1 ? w1 : w2)[cuisine - 1];
            Write(levelSuggestion, Suggestion(validLevelLength));
        } else {
            Write(levelSuggestion, "");
        }
    } else {
        Write(cuisineSuggestion, "");
        Write(levelSuggestion, "");
    }
    // A part not yet entered shows as its bare prefix, so world 1 and cuisine 2 without a level
    // give "W01_C02_L". Adding level 5 gives "W01_C02_L005".
    std::string w = world ? worldPrefix + TwoDigits(world) : worldPrefix;
    std::string c = cuisine ? cuisinePrefix + TwoDigits(cuisine) : cuisinePrefix;
    std::string l = level ? levelPrefix + ThreeDigits(level) : levelPrefix;
    Write(generatedCuisineID, w + "_" + c + "_" + l);
    // Mapping here only shows the level: the story state is written by Set alone.
    mapped = world && cuisine && level && MapEpisodeStoryPoint(world, cuisine, level, false);
    // MapEpisodeStoryPoint writes these labels only for a level it knows, so the numbers of an
    // earlier entry have to be blanked here.
    if (!mapped) {
        Write(generatedEpisodeNumber, "");
        Write(generatedStoryPoint, "");
    }
    CheatFields::Enable(setBtn, mapped);
    // An over-large entry is mapped once before it is clamped; the clamped text runs the checks again.
    auto clamp = [](const Ref<InputField>& field, int value, int limit) {
        if (field && !field->text.empty() && value > limit) field->SetText(ToText(limit));
    };
    clamp(worldInputField, FieldValue(worldInputField), validWorldLength);
    clamp(cuisineInputField, FieldValue(cuisineInputField), validCuisineLength);
    clamp(levelInputField, FieldValue(levelInputField), validLevelLength);
}

// The first matching row wins. The selected fields change only for a known level and otherwise
// keep the previous one, which is why OnValueSet compares them with the input fields before using
// them.
bool DummyCuisineLevelSetter::MapEpisodeStoryPoint(int enteredWorldValue, int enteredCuisineValue,
                                                   int enteredLevelValue, bool ifSaveData) {
    const LevelJumpCheatManager::LevelCheatData* found = nullptr;
    for (const auto& row : _levelCheatList)
        if (row.world == enteredWorldValue && row.cuisine == enteredCuisineValue &&
            row.levelnumber == enteredLevelValue) {
            found = &row;
            break;
        }
    int episode = 0, story = 0, stars = 0;
    // World 2, cuisine 4 counts as known even without a row. Any level number there maps to
    // episode 22, with story and stars left at 0.
    bool known = found || (enteredWorldValue == 2 && enteredCuisineValue == 4);
    if (found) {
        episode = found->episodenumber;
        story = found->storypoints;
        stars = found->starcount;
    } else if (known) {
        episode = 22;
    }
    if (known) {
        Write(generatedEpisodeNumber, TwoDigits(episode));
        Write(generatedStoryPoint, TwoDigits(story));
        selectedWorld = enteredWorldValue;
        selectedCuisine = enteredCuisineValue;
        selectedLevel = enteredLevelValue;
        selectedEpisode = episode;
        selectedStory = story;
        selectedStar = stars;
    }
    auto* link = GameLink::instance.TryGet();
    // Pass true only for a level that has a row, because this branch does not test known. The one
    // caller here that does so has found the row beforehand. A stored episode below 1 is left
    // alone. The episode is stored one lower than in the row, so 5 is written as 4.
    if (ifSaveData && link && link->GetEpisodeNumber() >= 1) {
        link->SetStars(stars);
        link->SetConversationNumber(story);
        link->SetEpisodeNumber(episode - 1);
        if (auto provider = DataProvider::instance) provider->SaveGame(GameDataEnum::ECONOMY_DATA);
    }
    return known;
}

void DummyCuisineLevelSetter::OnValueSet() {
    Debug2::LogColYellow("on value set clicked...");
    QelDebug::Log(Format("selectedWorld = {0}\tselectedCuisined = {1}\tselectedLevel = {2}\tselectedEpisode = "
                         "{3}\tselectedStory = {4}\tselectedStar = {5}",
                         selectedWorld, selectedCuisine, selectedLevel, selectedEpisode, selectedStory, selectedStar));
    int world = FieldValue(worldInputField);
    int cuisine = FieldValue(cuisineInputField);
    int level = FieldValue(levelInputField);
    // Only a level that the fields map is set, and only in a cuisine the rows know.
    if (!mapped || world != selectedWorld || cuisine != selectedCuisine || level != selectedLevel) return;
    std::string selectedId = ConvertCuisineNumberToCuisineID(selectedWorld, selectedCuisine);
    int index = -1;
    for (int i = 0; i < worldList.Count(); ++i)
        if (worldList[i]._worldID == selectedId) index = i;
    QelDebug::Log("Progression Length = " + ToText(index));
    // A level in world 2, cuisine 4 can be mapped without a row, so its cuisine may have no entry
    // in worldList. The jump then ends here, before any progress has been changed.
    if (index < 0) return;
    auto* provider = DataProvider::instance.TryGet();
    auto handler = provider ? provider->GetProgressionHandler() : nullptr;
    auto progression = handler ? handler->GetProgressionData() : nullptr;
    // All the lookups come before the first write, so a missing provider, handler or progression
    // leaves the saved progress as it was.
    if (!progression) return;

    // The list is rebuilt from nothing, which also drops cuisines beyond the chosen one when the
    // jump goes backwards.
    progression->completionData = {};
    for (int i = 0; i <= index; ++i) {
        int w = 0, c = 0, l = 0;
        ConvertLevelIDToNumber(worldList[i]._worldID + cuisineIdSeperator + levelPrefix + ToText(selectedLevel), w, c,
                               l);
        // Only the world and cuisine of the parsed id are kept. Suppose the first cuisine has 30
        // distinct levels and level 5 of the second is chosen: the entries are {0, 0, 30} and {0,
        // 1, 4}, and completion becomes {0, 1, 4}.
        l = i == index ? selectedLevel - 1 : worldList[i].maxlevels;
        QelDebug::Log(Format("worldNumber = {0}\tcuisineNumber = {1}\tlevelNumber = {2}", w, c, l));
        progression->completionData.Add({w, c, l});
        if (i == index) progression->completion = {w, c, l};
    }
    if (auto overlay = GameCheatController::Instance()) {
        overlay->CloseCuisineLevelSetPopup();
        overlay->OnPatchClicked();
    }
    if (auto* link = GameLink::instance.TryGet()) {
        link->SetStars(selectedStar);
        link->SetConversationNumber(selectedStory);
        link->SetEpisodeNumber(selectedEpisode - 1);
    }

    // Each element once, as the last row up to the level leaves it.
    List<std::string> order;
    Dict<std::string, bool> shown;
    // The list order keeps the place of an id's first mention, while shown keeps its latest state.
    // An element that appears in the first row and disappears in the third ends up hidden.
    auto note = [&](const std::string& raw, bool on) {
        std::string id = Trim(raw);
        if (id.empty()) return;
        if (!shown.Contains(id)) order.Add(id);
        shown.Set(id, on);
    };
    // Read from the asset again and not from _levelCheatList, which OnDisable empties.
    auto rows =
        _cheatDataList ? _cheatDataList->levelCheat.levelCheatDataList : List<LevelJumpCheatManager::LevelCheatData>();
    for (const auto& row : rows) {
        // Within one row the disappearing element is noted last, so it wins if both cells name the
        // same id.
        note(row.uiappear, true);
        note(row.uidisappear, false);
        // The test follows the notes, so the chosen level's own row still counts. If no row
        // matches, the loop applies all of them.
        if (row.world == world && row.cuisine == cuisine && row.levelnumber == level) break;
    }
    List<std::string> appear, hide;
    for (const auto& id : order)
        (*shown.Find(id) ? appear : hide).Add(id);
    if (auto tours = UITutorialManager::instance) tours->ResetAppearDic(appear, hide);

    // Saving has to follow the progress, story and interface changes above and come before the
    // quit, or the next launch would not see them.
    if (provider) provider->SaveAllGame();
    AfterSave();
    Tarvo::TarvoUtilities::QuitGameCheat();
}

void DummyCuisineLevelSetter::AfterSave() {
    QelDebug::Log("cheat save done");
}

// Builds the rows itself, so it does not need OnEnable to have run. The provider's numbers count
// from 0, hence the + 1 in each comparison with a row.
void DummyCuisineLevelSetter::CheckIfStoryAndLevelMapped() {
    BuildSummary();
    auto* provider = DataProvider::instance.TryGet();
    auto* link = GameLink::instance.TryGet();
    if (!provider || !link) return;
    worldID_ = provider->worldNumber();
    cuisineID_ = provider->cuisineNumber();
    levelID_ = provider->levelNumber();
    if (const auto* entry = Summary(ConvertCuisineNumberToCuisineID(worldID_ + 1, cuisineID_ + 1)))
        if (levelID_ > entry->maxlevels) levelID_ = entry->maxlevels;
    const LevelJumpCheatManager::LevelCheatData* row = nullptr;
    for (const auto& r : _levelCheatList)
        if (r.world == worldID_ + 1 && r.cuisine == cuisineID_ + 1 && r.levelnumber == levelID_ + 1) {
            row = &r;
            break;
        }
    // Without a row there is no story to compare with, so the saved one stays.
    if (!row) return;
    // The story keeps the episode one below the row's, as mapping stores it.
    if (link->GetEpisodeNumber() == row->episodenumber - 1 && link->GetConversationNumber() == row->storypoints) return;
    // While either narrative status is set, the story is not remapped, even if it differs from the
    // row.
    if (link->GetNarrativeStatus() || link->GetEpisodeNarrativeStatus()) return;
    Debug2::LogColOlive("Yes Remapping of Story Needed");
    MapEpisodeStoryPoint(worldID_ + 1, cuisineID_ + 1, levelID_ + 1, true);
}

// A missing screen flow ends the wait too, since there is then no switch to wait for. The link and
// the hub are looked up only after the wait, so they are the ones present at that moment.
Routine DummyCuisineLevelSetter::DifferentCuisineComplete() {
    co_await WaitUntil([] {
        auto flow = UI::VxScreenFlow::_sMyscreenFlow;
        return !flow || flow->isScreenSwitched;
    });
    if (auto* link = UILink::instance.TryGet())
        if (auto* hub = link->resturant.TryGet()) hub->OpenKitchenScreen();
}
