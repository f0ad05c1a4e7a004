#include "../../ui/framework/FrameworkFixture.h"
#include "game/meta/spinwheel/SpinWheelRules.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

using namespace framework_testing;
using UI::VxScreenFlow;

namespace {
class SpinWheelVideoScreen : public FrameworkTest {
protected:
    SpinWheelVideoScreen() {
        for (auto name : {"LoginScreen", "ResturantScreen", "PlayerCustomizationPrefab", "GemStoreScreen"})
            AddScreen(name);
        vx = Object::Create("GameFlow")->AddComponent<VxScreenFlow>();
        popups->_screenFlow = vx;
        Frames(1);
    }
    Screens After(const VxScreenFlow::Element& screen) {
        vx->SwitchToScreen(screen);
        Frames(3);
        return SpinWheel::VideoScreen();
    }

    Ref<VxScreenFlow> vx;
};
} // namespace

// The store popup opens the wheel over any screen, the customization screens among them, which have no value of
// their own: a video asked for with none would not play and the free spin's button would do nothing.
TEST_F(SpinWheelVideoScreen, IsTheScreenUnderTheWheelOrTheWheelsOwn) {
    EXPECT_EQ(After(vx->resturantScreen), Screens::Resturant);
    EXPECT_EQ(After(vx->gemStoreScreenMainMenu), Screens::GemStoreMain);
    EXPECT_EQ(After(vx->PlayerCustomizationPrefab), Screens::WheelMain);
    EXPECT_EQ(After(vx->playerCustomizationScreenWorld), Screens::WheelWorld);
}
