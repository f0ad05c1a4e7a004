/*
 * Drives the screen flow with made-up screens, popups and scenes, and checks when a requested
 * switch really happens. With nothing in its way a switch takes effect within the call; behind an
 * open popup it waits in the screen queue, and between scene groups it waits for scenes to load,
 * so those tests run frames before they look. SceneSwitch decides which scenes a move needs and is
 * also tested without a flow. Its scene names and the current event are static, so they carry over
 * from one test to the next unless they are set again.
 */
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "engine/scene/Scene.h"
#include "game/events/EventManager.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"
#include "game/ui/framework/screenflow/ScreenStack.h"

using namespace framework_testing;
using UI::VxScreenFlow;

namespace {
// Screens and popups are added before the flow is created, and the popup manager is pointed at the
// flow before the first frame runs. After that frame LoginScreen is the current screen, which the
// tests take as their starting point.
class VxScreenFlowTest : public FrameworkTest {
protected:
    VxScreenFlowTest() {
        for (auto name : {"LoginScreen", "ResturantScreen", "WorldScreen", "SettingsScreen"})
            AddScreen(name);
        AddPopup("A", 5);
        AddPopup("B", 5);
        // Unlike A and B, this popup does not hold a switch back.
        AddPopup("Loading", 85, false, true);
        vx = Object::Create("GameFlow")->AddComponent<VxScreenFlow>();
        popups->_screenFlow = vx;
        Frames(1);
    }
    /// The stack screen, a popup it can show and a screen stack manager with its trigger system.
    Ref<UI::ScreenStackManager> AddStack() {
        auto stack = AddScreen("StackScreen");
        stack->ObjectRef()->AddComponent<UI::StackScreenController>();
        AddPopup("communityPopup", 5);
        auto holder = Object::Create("Stack");
        auto manager = holder->AddComponent<UI::ScreenStackManager>();
        // The trigger system is a component of its own that the manager refers to; tests fill its
        // _triggerData to set off a stack.
        manager->_updatedScreenStackManager = holder->AddComponent<NewScreenStackManager>();
        return manager;
    }
    // There is no current screen while a switch between scenes is loading, hence the null check.
    std::string Current() const { return vx->currentScreen() ? vx->currentScreen()->screenName : "none"; }

    Ref<VxScreenFlow> vx;
};
} // namespace

// The two lookups are not inverses. The world pause element gives Screens::Pause, but Pause gives
// back the main menu's element. PlayerCustomizationPrefab is found from its value, while the
// element itself maps to None. A value without an element gives null.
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
    // The numbers themselves are pinned: a new enumerator placed ahead of these without a number
    // of its own would shift them.
    EXPECT_EQ(static_cast<int>(Screens::PlayerNameCustomizationScreen), 71);
    EXPECT_EQ(static_cast<int>(Popups::leaderboardMainPopup), 72);
}

TEST_F(VxScreenFlowTest, ASwitchBehindAPopupRunsAfterTheLastCloseWithItsBackScreen) {
    popups->ShowPopup(records.at("A"));
    popups->ShowPopup(records.at("B"));
    // The back screen is taken along with the queued switch. It is cleared again below, before the
    // switch runs, and must still be worldScreen afterwards.
    vx->backScreenElement = vx->worldScreen;
    vx->SwitchToScreen(vx->resturantScreen);
    EXPECT_EQ(Current(), "LoginScreen");
    EXPECT_TRUE(vx->IsScreenAlreadyInQueue(vx->resturantScreen));
    vx->backScreenElement = nullptr;
    // Closing A lets B open, and the switch goes on waiting; only the second cancel leaves no
    // popup in front of it.
    popups->CancelTopmostPopUp();
    Frames(3);
    EXPECT_EQ(Current(), "LoginScreen"); // B opened from the popup queue first
    popups->CancelTopmostPopUp();
    Frames(3);
    EXPECT_EQ(Current(), "ResturantScreen");
    EXPECT_EQ(vx->backScreenElement, vx->worldScreen);
    EXPECT_EQ(vx->currentActiveScreen, Screens::Resturant);
}

TEST_F(VxScreenFlowTest, ASwitchQueuedBehindAClosingPopupGoesOnOnceOnlyALoadingPopupRemains) {
    // The switch comes while A still shows; the loading popup that follows lets switches through, so it must not keep
    // the queued one waiting for ever.
    popups->ShowPopup(records.at("A"));
    vx->SwitchToScreen(vx->resturantScreen);
    EXPECT_TRUE(vx->IsScreenAlreadyInQueue(vx->resturantScreen));
    // Asked for before A is hidden, so the switch cannot count on a moment without popups; it has
    // to go by the kind of popup that remains.
    popups->ShowPopup(records.at("Loading"));
    popups->HidePopup(records.at("A"));
    Frames(3);
    EXPECT_EQ(Current(), "ResturantScreen");
    EXPECT_FALSE(vx->IsScreenAlreadyInQueue(vx->resturantScreen));
}

TEST_F(VxScreenFlowTest, PopupsLeftQueuedByClearHoldNoSwitchBack) {
    popups->ShowPopup(records.at("A"));
    popups->ShowPopup(records.at("B"));
    // A is open and B waits behind it. Clear takes A away but leaves B in the queue, and a popup
    // that is merely queued must not hold the switch, which therefore takes effect without a frame
    // being run.
    popups->Clear();
    vx->SwitchToScreen(vx->resturantScreen);
    EXPECT_EQ(Current(), "ResturantScreen");
    // Once the frame after the load has run, the popup that waited opens by itself.
    Frames(3);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"B"});
}

TEST_F(VxScreenFlowTest, AQuickSecondSwitchTellsTheListenersOnceWithTheLast) {
    std::vector<Screens> told;
    vx->screenChanged.Add([&](Screens s) { told.push_back(s); });
    // The animators give each switch an animation to play, so the second request arrives while the
    // first is still under way.
    for (auto& details : linker->_screens) {
        details._screenUI->animator = details._screenUI->ObjectRef()->AddComponent<Animator>();
        details._screenUI->animator->SetController(AnimationAssets::Load<AnimatorController>("anim/two.controller"));
    }
    vx->SwitchToScreen(vx->resturantScreen);
    vx->SwitchToScreen(vx->worldScreen);
    Frames(20);
    EXPECT_FALSE(vx->isSwitchAnimPending) << Current();
    // Listeners hear of World alone, yet lastActiveScreen is Resturant: the first switch did count
    // as a step on the way, it was just not announced.
    EXPECT_EQ(told, (std::vector<Screens>{Screens::World}));
    EXPECT_EQ(vx->lastActiveScreen, Screens::Resturant);
}

TEST_F(VxScreenFlowTest, BackOnTheHubAsksToQuitAndBackOnAPopupClosesOnlyIt) {
    AddPopup("gameQuitPopup", 9);
    vx->SwitchToScreen(vx->resturantScreen);
    // Press and release each get a frame of their own, so that the next Escape counts as a new
    // press. The first one finds no back screen and opens the quit popup; the second closes that
    // popup and leaves the screen as it is.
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
    // The counts differ, 95 records against 67 dictionary entries, so a record need not have a
    // value and a lookup may end in None. The other way round, leaderboardMainPopup is a value
    // without a record and gives null.
    EXPECT_EQ(popups->AllPopups().Count(), 95);
    EXPECT_EQ(popups->popupTriggerDictionary.size(), 67u);
    EXPECT_EQ(popups->GetPopupEnum(popups->noAdsPopup), Popups::noAdsPopup);
    EXPECT_EQ(popups->GetPopupEnum(popups->purchaseProcessingPopup), Popups::None);
    EXPECT_EQ(popups->GetPopupFromPopUps(Popups::leaderboardMainPopup), nullptr);
    // The member's name and the popup's own name can differ, so one cannot be derived from the
    // other.
    EXPECT_EQ(popups->cloudDataConflictConfirmationPopup->popupName(), "CDCConfirmationPopup");
}

namespace {
/// A scene holding a linker with one screen of that name, or an empty scene.
void RegisterUIScene(const std::string& scene, const std::string& screen) {
    // The name is captured by value because the builder runs when the scene is loaded, after this
    // function has returned.
    SceneManager::RegisterScene(scene, [screen](SceneBuilder& builder) {
        auto root = builder.CreateRoot("Linker");
        if (screen.empty()) return;
        auto linker = root->AddComponent<UILinker>();
        auto ui = Object::Create(screen, root);
        // Starts inactive, so a screen found active later was switched on by the flow.
        ui->SetActive(false);
        linker->_screens.push_back({screen, UIMode::EnableDisable, ui->AddComponent<ScreenUI>()});
    });
}
} // namespace

// Each case gives the groups left and entered, then the expected intermediate scene and the scenes
// to load in order. From the asset loader to the world, for example, w01 comes before
// World_UI_Scene, behind IntermediateScene; the other two moves load one scene and need no
// intermediate.
TEST(SceneSwitch, MovesBetweenGroupsPassThroughTheAssetLoader) {
    UI::SceneSwitch decide;
    UI::SceneSwitch::worldSceneName = "w01";
    auto in = [](const char* group) { return ScreenElement::CreateScreen("S", group); };
    struct Case {
        const char* from;
        const char* to;
        std::string intermediate;
        List<std::string> scenes;
    };
    for (const auto& c :
         List<Case>{{"Game_UI_Scene", "AssetLoaderScene", "", {"AssetLoaderScene"}},
                    {"AssetLoaderScene", "World_UI_Scene", "IntermediateScene", {"w01", "World_UI_Scene"}},
                    {"World_UI_Scene", "IntroMenuScene", "", {"IntroMenuScene"}}}) {
        auto data = decide.SwitchingScreen(in(c.from), in(c.to));
        // Stops the test here, since the lines below read the optional.
        ASSERT_TRUE(data) << c.from << " > " << c.to;
        // NOLINTBEGIN(bugprone-unchecked-optional-access): asserted above
        EXPECT_EQ(data->intermediateScene, c.intermediate);
        EXPECT_EQ(data->sceneNames, c.scenes);
        // NOLINTEND(bugprone-unchecked-optional-access)
    }
    // No result means that there are no scenes to change: a move within one group gives none, and
    // neither does going from the event group to the intro.
    EXPECT_FALSE(decide.SwitchingScreen(in("Game_UI_Scene"), in("Game_UI_Scene")));
    EXPECT_FALSE(decide.SwitchingScreen(in("Event_UI_Scene"), in("IntroMenuScene")));
}

// Inside a live event the game group loads the event's own kitchen, and the event group the event's scenes; the
// cuisine's kitchen comes back once the event is left.
TEST(SceneSwitch, InsideAnEventTheGroupsLoadTheEventsOwnScenes) {
    UI::SceneSwitch decide;
    UI::SceneSwitch::gameSceneName = "Game_W01C01_Scene";
    UI::SceneSwitch::eventSceneName = "Game_FoodTruck_Scene";
    auto in = [](const char* group) { return ScreenElement::CreateScreen("S", group); };
    auto scenes = [&](const char* to) {
        auto data = decide.SwitchingScreen(in("AssetLoaderScene"), in(to));
        // A move without a result becomes an empty list, so it shows up as a failed comparison
        // instead of a read from an empty optional.
        return data ? data->sceneNames : List<std::string>{};
    };
    // The current event alone decides which kitchen is loaded: while it is set the game group
    // takes eventSceneName, and once it is cleared gameSceneName counts again. Both names stay set
    // throughout.
    EventManager::CurrentEvent = "FoodTruck";
    EXPECT_EQ(scenes("Game_UI_Scene"), (List<std::string>{"Game_FoodTruck_Scene", "Game_UI_Scene"}));
    EXPECT_EQ(scenes("Event_UI_Scene"), (List<std::string>{"Game_FoodTruck_Scene", "Event_UI_Scene"}));
    EventManager::CurrentEvent.clear();
    EXPECT_EQ(scenes("Game_UI_Scene"), (List<std::string>{"Game_W01C01_Scene", "Game_UI_Scene"}));
    // The names are static and outlive this test.
    UI::SceneSwitch::gameSceneName.clear();
    UI::SceneSwitch::eventSceneName.clear();
}

TEST_F(VxScreenFlowTest, ASwitchToTheWorldLoadsItsScenesBehindTheIntermediateScene) {
    RegisterUIScene("AssetLoaderScene", "AssetLoaderScreen");
    RegisterUIScene("IntermediateScene", "");
    RegisterUIScene("w01", "");
    RegisterUIScene("World_UI_Scene", "WorldScreen");
    UI::SceneSwitch::worldSceneName = "w01";
    // The asset loader comes first because the move with an intermediate scene starts from its
    // group.
    vx->SwitchToScreen(vx->assetLoaderScreen);
    EXPECT_EQ(vx->currentScreen(), nullptr);
    EXPECT_TRUE(vx->isSceneSwitchPending());
    // The bound keeps a switch that never finishes from hanging the test; the check after the loop
    // fails instead.
    for (int i = 0; i < 20 && vx->isSwitchPending(); ++i)
        Frames(1);
    EXPECT_EQ(Current(), "AssetLoaderScreen");
    // The frame in which each scene came or went: the intermediate scene leaves with the last new scene's coming.
    int frame = 0;
    std::vector<std::pair<std::string, int>> steps;
    // Declared after frame and steps and so destroyed before them; the handlers registered with it
    // hold references to both.
    Lifetime listening;
    SceneManager::SceneLoaded().Add(listening, [&](Scene s, LoadSceneMode) { steps.emplace_back(s.Name(), frame); });
    SceneManager::SceneUnloaded().Add(listening, [&](Scene s) { steps.emplace_back(s.Name() + " gone", frame); });
    vx->SwitchToScreen(vx->worldScreen);
    // The counter goes up after the frame has run, so a handler notes the number of the frame it
    // is called in.
    for (; frame < 40 && vx->isSwitchPending(); ++frame)
        Frames(1);
    // Must stop the test on failure, because entries 3 and 4 are read next.
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps[3].first, "World_UI_Scene");
    // Equal frame numbers mean that the intermediate scene covers the loading up to the end and is
    // not left standing for a frame beside the finished world.
    EXPECT_EQ(steps[4], std::pair(std::string("IntermediateScene gone"), steps[3].second));
    EXPECT_EQ(Current(), "WorldScreen");
    EXPECT_TRUE(vx->currentScreen()->screenUI->ObjectRef()->ActiveSelf());
    EXPECT_FALSE(SceneManager::SceneByName("IntermediateScene").IsValid());
    EXPECT_TRUE(SceneManager::SceneByName("w01").IsValid());
}

TEST_F(VxScreenFlowTest, ATriggerStackShowsItsPopupThenGoesToTheAnchoredScreen) {
    auto manager = AddStack();
    // Asking for Resturant sets off this trigger. The flow stops at the stack screen, shows the
    // community popup and ends on World, the anchored screen, instead of the one asked for.
    manager->_updatedScreenStackManager->_triggerData = ScreenStack{
        Screens::World,
        {Triggers{"back home", Screens::Resturant, {{TriggerType::POPUP, Screens::None, PopUpName::COMMUNITY}}}}};
    vx->beforeScreenChanged.Add([](Screens) {});
    vx->SwitchToScreen(vx->resturantScreen);
    EXPECT_EQ(Current(), "StackScreen");
    EXPECT_EQ(OpenNames(), (std::vector<std::string>{"communityPopup"}));
    EXPECT_EQ(vx->screenQueue.size(), 1u); // the anchored screen waits behind the popup
    popups->CancelTopmostPopUp();
    Frames(3);
    EXPECT_EQ(Current(), "WorldScreen");
    EXPECT_FALSE(manager->_updatedScreenStackManager->isStackSystemActive);
    // With no trigger the stack screen goes on to the queued screen, once per element.
    manager->AddScreenToStack(vx->settingsScreenWorld);
    manager->AddScreenToStack(vx->settingsScreenWorld);
    // The second add left no second entry: settingsScreenWorld comes out once, and the next ask
    // already gives resturantScreen.
    EXPECT_EQ(manager->GetQueuedScreen(), vx->settingsScreenWorld);
    EXPECT_EQ(manager->GetQueuedScreen(), vx->resturantScreen);
}

TEST_F(VxScreenFlowTest, AStackOfElementsThatShowNothingGivesWayToTheAnchoredScreen) {
    auto manager = AddStack();
    // An empty element, a screen, and the store and book popups, which the game does not have.
    manager->_updatedScreenStackManager->_triggerData =
        ScreenStack{Screens::World,
                    {Triggers{"back home",
                              Screens::Resturant,
                              {{},
                               {TriggerType::SCREEN, Screens::World, PopUpName::NONE},
                               {TriggerType::POPUP, Screens::None, PopUpName::IAP},
                               {TriggerType::POPUP, Screens::None, PopUpName::BOOK}}}}};
    vx->beforeScreenChanged.Add([](Screens) {});
    vx->SwitchToScreen(vx->resturantScreen);
    // No popup opened, so no closing popup can move the flow on; the stack has to give way by
    // itself within these frames.
    Frames(4);
    EXPECT_EQ(Current(), "WorldScreen") << "the blank stack screen does not stay";
    EXPECT_TRUE(OpenNames().empty());
    EXPECT_FALSE(manager->_updatedScreenStackManager->isStackSystemActive);
}

// A switch through the loading scene loads twice: the popups the first load left queued wait for the screen the
// switch ends on instead of opening over the loading scene, whose end would take them with it.
TEST_F(VxScreenFlowTest, PopupsLeftQueuedByALoadWaitForTheScreenTheSwitchEndsOn) {
    AddScreen("AssetLoaderScreen");
    // The scenes stay: only the popups' side of the two loads is played.
    vx->screenSwitchHelper = nullptr;
    // The switcher has a reference of its own to the helper, so clearing the flow's is not enough;
    // the switcher itself may be absent.
    if (vx->screenSwitcher) vx->screenSwitcher->screenSwitchHelper = nullptr;
    popups->ShowPopup(records.at("A"));
    popups->ShowPopup(records.at("B"));
    popups->Clear();
    vx->SwitchToScreen(vx->assetLoaderScreen);
    Frames(3);
    EXPECT_EQ(Current(), "AssetLoaderScreen");
    EXPECT_TRUE(OpenNames().empty()) << "not over the loading scene";
    // Stands for the second load. B was queued before the first Clear and has to outlast this one
    // too, opening only over ResturantScreen.
    popups->Clear();
    vx->SwitchToScreen(vx->resturantScreen);
    Frames(3);
    EXPECT_EQ(Current(), "ResturantScreen");
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"B"});
}
