#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/devtools/LevelJumpCheatManager.h"
#include "game/meta/story/ConversationPlayer.h"
#include "game/meta/story/StoryData.h"

#include <map>
#include <string>

namespace StoryModule {

/// The story tester scene: plays any conversation without playing up to it. The drop-down lists the episodes'
/// conversations; the three fields show the world, cuisine and level at which the chosen one is told, and a world,
/// cuisine and level typed there choose the conversation told at that level. The level rows are the level-jump rows.
class StoryTester : public Component {
public:
    /// The level-jump rows as shipped text: a bare JSON array.
    std::string levelConversationMappingJson;
    List<LevelJumpCheatManager::LevelCheatData> narrativeDataList;
    Ref<ConversationPlayer> convPlayer;
    Conversation conv;
    bool useDirectConversation = false;
    std::map<std::string, Episode> EpisodeDict;
    EpisodesList episodesList;
    List<ConversationsList> conversationsList;
    Ref<Dropdown> episodeDropdown;
    Ref<InputField> worldInput;
    Ref<InputField> cuisineInput;
    Ref<InputField> levelInput;
    int world = 0;
    int cuisine = 0;
    int level = 0;
    /// Kept for scenes that still set it; the tester searches `conversationsList`.
    ConversationsList conversationList;

    void PlayConversation();
    void PlayNextConversation();
    const Conversation* GetConversation(const std::string& id) const;
    const Episode* GetEpisode(int index);
    void SetScrollBarOnSelect();
    void SetLevelForEpisodeConversation();
    void SetDropdownFromLevelId();
    void SetDefault();
    const LevelJumpCheatManager::LevelCheatData* GetEpisodeConversationNumberFromId(const std::string& id) const;

    AUTHORED(StoryTester, levelConversationMappingJson, convPlayer, useDirectConversation, episodeDropdown, worldInput,
             cuisineInput, levelInput, world, cuisine, level)
    OPERATIONS(StoryTester, PlayConversation, PlayNextConversation, SetScrollBarOnSelect,
               SetLevelForEpisodeConversation, SetDropdownFromLevelId, SetDefault)

protected:
    void Start() override;
    void Update() override;

private:
    static std::string IdOf(const LevelJumpCheatManager::LevelCheatData& row);
};

} // namespace StoryModule
