/*
 * Keeps a conversation drop-down and three level fields in step, and plays the chosen
 * conversation. Start loads the level rows and the story library, fills the drop-down, resets the
 * selection and only then attaches the listeners. From there a drop-down change looks up a row by
 * its id and fills the fields, while a finished field edit looks up a row by its numbers and moves
 * the drop-down. Both directions write without notifying, so neither sets off the other.
 */
#include "game/devtools/harness/StoryTester.h"

#include "base/Text.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/Scrollbar.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/devtools/cheats/CheatFields.h"
#include "game/meta/story/StoryManager.h"
#include "platform/files/FileStore.h"

#include <algorithm>

namespace StoryModule {

REGISTER(StoryTester)

std::string StoryTester::IdOf(const LevelJumpCheatManager::LevelCheatData& row) {
    // This text is the join between level rows and conversations: episodenumber 2 with storypoints
    // 5 gives E2S5. It must equal the ConversationID in the drop-down exactly, since both lookups
    // compare whole strings.
    return "E" + ToText(row.episodenumber) + "S" + ToText(row.storypoints);
}

void StoryTester::Start() {
    LocalizationManager::Initialize();
    Try("StoryTester", [&] {
        auto text = GameServices::Content().Read(levelConversationMappingJson);
        if (!text) throw InvalidOperationError("No level rows " + levelConversationMappingJson);
        narrativeDataList = LevelJumpCheatManager::Parse(*text).levelCheatDataList;
    });
    const auto& library = StoryLibrary::Get();
    episodesList.episodes = library.cuisineEpisodes;
    // The order matters to GetConversation, which returns the first match: an id present in both
    // lists resolves to the new one.
    conversationsList = {library.newConversationsList, library.conversationsList};
    if (episodeDropdown) {
        episodeDropdown->ClearOptions();
        auto* story = StoryManager::instance.TryGet();
        int ids = story ? story->EpisodeIds.Count() : 0;
        // Every episode but the last id of the list.
        for (int i = 0; i <= ids - 2; ++i)
            if (const auto* episode = GetEpisode(i))
                for (const auto& conversation : episode->conversations)
                    episodeDropdown->options.Add(conversation.ConversationID);
        episodeDropdown->RefreshShownValue();
    }
    SetDefault();
    // The listeners hold this reference and test it before each call, so an event that arrives
    // once the component is gone does nothing.
    Ref<StoryTester> self(this);
    if (episodeDropdown)
        episodeDropdown->onValueChanged.listeners.Add(*this, [self](int) {
            if (self) self->SetLevelForEpisodeConversation();
        });
    // The fields share one handler, because a level is identified only by all three numbers
    // together.
    for (const auto& field : {worldInput, cuisineInput, levelInput})
        if (field)
            field->onEndEdit.listeners.Add(*this, [self](std::string) {
                if (self) self->SetDropdownFromLevelId();
            });
}

void StoryTester::Update() {
    if (Input::GetKeyDown(Key::Escape)) Engine::Quit();
}

// The result points into conversationsList, so it must not be kept across a change to that list.
// An unknown id is logged and gives null.
const Conversation* StoryTester::GetConversation(const std::string& id) const {
    for (const auto& list : conversationsList)
        if (const auto* found = list.GetConversationByName(id)) return found;
    QelDebug::LogError("Resources folder does not have conversation - " + id);
    return nullptr;
}

const Episode* StoryTester::GetEpisode(int index) {
    auto* story = StoryManager::instance.TryGet();
    if (!story || story->EpisodeIds.empty()) return nullptr;
    // Out-of-range indexes are pulled to the nearest end: with four ids, -1 becomes 0 and 10
    // becomes 3. The empty list was ruled out above, as the upper bound would otherwise be -1.
    index = std::clamp(index, 0, story->EpisodeIds.Count() - 1);
    const std::string& id = story->EpisodeIds[index];
    // Found episodes are cached by id. The returned pointer stays valid as more are added, because
    // std::map does not move its entries. An id that is not found is not cached and is searched
    // for again next time.
    if (!EpisodeDict.contains(id) && !episodesList.episodes.empty())
        if (const auto* found = episodesList.GetEpisodeByName(id)) EpisodeDict[id] = *found;
    auto it = EpisodeDict.find(id);
    return it == EpisodeDict.end() ? nullptr : &it->second;
}

void StoryTester::PlayConversation() {
    if (!convPlayer) return;
    // The narrative stage waits hidden, as the screen flow keeps it, until a conversation plays.
    for (auto stage = Ref<Object>(&convPlayer->object()); stage; stage = stage->Parent())
        if (!stage->ActiveSelf()) stage->SetActive(true);
    convPlayer->Init();
    // In direct mode `conv` is played as it stands. Otherwise the selected option's text is the
    // conversation id, and the match overwrites `conv`, which still holds it if direct mode is
    // switched on later.
    if (!useDirectConversation) {
        if (!episodeDropdown || episodeDropdown->options.empty()) return;
        const auto* found = GetConversation(episodeDropdown->options[episodeDropdown->value]);
        if (!found) return;
        conv = *found;
    }
    convPlayer->StartConversation(conv, 0);
}

void StoryTester::PlayNextConversation() {
    if (episodeDropdown)
        episodeDropdown->SetValue(std::min(episodeDropdown->value + 1, episodeDropdown->options.Count()));
    PlayConversation();
}

void StoryTester::SetScrollBarOnSelect() {
    // The first four entries leave the bar alone, and the empty test also rules out a division by
    // zero below. The bar runs from 1 downwards: entry 6 of 24 gives 1 - 0.25 = 0.75.
    if (!episodeDropdown || episodeDropdown->value <= 3 || episodeDropdown->options.empty()) return;
    if (auto bar = episodeDropdown->ListScrollbar())
        bar->SetValue(std::clamp(1.f - static_cast<float>(episodeDropdown->value) /
                                           static_cast<float>(episodeDropdown->options.Count()),
                                 0.f, 1.f));
}

// Returns the first matching row, or null. The pointer refers into narrativeDataList and lasts
// only while that list is unchanged.
const LevelJumpCheatManager::LevelCheatData*
StoryTester::GetEpisodeConversationNumberFromId(const std::string& id) const {
    for (const auto& row : narrativeDataList)
        if (IdOf(row) == id) return &row;
    return nullptr;
}

void StoryTester::SetLevelForEpisodeConversation() {
    const LevelJumpCheatManager::LevelCheatData* row = nullptr;
    // Index 0 is the default selection and shows no level, so the row lookup starts at index 1.
    if (episodeDropdown && episodeDropdown->value > 0 && episodeDropdown->value < episodeDropdown->options.Count())
        row = GetEpisodeConversationNumberFromId(episodeDropdown->options[episodeDropdown->value]);
    if (!row) {
        SetDefault();
        return;
    }
    if (worldInput) worldInput->SetTextWithoutNotify(ToText(row->world));
    if (cuisineInput) cuisineInput->SetTextWithoutNotify(ToText(row->cuisine));
    if (levelInput) levelInput->SetTextWithoutNotify(ToText(row->levelnumber));
}

void StoryTester::SetDropdownFromLevelId() {
    auto w = CheatFields::Read(worldInput);
    auto c = CheatFields::Read(cuisineInput);
    auto l = CheatFields::Read(levelInput);
    // All three fields must yield a number. Until then the selection stays as it is, so a tester
    // can fill them one at a time.
    if (!w || !c || !l) return;
    const LevelJumpCheatManager::LevelCheatData* found = nullptr;
    for (const auto& row : narrativeDataList)
        if (row.world == *w && row.cuisine == *c && row.levelnumber == *l) {
            found = &row;
            break;
        }
    if (!found) {
        SetDefault();
        return;
    }
    if (!episodeDropdown) return;
    // A row can name a conversation that is not offered, such as one of the last episode, which
    // Start leaves out. The selection then stays where it was.
    int index = episodeDropdown->options.IndexOf(IdOf(*found));
    if (index >= 0) episodeDropdown->SetValueWithoutNotify(index);
}

// The shared fallback for a failed lookup in either direction. Writing without notifying matters
// here, since a notifying change would call back into the lookup that failed.
void StoryTester::SetDefault() {
    if (episodeDropdown) episodeDropdown->SetValueWithoutNotify(0);
    for (const auto& field : {worldInput, cuisineInput, levelInput})
        if (field) field->SetTextWithoutNotify("NA");
}

} // namespace StoryModule
