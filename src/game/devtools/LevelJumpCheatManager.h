#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <string>

/// The developer tools' level jump: one row per level of the main map in play order, with the story episode,
/// conversation and stars that belong to it and the interface elements that appear or hide from it on. The story
/// position repair and the story tester read the same rows. The rows are stored with the component (the content
/// build writes them from the story's level table); nothing reads the text at run time.
class LevelJumpCheatManager : public Component {
public:
    /// One entry of the story level table.
    struct LevelCheatData {
        int world = 0;
        int cuisine = 0;
        int levelnumber = 0;
        int episodenumber = 0;
        int storypoints = 0;
        int starcount = 0;
        std::string gametutorial;
        std::string uitutorial;
        std::string uiappear;
        std::string uidisappear;

        RECORD(LevelCheatData, world, cuisine, levelnumber, episodenumber, storypoints, starcount, gametutorial,
               uitutorial, uiappear, uidisappear)
    };

    struct LevelCheatDataList {
        List<LevelCheatData> levelCheatDataList;
        RECORD(LevelCheatDataList, levelCheatDataList)
    };

    /// Never assigned: users hold the component itself.
    static Ref<LevelJumpCheatManager> Instance() { return _instance; }
    static void Instance(Ref<LevelJumpCheatManager> value) { _instance = std::move(value); }

    /// The shipped text the rows come from: a bare JSON array of rows.
    std::string cheatDataJSON;
    LevelCheatDataList levelCheat;

    /// Reads a bare JSON array of rows, as the text holds them.
    static LevelCheatDataList Parse(const std::string& arrayText);
    /// Authoring: replaces the stored rows with those of cheatDataJSON.
    void ConvertToJson();

    AUTHORED(LevelJumpCheatManager, cheatDataJSON, levelCheat)
    OPERATIONS(LevelJumpCheatManager, ConvertToJson)

private:
    static inline Ref<LevelJumpCheatManager> _instance;
};
