/*
 * Checks that a delay screen asks for its switch once for each time it is activated. The open
 * popup keeps requests in the screen queue, where they can be counted.
 */
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/links/UILink.h"
#include "game/ui/framework/loading/DelayScreenController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

using namespace framework_testing;
using UI::VxScreenFlow;

namespace {
class DelayScreenTest : public FrameworkTest {
protected:
    DelayScreenTest() {
        for (auto name : {"LoginScreen", "LevelCompletedScreen", "DelayScreen"})
            AddScreen(name);
        AddPopup("A", 5);
        vx = Object::Create("GameFlow")->AddComponent<VxScreenFlow>();
        popups->_screenFlow = vx;
        link = Object::Create("Links")->AddComponent<UILink>();
        Frames(1);
    }
    Ref<VxScreenFlow> vx;
    Ref<UILink> link;
};
} // namespace

TEST_F(DelayScreenTest, TheDelayScreenAsksOnceForItsSwitchWhileAPopupHoldsIt) {
    link->postDelayScreen = vx->levelCompletedScreen;
    link->delayScreenDelay = 0.5f;
    auto delay = Object::Create("Delay");
    // Inactive until popup A is open, so that the delay does not run out before something holds
    // the switch.
    delay->SetActive(false);
    delay->AddComponent<DelayScreenController>();
    popups->ShowPopup(records.at("A"));
    delay->SetActive(true);
    Frames(60);
    EXPECT_EQ(vx->screenQueue.size(), 1u);

    // Switching it off and on starts a new delay; the first request still waits behind A, so the
    // queue grows from 1 to 2.
    delay->SetActive(false);
    delay->SetActive(true);
    Frames(60);
    EXPECT_EQ(vx->screenQueue.size(), 2u);
}
