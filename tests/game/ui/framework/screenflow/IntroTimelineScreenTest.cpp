/*
 * Checks that the intro screen loads its timeline by name when shown and drops it when hidden.
 */
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/screenflow/intro/IntroTimelineScreenController.h"

using namespace framework_testing;

TEST_F(FrameworkTest, TheIntroTimelineScreenHoldsACopyOfItsTimelineWhileShown) {
    std::filesystem::create_directories(content / "ui/intro");
    // The timeline is stored as inactive, so the screen has to activate its copy.
    std::ofstream(content / "ui/intro/Story.yaml") << "name: Story\nactive: false\n";
    auto screen = Object::Create("IntroTimelineScreen");
    screen->SetActive(false);
    auto controller = screen->AddComponent<UI::IntroTimelineScreenController>();
    controller->timelineName = "ui/intro/Story";

    screen->SetActive(true);
    auto copy = controller->timelineGO;
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), screen);
    EXPECT_TRUE(copy->ActiveInHierarchy());

    screen->SetActive(false);
    // The copy is gone after a frame, so its old reference tests as false.
    Frames(1);
    EXPECT_FALSE(copy) << "hiding the screen destroys the copy";
    screen->SetActive(true);
    EXPECT_TRUE(controller->timelineGO) << "a new copy for each showing";
}
