#pragma once
#include "engine/scene/Object.h"

/// Marks a developer test scene; it has no behaviour. Screens that would start the game's own flow there (the
/// narrative screen's story) leave it to the tester.
class TestSceneCheatSystem : public Component {
public:
    AUTHORED(TestSceneCheatSystem)
};
