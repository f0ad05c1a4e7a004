#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>

/// The developer tools' level jump. Its story level table entries are also what the story position repair reads.
class LevelJumpCheatManager {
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
};
