#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/framework/FrameworkFixture.h"

using namespace framework_testing;
using UI::VxScreenFlow;

namespace {
class VxScreenFlowTest : public FrameworkTest {
protected:
    VxScreenFlowTest() {
        for (auto name : {"LoginScreen", "ResturantScreen", "WorldScreen", "SettingsScreen"})
            AddScreen(name);
        AddPopup("A", 5);
        AddPopup("B", 5);
        vx = Object::Create("GameFlow")->AddComponent<VxScreenFlow>();
        popups->_screenFlow = vx;
        Frames(1);
    }
    std::string Current() const { return vx->currentScreen() ? vx->currentScreen()->screenName : "none"; }

    Ref<VxScreenFlow> vx;
};
} // namespace

TEST_F(VxScreenFlowTest, TheTableMapsElementsAndValues) {
    EXPECT_EQ(vx->AllElements().Count(), 74);
    EXPECT_EQ(Current(), "LoginScreen");
    EXPECT_EQ(vx->GetScreensEnum(vx->pauseScreenWorld), Screens::Pause);
    EXPECT_EQ(vx->GetScreenElement(Screens::Pause), vx->pauseScreenMainMenu);
    EXPECT_EQ(vx->GetScreenElement(Screens::NeedGemWorld), nullptr);
    EXPECT_EQ(vx->GetScreenElement(Screens::Any), nullptr);
    EXPECT_EQ(vx->GetScreensEnum(vx->PlayerCustomizationPrefab), Screens::None);
    EXPECT_EQ(vx->GetScreenElement(Screens::PlayerCustomizationPrefab), vx->PlayerCustomizationPrefab);
    EXPECT_EQ(vx->settingsScreenWorld->screenGroup, "World_UI_Scene");
    EXPECT_EQ(static_cast<int>(Screens::PlayerNameCustomizationScreen), 71);
    EXPECT_EQ(static_cast<int>(Popups::leaderboardMainPopup), 72);
}

TEST_F(VxScreenFlowTest, ASwitchBehindAPopupRunsAfterTheLastCloseWithItsBackScreen) {
    popups->ShowPopup(records.at("A"));
    popups->ShowPopup(records.at("B"));
    vx->backScreenElement = vx->worldScreen;
    vx->SwitchToScreen(vx->resturantScreen);
    EXPECT_EQ(Current(), "LoginScreen");
    EXPECT_TRUE(vx->IsScreenAlreadyInQueue(vx->resturantScreen));
    vx->backScreenElement = nullptr;
    popups->CancelTopmostPopUp();
    Frames(3);
    EXPECT_EQ(Current(), "LoginScreen"); // B opened from the popup queue first
    popups->CancelTopmostPopUp();
    Frames(3);
    EXPECT_EQ(Current(), "ResturantScreen");
    EXPECT_EQ(vx->backScreenElement, vx->worldScreen);
    EXPECT_EQ(vx->currentActiveScreen, Screens::Resturant);
}

TEST_F(VxScreenFlowTest, PopupsLeftQueuedByClearHoldNoSwitchBack) {
    popups->ShowPopup(records.at("A"));
    popups->ShowPopup(records.at("B"));
    popups->Clear();
    vx->SwitchToScreen(vx->resturantScreen);
    EXPECT_EQ(Current(), "ResturantScreen");
}

TEST_F(VxScreenFlowTest, AQuickSecondSwitchTellsTheListenersOnceWithTheLast) {
    std::vector<Screens> told;
    vx->screenChanged.Add([&](Screens s) { told.push_back(s); });
    for (auto& details : linker->_screens) {
        details._screenUI->animator = details._screenUI->ObjectRef()->AddComponent<Animator>();
        details._screenUI->animator->SetController(AnimationAssets::Load<AnimatorController>("anim/two.controller"));
    }
    vx->SwitchToScreen(vx->resturantScreen);
    vx->SwitchToScreen(vx->worldScreen);
    Frames(20);
    EXPECT_FALSE(vx->isSwitchAnimPending) << Current();
    EXPECT_EQ(told, (std::vector<Screens>{Screens::World}));
    EXPECT_EQ(vx->lastActiveScreen, Screens::Resturant);
}

TEST_F(VxScreenFlowTest, BackOnTheHubAsksToQuitAndBackOnAPopupClosesOnlyIt) {
    AddPopup("gameQuitPopup", 9);
    vx->SwitchToScreen(vx->resturantScreen);
    Input::PressKey(Key::Escape);
    Frames(1);
    Input::ReleaseKey(Key::Escape);
    Frames(1);
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"gameQuitPopup"}));
    Input::PressKey(Key::Escape);
    Frames(1);
    Input::ReleaseKey(Key::Escape);
    Frames(2);
    EXPECT_TRUE(popups->IsAllPopupClosed());
    EXPECT_EQ(Current(), "ResturantScreen");
    // With a back screen, back leads there.
    vx->backScreenElement = vx->resturantScreen;
    vx->SwitchToScreen(vx->worldScreen);
    Input::PressKey(Key::Escape);
    Frames(1);
    Input::ReleaseKey(Key::Escape);
    Frames(1);
    EXPECT_EQ(Current(), "ResturantScreen");
}

TEST_F(VxScreenFlowTest, PopupRecordsResolveTheirValuesByExactName) {
    EXPECT_EQ(popups->AllPopups().Count(), 94);
    EXPECT_EQ(popups->popupTriggerDictionary.size(), 67u);
    EXPECT_EQ(popups->GetPopupEnum(popups->noAdsPopup), Popups::noAdsPopup);
    EXPECT_EQ(popups->GetPopupEnum(popups->purchaseProcessingPopup), Popups::None);
    EXPECT_EQ(popups->GetPopupFromPopUps(Popups::leaderboardMainPopup), nullptr);
    EXPECT_EQ(popups->cloudDataConflictConfirmationPopup->popupName(), "CDCConfirmationPopup");
}
