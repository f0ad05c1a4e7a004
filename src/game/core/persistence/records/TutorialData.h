#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"

#include <string>

namespace SaveSpace {

/// The completed tutorials: names of `TUTORIALID` values or free ids of the in-level tutorials. It lives inside
/// the progression record and is also written to a file of its own, which is never read back.
class TutorialData : public SaveableObject {
public:
    SAVE_PART_KEY(TUTORIAL_DATA)

    List<std::string> completedTutorials;

    RECORD(TutorialData, completedTutorials)
};

} // namespace SaveSpace
