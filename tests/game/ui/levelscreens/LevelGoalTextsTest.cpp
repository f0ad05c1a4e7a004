/*
 * Checks that goal text keys stay available after the lists they came from are gone.
 */
#include "game/ui/levelscreens/LevelGoalTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(LevelGoalTexts, SubGoalTextsOutliveTheScreenThatShowedThem) {
    {
        // The inner scope destroys this list before the lookups. The first TRASH row wins, and an
        // empty failed key falls back to the plain one.
        List<SubGoalTexts> subGoals{{GOALTYPE::TRASH, "Goal_NoTrash", "Goal_NoTrash_Failed"},
                                    {GOALTYPE::ANGRYCUSTOMERS, "Goal_Angry", ""},
                                    {GOALTYPE::TRASH, "Goal_Other", "Goal_Other_Failed"}};
        LevelGoalTexts::Keep({{GOALTYPE::SERVECUSTOMERS, "Goal_Serve"}}, subGoals);
    }
    EXPECT_EQ(LevelGoalTexts::SubGoalDescriptionKey(GOALTYPE::TRASH), "Goal_NoTrash_Failed");
    EXPECT_EQ(LevelGoalTexts::SubGoalDescriptionKey(GOALTYPE::ANGRYCUSTOMERS), "Goal_Angry");
    EXPECT_EQ(LevelGoalTexts::GetSubGoalDescription(GOALTYPE::BURNEDITEMS), "");
}

} // namespace
