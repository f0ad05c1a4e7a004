/*
 * Runs a small immediate-mode panel through real frames and checks that what its OnGUI asks for
 * becomes objects under the overlay, found by name, tapped like other controls and made inactive
 * once no longer asked for. A change to the panel or a tap shows only after Frames, and a control
 * asked for outside OnGUI throws.
 */
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiFixture.h"

namespace {

class DebugPanel : public ImmediateGui {
public:
    bool extra = true;
    int plays = 0;
    void OnGUI() override {
        if (Gui::Button({10, 20, 180, 40}, "Play")) ++plays;
        Gui::Label({10, 70, 250, 40}, "plays: " + std::to_string(plays));
        if (extra) Gui::Button({200, 20, 180, 40}, "Stop");
    }
    AUTHORED(DebugPanel)
};
REGISTER(DebugPanel)

TEST_F(UiTest, ImmediateControlsTakeTapsOnceAndGoWhenNoLongerAskedFor) {
    MakeCanvas(1920, 1080);
    auto root = Root("Tester");
    auto panel = root->AddComponent<DebugPanel>();
    Frames(2);
    auto play = panel->Overlay()->FindChild("Play");
    auto stop = panel->Overlay()->FindChild("Stop");
    ASSERT_TRUE(play && stop);
    // Top-left screen rectangles: on a 1920x1080 screen, Play spans y 1020 to 1060 from the bottom.
    EXPECT_TRUE(RectNear(ScreenRect(play), {10, Screen::Height() - 60, 180, 40}));
    // 1080 - 40 is y 1040, the middle of Play's 1020 to 1060. Two frames follow, so a tap reported
    // in both would count twice.
    Tap({100, Screen::Height() - 40});
    Frames(2);
    EXPECT_EQ(panel->plays, 1) << "a tap counts once";
    EXPECT_EQ(panel->Overlay()->FindChild("Label")->GetComponent<Label>()->text, "plays: 1");
    panel->extra = false;
    Frames(1);
    EXPECT_FALSE(stop->ActiveSelf());
    EXPECT_TRUE(play->ActiveSelf());
    EXPECT_THROW(Gui::Button({0, 0, 1, 1}, "Outside"), std::logic_error);
}

} // namespace
