/*
 * Checks the state machine by itself and then the screen flow, which takes one screen out and
 * brings another in. Without animations or scenes to load a switch ends inside the call; otherwise
 * it stays pending over several frames, with input off while the animations play. A switch helper
 * can ask for scenes to be loaded in between. The last tests use this to make a scene or a screen
 * missing and check that the flow ends on a usable screen with input on.
 */
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/worldmap/downloads/AssetDownloadPopups.h"

using namespace framework_testing;
namespace SM = Kelvane::StateMachine;

namespace {
// Notes every call in a log shared by several states, so one comparison proves the order between
// them. The log is held as a raw pointer and has to outlive the machine that calls the states.
struct Recorder : SM::IState {
    std::string name;
    std::vector<std::string>* log;
    Recorder(std::string name, std::vector<std::string>* log) : name(std::move(name)), log(log) {}
    void EnterState(const std::shared_ptr<SM::IState>&, const std::any&) override { log->push_back("enter " + name); }
    void UpdateState() override { log->push_back("update " + name); }
    void ExitState(const std::shared_ptr<SM::IState>&) override { log->push_back("exit " + name); }
};
// Answering false tells the machine that the switch is not finished. The old state has been left
// by then, but the new one is not entered until cbStateSwitchHelperFinished is called.
struct Busy : SM::IStateSwitchHelper {
    bool StateSwitching(const std::shared_ptr<SM::IState>&, const std::shared_ptr<SM::IState>&) override {
        return false;
    }
};

class ScreenFlowTest : public FrameworkTest {};
} // namespace

TEST(StateMachine, AHelperHoldsTheEntryBackUntilItFinishes) {
    std::vector<std::string> log;
    auto a = std::make_shared<Recorder>("a", &log), b = std::make_shared<Recorder>("b", &log);
    SM::StateMachine machine;
    // The first state is entered before the helper is set, so the helper has no say in it.
    machine.InitWithState(a);
    machine.SetStateSwitcherHelper(std::make_shared<Busy>());
    EXPECT_FALSE(machine.SwitchState(b));
    // Between the two states there is no current one: a has already become the previous state and
    // b is still held back.
    EXPECT_EQ(machine.currentState(), nullptr);
    EXPECT_EQ(machine.previousState(), a);
    // This update falls into the gap and reaches no state, which is why the expected log has
    // nothing between "exit a" and "enter b".
    machine.UpdateMachine();
    machine.cbStateSwitchHelperFinished();
    machine.UpdateMachine();
    EXPECT_EQ(machine.currentState(), b);
    EXPECT_EQ(log, (std::vector<std::string>{"enter a", "exit a", "enter b", "update b"}));
}

TEST_F(ScreenFlowTest, ASwitchPlaysBothAnimationsWithInputOff) {
    auto hub = AddScreen("Hub", true), map = AddScreen("Map", true);
    flow->InitScreenFlow("Hub");
    // Lets the hub's own entry finish, so that the switch below starts with nothing pending and
    // input on.
    Frames(6);
    EXPECT_TRUE(hub->ObjectRef()->ActiveSelf());
    EXPECT_FALSE(flow->isSwitchPending());
    EXPECT_TRUE(events->IsEnabled());

    flow->SwitchToScreen("Map");
    Frames(1);
    EXPECT_TRUE(flow->isSwitchAnimPending);
    EXPECT_FALSE(events->IsEnabled());
    EXPECT_EQ(hub->animator->CurrentStateName(), "Exit");
    // The animations run one after the other: the map stays inactive until the hub's exit is over,
    // and only then does its entry start.
    EXPECT_FALSE(map->ObjectRef()->ActiveSelf());
    Frames(6);
    EXPECT_FALSE(hub->ObjectRef()->ActiveSelf());
    EXPECT_TRUE(map->ObjectRef()->ActiveSelf());
    EXPECT_EQ(map->animator->CurrentStateName(), "Enter");
    Frames(6);
    EXPECT_FALSE(flow->isSwitchPending());
    // Input comes back only when the entry has ended too, not between the two animations.
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_EQ(flow->currentScreen()->screenName, "Map");
    EXPECT_EQ(flow->previousScreen()->screenName, "Hub");
    EXPECT_EQ(map->mScreenFlow, flow);
}

TEST_F(ScreenFlowTest, WithoutAnimationsASwitchEndsInsideTheCall) {
    auto hub = AddScreen("Hub"), map = AddScreen("Map");
    flow->InitScreenFlow("Hub");
    flow->SwitchToScreen("Map");
    EXPECT_FALSE(flow->isSwitchPending());
    EXPECT_TRUE(events->IsEnabled());
    EXPECT_FALSE(hub->ObjectRef()->ActiveSelf());
    EXPECT_TRUE(map->ObjectRef()->ActiveSelf());
    // Switching to the current screen exits and enters it again.
    flow->SwitchToScreen("Map");
    EXPECT_TRUE(map->ObjectRef()->ActiveSelf());
    // The current screen becomes its own predecessor, so the hub is no longer the previous one.
    EXPECT_EQ(flow->previousScreen()->screenName, "Map");
}

TEST_F(ScreenFlowTest, DontPlayOutAnimSkipsOnlyTheExit) {
    auto hub = AddScreen("Hub", true), map = AddScreen("Map", true);
    flow->InitScreenFlow("Hub");
    Frames(6);
    hub->dontPlayOutAnim = true;
    flow->SwitchToScreen("Map");
    // Checked without running a frame: the hub is gone inside the call, while the map's entry
    // still keeps the switch pending.
    EXPECT_FALSE(hub->ObjectRef()->ActiveSelf());
    EXPECT_TRUE(flow->isSwitchAnimPending);
    Frames(6);
    EXPECT_FALSE(flow->isSwitchAnimPending);
}

TEST_F(ScreenFlowTest, TheCameraHookRunsOnceAndHoldsTheScreenBackUntilItContinues) {
    AddScreen("Hub");
    auto map = AddScreen("Map");
    flow->InitScreenFlow("Hub");
    int calls = 0;
    std::function<void()> proceed;
    // The hook receives the continuation of the switch. Keeping it in proceed lets the test decide
    // when the map may come in; until it is called the switch stays pending.
    flow->GetScreen("Map")->cameraMotionBeforeScreenIn = [&](std::function<void()> next) {
        ++calls;
        proceed = next;
    };
    flow->SwitchToScreen("Map");
    EXPECT_FALSE(map->ObjectRef()->ActiveSelf());
    EXPECT_TRUE(flow->isSwitchAnimPending);
    proceed();
    EXPECT_TRUE(map->ObjectRef()->ActiveSelf());
    flow->SwitchToScreen("Hub");
    flow->SwitchToScreen("Map");
    // The second visit to the map enters it without asking the hook again, so a caller has to set
    // the hook anew for each entry that needs it.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(map->ObjectRef()->ActiveSelf());
}

TEST_F(ScreenFlowTest, DetailsAreSharedByNameAndAMissingScreenGoesBackWithInputOn) {
    auto hub = AddScreen("Hub");
    // A second entry under the same name: SetScreenUI has to fill both, since either may be the
    // one that is read.
    linker->_screens.push_back({"Hub", UIMode::EnableDisable, {}});
    auto other = Object::Create("Other")->AddComponent<ScreenUI>();
    linker->SetScreenUI("Hub", other);
    EXPECT_EQ(linker->_screens[0]._screenUI, other);
    EXPECT_EQ(linker->_screens[1]._screenUI, other);

    // The flow knows this screen, but the linker has no interface for it, so the switch starts and
    // then finds nothing to show.
    flow->_screenInfos.push_back({"Nowhere", "Game_UI_Scene"});
    flow->InitScreenFlow("Hub");
    flow->SwitchToScreen("Nowhere");
    EXPECT_FALSE(flow->isSwitchPending());
    EXPECT_TRUE(events->IsEnabled());
    // The switch has ended inside the call; the way back to the hub is given a few frames before
    // it is checked.
    Frames(3);
    ASSERT_TRUE(flow->currentScreen());
    EXPECT_EQ(flow->currentScreen()->screenName, "Hub") << "back to the screen shown before, not an empty one";
    EXPECT_TRUE(events->IsEnabled());
}

namespace {
/// Every switch loads two scenes beside the loaded ones.
struct TwoScenes : IScreenSwitchHelper {
    std::optional<SceneSwitchData> SwitchingScreen(const std::shared_ptr<ScreenElement>&,
                                                   const std::shared_ptr<ScreenElement>&) override {
        return SceneSwitchData{"", {"FarScene", "FarUIScene"}};
    }
    void ShowProgress(float) override {}
};
} // namespace

TEST_F(ScreenFlowTest, ASceneThatFailsToLoadOffersTheSwitchAgainInsteadOfAnEmptyScreen) {
    AddDownloadFailedPopup();
    AddScreen("Hub");
    auto map = AddScreen("Map");
    flow->screenSwitchHelper = std::make_shared<TwoScenes>();
    flow->InitScreenFlow("Hub");
    // Only one of the two scenes the helper asks for is written. FarScene is still missing, so the
    // load fails halfway.
    std::ofstream(content / "scenes/FarUIScene.yaml") << "- { name: FarUIRoot }\n";

    flow->SwitchToScreen("Map");
    Frames(8);
    EXPECT_FALSE(map->ObjectRef()->ActiveSelf()) << "no screen is entered over a scene that is not there";
    ASSERT_EQ(OpenNames(), std::vector<std::string>{"assetBundleDownloadFailedPopup"});
    ASSERT_TRUE(PopupLink::instance->assetDownloadFailed);

    // With the second scene in place, trying again repeats the whole switch: the scenes load, the
    // map is entered and the failure popup closes.
    std::ofstream(content / "scenes/FarScene.yaml") << "- { name: FarRoot }\n";
    PopupLink::instance->assetDownloadFailed->OnTryAgainClicked();
    Frames(12);
    EXPECT_TRUE(Object::Find("FarRoot"));
    EXPECT_TRUE(map->ObjectRef()->ActiveSelf());
    EXPECT_EQ(flow->currentScreen()->screenName, "Map");
    EXPECT_TRUE(OpenNames().empty());
}

namespace {
/// A switch between groups loads two scenes beside the loaded ones; every switch it is asked about is noted.
struct Groups : IScreenSwitchHelper {
    std::vector<std::string> asked;
    std::optional<SceneSwitchData> SwitchingScreen(const std::shared_ptr<ScreenElement>& from,
                                                   const std::shared_ptr<ScreenElement>& to) override {
        // A missing side or an unchanged group needs no scenes and is not noted. Only a change of
        // group is, as "Far>Hub" for the way back.
        if (!from || !to || from->screenGroup == to->screenGroup) return std::nullopt;
        asked.push_back(from->screenName + ">" + to->screenName);
        return SceneSwitchData{"", {"FarScene", "FarUIScene"}};
    }
    void ShowProgress(float) override {}
};
} // namespace

// The screen shown before lies in a group whose scenes are gone: the way back is a switch into that group again.
TEST_F(ScreenFlowTest, AMissingScreenOfANewGroupGoesBackIntoTheGroupBefore) {
    AddScreen("Hub");
    auto groups = std::make_shared<Groups>();
    flow->screenSwitchHelper = groups;
    flow->_screenInfos.push_back({"Far", "Far_UI_Scene"});
    flow->InitScreenFlow("Hub");
    // Both scenes can be loaded this time, so what fails is the screen itself and not the loading.
    std::ofstream(content / "scenes/FarScene.yaml") << "- { name: FarRoot }\n";
    std::ofstream(content / "scenes/FarUIScene.yaml") << "- { name: FarUIRoot }\n";
    // The scenes of the hub's group are left behind by the switch: its interface is not there any more.
    std::erase_if(linker->_screens, [](const UIDetails& d) { return d._name == "Hub"; });
    flow->SwitchToScreen("Far");
    Frames(12);
    // Makes sure that the second entry exists before it is read below.
    ASSERT_GE(groups->asked.size(), 2u);
    EXPECT_EQ(groups->asked[1], "Far>Hub") << "back to the hub's group, not left on an empty screen";
    const auto asked = groups->asked.size();
    // Neither group has its screen now, so each failure could send the flow to the other one. An
    // unchanged count after 24 more frames shows that it has stopped trying.
    Frames(24);
    EXPECT_EQ(groups->asked.size(), asked) << "a group that still lacks the screen is not gone back and forth for ever";
    EXPECT_EQ(groups->asked.back(), "Far>Hub");
    EXPECT_TRUE(events->IsEnabled());
}
