// The developer tools: who gets them, the overlay's error count and clock, and the setters' rules.
#include "game/devtools/cheats/DevSettingManager.h"
#include "game/devtools/cheats/DummyCuisineLevelSetter.h"
#include "game/devtools/cheats/DummyLivesSetter.h"
#include "game/devtools/cheats/FTE_CheatPopup.h"
#include "game/devtools/cheats/GameCheatController.h"
#include "game/devtools/cheats/MasterDeviceHandler.h"
#include "game/devtools/cheats/TestLoginCheatSystem.h"
#include "game/devtools/harness/PrototypeMocks.h"
#include "game/devtools/harness/TestAch.h"
#include "game/devtools/prototypes/WheelSimulationController.h"
#include "game/events/EventManager.h"

#include "base/Random.h"
#include "base/time/WallClock.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "game/AnalyticsTestSupport.h"
#include "game/analytics/AnalyticsGameState.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/diagnostics/DevSettings.h"
#include "game/core/foundation/timers/TimeProvider.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/online/backend/ServiceConfig.h"
#include "platform/net/HttpClient.h"
#include "support/FreshWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using analytics_testing::MemoryPreferences;
using analytics_testing::TestDevice;
using com::tarvo::qel::cheats::MasterDeviceHandler;
using com::tarvo::qel::server::common::ServiceConfig;

// Installs pointers to its own members as the global services. The destructor body uninstalls them
// before those members are destroyed, and a derived fixture's destructor body runs earlier still,
// with the services in place.
struct Services : ::testing::Test {
    MemoryPreferences prefs;
    TestDevice device;
    SystemClock clock;
    Services() {
        device.id = "a1b2c3d4e5";
        GameServiceSet set;
        set.preferences = &prefs;
        set.device = &device;
        set.clock = &clock;
        GameServices::Install(set);
    }
    ~Services() override { GameServices::Uninstall(); }
};

using MasterDevices = Services;

// The switch must be 1 and the id must occur in the local or the remote list; either list is
// enough.
TEST_F(MasterDevices, OnlyAListedDeviceWithTheSwitchExactlyOnRunsAsDebug) {
    struct Case {
        int status;
        std::string local, remote, id;
        bool debug;
    } cases[] = {
        {1, "x,a1b2c3d4e5,y", "", "a1b2c3d4e5", true},
        {1, "", "a1b2c3d4e5", "a1b2c3d4e5", true},
        {1, "", "zzza1b2c3d4e5zzz", "a1b2c3d4e5", true}, // a substring of a longer entry still matches
        {2, "a1b2c3d4e5", "", "a1b2c3d4e5", false},      // only 1 counts as on
        {0, "a1b2c3d4e5", "a1b2c3d4e5", "a1b2c3d4e5", false},
        {1, "abcd", "abcd", "abcd", false}, // a short id is never a tester
        {1, "other", "", "a1b2c3d4e5", false},
    };
    for (const auto& c : cases) {
        // Switch, remote list and device id are set anew for each row, so no row passes on what an
        // earlier one left behind.
        prefs.values.clear();
        prefs.SetInt(MasterDeviceHandler::MasterDeviceFeatureKey, c.status);
        MasterDeviceHandler::MasterDevicesCsvRemote(c.remote);
        device.id = c.id;
        // The build type goes in as Release and is changed through the reference, so a device that
        // does not qualify is seen as Release being left alone.
        BuildType type = BuildType::Release;
        MasterDeviceHandler::SetBuildEnvironment(type, c.local);
        EXPECT_EQ(type == BuildType::Debug, c.debug) << c.status << " [" << c.local << "] [" << c.remote << "]";
    }
}

// Adds a live overlay with its two labels to the services. Members initialise in order, so the
// developer settings exist before the overlay is created, and root exists before the labels that
// are parented to it.
struct Overlay : Services {
    // Developer settings without files: the defaults, which switch the cheats on.
    Ref<Object> settings = [] {
        auto object = Object::Create("DevSettings");
        object->AddComponent<DevSettings>();
        return object;
    }();
    Ref<Object> root = Object::Create("Overlay");
    Ref<Label> errors = Object::Create("Errors", root)->AddComponent<Label>();
    Ref<Label> clock = Object::Create("Clock", root)->AddComponent<Label>();
    Ref<GameCheatController> overlay;
    Overlay() {
        // The object is inactive while the component is added and its fields are filled, and is
        // switched on last, so activation finds both labels and the cheat switch in place.
        root->SetActive(false);
        overlay = root->AddComponent<GameCheatController>();
        overlay->logErrorText = errors;
        overlay->_dateTime = clock;
        overlay->isKitchenCheatOn = true;
        root->SetActive(true);
    }
    ~Overlay() override {
        // The overlay goes before the settings object it was created under, the reverse of the
        // order of creation.
        DestroyImmediate(root);
        DestroyImmediate(settings);
    }
};

TEST_F(Overlay, ErrorsAssertsAndExceptionsCountWarningsAndPlainLinesDoNot) {
    TellLogListeners("a warning", LogKind::Warning);
    TellLogListeners("a line", LogKind::Plain);
    EXPECT_EQ(overlay->numberOfLogErrors, 0);
    EXPECT_EQ(errors->text, "0") << "every message rewrites the count";
    TellLogListeners("an error", LogKind::Error);
    TellLogListeners("an assert", LogKind::Assert);
    TellLogListeners("an exception", LogKind::Exception);
    EXPECT_EQ(errors->text, "3");
}

TEST_F(Overlay, TheClockRefreshesOnEverySixteenthFrame) {
    overlay->isKitchenCheatOn = true;
    for (int frame = 1; frame <= 32; ++frame) {
        // Emptying the label before each frame makes any text afterwards proof of a refresh in
        // that very frame. Over 32 frames that happens at 16 and 32 and at no other.
        clock->SetText("");
        Engine::RunFrame(1 / 60.0f);
        EXPECT_EQ(!clock->text.empty(), frame % 16 == 0) << "frame " << frame;
    }
}

TEST_F(Overlay, TheTimeSwitchPutsTheClockServiceOnTheDevicesTimeAsOnlineTime) {
    auto provider = std::make_shared<TimerFramework::TimeProvider>();
    provider->isOnline = true;
    // With a delta of three hours the corrected time lies about three hours behind the device's.
    // The check asks for more than 2.9, which leaves room for rounding and the moment between the
    // two calls.
    provider->SystemTimeDelta = TimeSpan::FromHours(3);
    bool online = false;
    auto corrected = provider->UTCNow(online);
    overlay->isDeviceTimeEnabled = true;
    auto device = provider->UTCNow(online);
    EXPECT_TRUE(online);
    EXPECT_GT((device - corrected).TotalHours(), 2.9) << "the device's own time, not the server-corrected one";
    // Going offline while the switch is still on separates the two causes: online now comes back
    // true because of the switch, not the provider's own flag.
    provider->isOnline = false;
    provider->UTCNow(online);
    EXPECT_TRUE(online) << "the device's time counts as online time";
}

TEST_F(Overlay, ASecondOverlayRemovesItself) {
    auto other = Object::Create("Other");
    other->AddComponent<GameCheatController>();
    // The copy is removed by the time one frame has run, and the handle then tests false; the
    // instance still has to be the fixture's overlay.
    Engine::RunFrame(1 / 60.0f);
    EXPECT_EQ(GameCheatController::Instance().TryGet(), overlay.TryGet());
    EXPECT_FALSE(other) << "the copy is destroyed";
}

TEST(DeveloperTools, APlayersRunBuildsNoOverlayAndHidesTheTestLogin) {
    // The test needs a world without developer settings. If an earlier test left them behind, the
    // cheats would be on and the checks below would mean nothing, so it stops here.
    ASSERT_FALSE(DevSettings::IsCheatEnable());
    auto loader = Object::Create("Loader");
    loader->AddComponent<GameCheatLoader>();
    auto login = Object::Create("TestLogin");
    login->AddComponent<TestLoginCheatSystem>();
    Engine::RunFrame(1 / 60.0f);
    EXPECT_FALSE(GameCheatController::Instance());
    EXPECT_FALSE(login->ActiveSelf());
    com::tarvo::qel::devsettings::DevSettingManager::Init();
    EXPECT_FALSE(com::tarvo::qel::devsettings::DevSettingManager::_queueActions) << "no status queue either";
    DestroyImmediate(loader);
    DestroyImmediate(login);
}

// Holds every request until the test answers it, so that the answers can come in any order.
class HeldHttp : public platform::HttpClient {
public:
    // Requests in the order they were sent. Answered entries stay in the list with an empty
    // callback, so the size counts everything sent since the last clear.
    std::vector<std::pair<platform::HttpRequest, platform::HttpCallback>> held;

    platform::HttpRequestId Send(platform::HttpRequest request, platform::HttpCallback onDone) override {
        held.emplace_back(std::move(request), std::move(onDone));
        // The size after adding serves as the id, so the first request gets 1.
        return held.size();
    }
    /// Answers the held request whose address contains `part`.
    void Answer(const std::string& part, int status, const std::string& body) {
        // Entries with an empty callback are skipped, so repeating a call with the same part moves
        // on to the next unanswered match, and reports a test failure if there is none.
        for (auto& [request, done] : held)
            if (request.url.find(part) != std::string::npos && done) {
                platform::HttpResponse response;
                response.status = status;
                // Statuses below 400 count as success: 200 succeeds, while 500 and 503 become
                // protocol errors that still carry their body.
                response.result = status < 400 ? platform::HttpResult::Success : platform::HttpResult::ProtocolError;
                response.body = body;
                // The callback is moved out and its slot emptied before it runs, so a request is
                // answered once. The callback may itself send a request and make the list
                // reallocate; the local copy survives that, and the return below avoids touching
                // the old iterators.
                auto callback = std::move(done);
                done = {};
                callback(response);
                return;
            }
        ADD_FAILURE() << "no request to " << part;
    }
    // Cancelling leaves the request in the list and polling delivers nothing, so callbacks run
    // only from Answer.
    void Cancel(platform::HttpRequestId) override {}
    void Poll() override {}
    size_t PendingCount() const override { return 0; }
    bool WaitForAnswers(std::chrono::milliseconds) override { return true; }
    float Progress(platform::HttpRequestId) const override { return 0; }
    void SetNetworkEnabled(bool) override {}
    bool IsNetworkEnabled() const override { return true; }
};

// Services with held requests and a reachable network, plus a log hook that records messages. The
// token, the compare flag and the wipe flag are static and outlive the fixture, so the destructor
// has to put them back.
struct CloudWipe : ::testing::Test {
    MemoryPreferences prefs;
    TestDevice device;
    SystemClock clock;
    HeldHttp http;
    analytics_testing::ReachableNetwork network;
    std::vector<std::string> logged;
    CloudWipe() {
        GameServiceSet set;
        set.preferences = &prefs;
        set.device = &device;
        set.clock = &clock;
        set.http = &http;
        set.reachability = &network;
        GameServices::Install(set);
        ServiceConfig::ConnectAccessToken = "token";
        ServiceConfig::isCloudDataCompareDone = false;
        // The hook captures the fixture and copies each message, since the view need not stay
        // valid after the call.
        SetLogHook([this](std::string_view message, std::string_view) { logged.emplace_back(message); });
    }
    ~CloudWipe() override {
        // The hook goes first, because a message logged during the remaining steps or later would
        // otherwise reach a fixture that is being destroyed.
        SetLogHook({});
        TestLoginCheatSystem::DeleteCloud(false);
        ServiceConfig::ConnectAccessToken.clear();
        ServiceConfig::isCloudDataCompareDone = false;
        GameServices::Uninstall();
    }
    bool Quitting() {
        // Runs a frame before asking, so a quit that is requested during the update is seen too.
        // Each call therefore moves the engine on by one frame.
        Engine::RunFrame(1 / 60.0f);
        return Engine::QuitRequested();
    }
    bool Logged(const std::string& part) const {
        return std::any_of(logged.begin(), logged.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }
};

// The reset of the player data and the delete of the server's avatar both go out; the run ends only once both have
// answered, in either order, and a failed answer is logged with what the server said.
TEST_F(CloudWipe, QuitsOnceBothTheResetAndTheAvatarDeleteHaveAnswered) {
    // Parts of the two request addresses; Answer uses them to pick a request whatever the order of
    // sending.
    const std::string reset = "update-multiple-data", avatar = "deleteCustomizationData";
    const std::string ok = R"({"success":true,"data":{}})";
    struct Case {
        const char* what;
        std::string first;
        int resetStatus, avatarStatus;
    } cases[] = {
        {"the reset answers first", reset, 200, 200},
        {"the delete answers first", avatar, 200, 200},
        {"the delete fails", avatar, 200, 500},
        {"the reset fails", reset, 503, 200},
    };
    for (const auto& c : cases) {
        // A row ends with the quit requested, yet the next one expects none after its first
        // answer, so every row needs a cleared world, an empty request list and an empty log.
        test_support::ClearWorld();
        http.held.clear();
        logged.clear();
        // Marks the wipe as due, which WipeCloud requires before it sends anything.
        TestLoginCheatSystem::DeleteCloud(true);
        TestLoginCheatSystem::WipeCloud();
        // Both requests are out before either is answered, so the delete does not wait for the
        // reset. Stopping here also protects the index on the next line.
        ASSERT_EQ(http.held.size(), 2u) << c.what;
        EXPECT_EQ(http.held[1].first.method, platform::HttpMethod::Delete) << c.what;
        // Called without an argument it reads the mark: sending the requests has already used it
        // up, before any answer arrives.
        EXPECT_FALSE(TestLoginCheatSystem::DeleteCloud()) << c.what;
        // Both choices are const strings with names, so the reference binds to one of them and not
        // to a temporary.
        const std::string& second = c.first == reset ? avatar : reset;
        auto status = [&](const std::string& which) { return which == reset ? c.resetStatus : c.avatarStatus; };
        // In the row where the delete fails, the avatar request gets 500 with "server down" and
        // the run goes on; the reset then gets 200, the run quits, and only the avatar's failure
        // is in the log.
        http.Answer(c.first, status(c.first), status(c.first) == 200 ? ok : "server down");
        EXPECT_FALSE(Quitting()) << c.what << ": the other request has not answered";
        http.Answer(second, status(second), status(second) == 200 ? ok : "server down");
        EXPECT_TRUE(Quitting()) << c.what;
        // The two texts cannot be mistaken for each other: the avatar's message has "of the
        // avatar" between "wipe" and "failed", so it does not contain the first text.
        EXPECT_EQ(Logged("Cloud wipe failed : "), c.resetStatus != 200) << c.what;
        EXPECT_EQ(Logged("Cloud wipe of the avatar failed : server down"), c.avatarStatus != 200) << c.what;
    }
    // The mark was used up in the last row and is not set again, so this call must send nothing.
    test_support::ClearWorld();
    http.held.clear();
    TestLoginCheatSystem::WipeCloud();
    EXPECT_TRUE(http.held.empty()) << "no wipe is due";
}

TEST(DevStatus, ReportsWaitForThePanelAndThePauseSwitchAlternatesBlueAndAmber) {
    using namespace com::tarvo::qel::devsettings;
    // The queue and the pause switch are static, so the test resets them before it starts and
    // again at the end.
    DevSettingManager::Reset();
    // The queue is created by hand, as a report can only wait if there is one. The report is sent
    // before any panel exists and has to run once the panel is up.
    DevSettingManager::_queueActions = std::make_unique<std::deque<std::function<void()>>>();
    DevSettingManager::OnRemoteConfigStatusChange(DevSettingViewHandler::Blue, "RC");
    auto panel = Object::Create("Panel");
    auto view = panel->AddComponent<DevSettingViewHandler>();
    view->remoteConfigStatusImage = Object::Create("Icon", panel)->AddComponent<Image>();
    view->remoteConfigStatusText = Object::Create("Text", panel)->AddComponent<Label>();
    Engine::RunFrame(1 / 60.0f);
    EXPECT_EQ(view->remoteConfigStatusImage->color, DevSettingViewHandler::Blue) << "the queued report ran";
    // The first press finds blue, pauses and turns the icon amber; the second finds amber and
    // resumes.
    view->LoadRemoteConfigFetchedData();
    EXPECT_TRUE(DevSettingManager::pauseRemoteConfigLazyLoading);
    EXPECT_EQ(view->remoteConfigStatusImage->color, DevSettingViewHandler::Amber);
    view->LoadRemoteConfigFetchedData();
    EXPECT_FALSE(DevSettingManager::pauseRemoteConfigLazyLoading);
    // Green with the pause off shows that the icon's colour decides: a plain flip of the flag
    // would have switched the pause on here.
    view->remoteConfigStatusImage->color = Color{0, 1, 0, 1};
    view->LoadRemoteConfigFetchedData();
    EXPECT_FALSE(DevSettingManager::pauseRemoteConfigLazyLoading) << "from any other colour nothing changes";
    DestroyImmediate(panel);
    DevSettingManager::Reset();
}

using EventPopup = Services;

TEST_F(EventPopup, TheForcedScheduleIsStoredAndLaidOverTheManagersListAtTheNextStart) {
    // The schedule and progression lists are static, so they are emptied here and again at the
    // end.
    EventManager::ResetAll();
    auto object = Object::Create("Popup");
    auto popup = object->AddComponent<FTE_CheatPopup>();
    popup->Set(); // an empty list: nothing to set, nothing stored
    EXPECT_FALSE(prefs.HasKey(FTE_CheatPopup::FTE_CHEAT_DATA_KEY));
    popup->SetLocalData();
    EXPECT_TRUE(EventManager::EventScheduleList.Schedules.empty());
    EventManager::EventScheduleList.Schedules.Add({});
    EventManager::EventScheduleList.Schedules[0].Enabled = true;
    EventManager::EventScheduleList.Schedules[0].EventName = "FoodTruck";
    popup->SetLocalData(); // nothing stored: the list stays as shipped
    EXPECT_TRUE(EventManager::EventScheduleList.Schedules[0].Enabled);
    // The list receives the shared pointer, so the level that Set changes inside the list can be
    // read through this record.
    auto record = MakeShared<Pantrova::EventSystem::DideziviPlayerProgression>();
    record->CurrentLevel = 4;
    EventManager::PlayerProgressionList.Add(record);
    // The toggle is not switched on here, and the schedule that Set stores comes back disabled at
    // the simulated start below.
    popup->Toggle = Object::Create("Toggle", object)->AddComponent<Toggle>();
    popup->Set(); // an empty level field sets level 1
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(record->CurrentLevel, 1);
    // Set to true by hand so that the false read after SetLocalData can only come from the stored
    // schedule. The event name is still there, so an overlaid entry stays recognisable.
    EventManager::EventScheduleList.Schedules[0].Enabled = true; // as shipped, at the next start
    popup->SetLocalData();
    EXPECT_FALSE(EventManager::EventScheduleList.Schedules[0].Enabled);
    EXPECT_EQ(EventManager::EventScheduleList.Schedules[0].EventName, "FoodTruck");
    EventManager::EventScheduleList.Schedules.clear(); // a stored schedule and no list to lay it over
    popup->SetLocalData();
    EXPECT_TRUE(EventManager::EventScheduleList.Schedules.empty());
    DestroyImmediate(object);
    EventManager::ResetAll();
}

TEST(LivesSetter, StepsClampsAndRefusesToShortenANewPeriodToNothing) {
    auto object = Object::Create("Lives");
    auto setter = object->AddComponent<DummyLivesSetter>();
    setter->unlimitedLivesToggleBtn = Object::Create("Toggle", object)->AddComponent<Toggle>();
    setter->unlimitedLivesToggleBtn->SetIsOn(true);
    // Each click adds 30, so twelve clicks from zero give 360.
    for (int i = 0; i < 12; ++i)
        setter->OnTimeUpClicked();
    EXPECT_EQ(setter->selectedTimeValue, 360);
    // The toggle is on while no period is running, which makes this a new one.
    EXPECT_TRUE(setter->IsSettingNewTimer());
    setter->OnTimeValueCleared();
    // Up gives 30; down would give 0, which a new period refuses, so 30 remains.
    setter->OnTimeUpClicked();
    setter->OnTimeDownClicked();
    EXPECT_EQ(setter->selectedTimeValue, 30) << "a new period keeps one step";
    setter->isUnlimitedLivesOn = true; // editing a running period
    // At 30 a click, 6000 clicks from 30 would reach 180030, so stopping at 172800 shows the upper
    // limit for a running period, far above the 360 reached before.
    for (int i = 0; i < 6000; ++i)
        setter->OnTimeUpClicked();
    EXPECT_EQ(setter->selectedTimeValue, 172800);
    setter->unlimitedLivesToggleBtn->SetIsOn(false);
    // A running period with the toggle off counts as a removal.
    EXPECT_TRUE(setter->IsRemovingTimer());
    DestroyImmediate(object);
}

// Builds the level jump form from three text fields, a button and an id label, over a small table
// of three levels. The rows component comes first because the setter is given it as its data.
struct LevelJump : ::testing::Test {
    Ref<Object> root = Object::Create("Jump");
    Ref<LevelJumpCheatManager> rows = root->AddComponent<LevelJumpCheatManager>();
    Ref<DummyCuisineLevelSetter> setter;
    Ref<InputField> world, cuisine, level;
    Ref<Button> set;
    LevelJump() {
        rows->levelCheat = LevelJumpCheatManager::Parse(R"([
            {"world":1,"cuisine":1,"levelnumber":1,"episodenumber":1,"storypoints":0,"starcount":0,"uiappear":"A"},
            {"world":1,"cuisine":1,"levelnumber":2,"episodenumber":1,"storypoints":1,"starcount":1,"uidisappear":" A "},
            {"world":1,"cuisine":2,"levelnumber":1,"episodenumber":2,"storypoints":3,"starcount":2,"uiappear":"A"}])");
        // Switched off while the setter is added and wired, and on again as the last step, so the
        // setter becomes active with its table, fields, button and label assigned.
        root->SetActive(false);
        setter = root->AddComponent<DummyCuisineLevelSetter>();
        setter->_cheatDataList = rows;
        world = Object::Create("World", root)->AddComponent<InputField>();
        cuisine = Object::Create("Cuisine", root)->AddComponent<InputField>();
        level = Object::Create("Level", root)->AddComponent<InputField>();
        set = Object::Create("Set", root)->AddComponent<Button>();
        setter->worldInputField = world;
        setter->cuisineInputField = cuisine;
        setter->levelInputField = level;
        setter->setBtn = set;
        setter->generatedCuisineID = Object::Create("Id", root)->AddComponent<Label>();
        // Each field gets its own listener, with the setter as owner. The text passed in is
        // ignored, because one field's text cannot name a level; the setter works from all three.
        for (const auto& field : {world, cuisine, level})
            field->onValueChanged.listeners.Add(*setter, [s = setter](std::string) { s->OnValueChanged(); });
        root->SetActive(true);
    }
    ~LevelJump() override { DestroyImmediate(root); }
    void Type(const std::string& w, const std::string& c, const std::string& l) {
        world->SetText(w);
        cuisine->SetText(c);
        level->SetText(l);
        // The three assignments pass through mixed states, such as a new world with the old
        // cuisine. The closing call maps the finished combination, whether or not a field reported
        // a change.
        setter->OnValueChanged();
    }
};

TEST_F(LevelJump, SetIsOfferedOnlyWhileTheFieldsNameAMappedLevel) {
    // World and cuisine are padded to two digits and the level to three, so 1, 2, 1 gives
    // W01_C02_L001. Text that yields no number leaves its part blank: 99999999999 does not fit a
    // 32-bit integer, and the id ends in a bare L. The id is written even when the button is not
    // offered.
    struct Case {
        std::string w, c, l;
        bool offered;
        std::string id;
    } cases[] = {
        {"1", "2", "1", true, "W01_C02_L001"},         {"1", "1", "9", false, "W01_C01_L009"}, // no row
        {"2", "4", "7", true, "W02_C04_L007"}, // the last cuisine's levels past the rows
        {"1", "-", "1", false, "W01_C_L001"},  // a lone minus counts as empty
        {"1", "1", "99999999999", false, "W01_C01_L"},
    };
    for (const auto& c : cases) {
        Type(c.w, c.c, c.l);
        EXPECT_EQ(set->interactable, c.offered) << c.w << " " << c.c << " " << c.l;
        EXPECT_EQ(setter->generatedCuisineID->text, c.id);
    }
    // The loop ended on the level that is too large, so a mapped level is typed again before the
    // selection is read. It has no row of its own, yet it still gets an episode, with no story
    // points.
    Type("2", "4", "7");
    EXPECT_EQ(setter->selectedEpisode, 22);
    EXPECT_EQ(setter->selectedStory, 0);
}

TEST_F(LevelJump, AnOverLargeWorldIsMappedOnceThenClampedToTheLimit) {
    // Sets the field directly and not through Type, so the listener alone has to bring the world
    // back from 3 to 2.
    world->SetText("3");
    EXPECT_EQ(world->text, "2");
}

TEST(TimerMockText, HalvesRoundToEvenAndNoTimeLeftSaysSo) {
    auto object = Object::Create("Timer");
    auto mock = object->AddComponent<Prototypes::TimerMock>();
    mock->timerText = object->AddComponent<Label>();
    struct Case {
        float seconds;
        // 2.5 and 3.5 are exact in binary and so are true halves: they go to the even neighbours 2
        // and 4, where rounding halves up would give 3 and 4. Zero does not print "Timer:0" but
        // the expiry text.
        const char* text;
    } cases[] = {{2.5f, "Timer:2"}, {3.5f, "Timer:4"}, {7.2f, "Timer:7"}, {0, "Level Time Expired"}};
    for (const auto& c : cases) {
        mock->EnableTimer(c.seconds);
        EXPECT_EQ(mock->timerText->text, c.text);
    }
    DestroyImmediate(object);
}

// Records the events the harness fires through a matcher on the event bus, with a prepared game
// state installed beneath it.
TEST(AchievementHarness, KeyFiveFiresCompleteLevelWithTheCuisine) {
    AnalyticsGameState::Install(std::make_shared<analytics_testing::TestState>());
    auto bus = Object::Create("Bus");
    bus->AddComponent<GameEventsManager>();
    std::vector<GameEventParams> fired;
    // The matcher holds a reference to the local list, so it is taken out again before the test
    // returns.
    GameEventsManager::SetMatchers([&](GameEventParams& p) { fired.push_back(p); }, {});
    auto object = Object::Create("Harness");
    auto harness = object->AddComponent<AchievementSystem::TestAch>();
    harness->cuisineID = "W01_C01";
    // One frame runs before the key goes down, so the harness is already being updated and the
    // press is new in the following frame.
    Engine::RunFrame(1 / 60.0f);
    Input::PressKey(Key::Alpha5);
    Engine::RunFrame(1 / 60.0f);
    Input::ReleaseKey(Key::Alpha5);
    // Exactly one event for one press. The assertion also has to stop the test on an empty list,
    // because the lines below index into it.
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(*fired[0].Find("EventType"), "CompleteLevel");
    // The cuisine travels under the key for the powerup's name, so a matcher looking for it must
    // read that key.
    EXPECT_EQ(*fired[0].Find("PowerupUsedName"), "W01_C01");
    GameEventsManager::SetMatchers({}, {});
    AnalyticsGameState::Install({});
    DestroyImmediate(object);
    DestroyImmediate(bus);
}

// The spread is random, so twelve fixed seeds cover different draws and any failure can be
// repeated with the seed it prints.
TEST(WheelSimulation, ASpreadPastTheWheelAimsASegmentFurtherAndStillStops) {
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        Random::Seed(seed);
        auto wheel = Object::Create("Wheel");
        // Just past a boundary: a positive spread lands beyond the wheel.
        wheel->transform().SetRotation(72.5f);
        auto body = wheel->AddComponent<Rigidbody2D>();
        // Without gravity the motion comes from the starting speed and the controller.
        body->gravityScale = 0;
        auto controller = wheel->AddComponent<WheelSimulationController>();
        controller->wheelRigidbody = body;
        controller->baseWheelHingeJoint = wheel->AddComponent<HingeJoint2D>();
        controller->wheelTrans = wheel;
        controller->targetRotationDelta = 4;
        controller->finalStopSpeed = -150;
        // The wheel is already turning in the negative direction and the final stage is switched
        // on directly, so the test begins at the braking and skips the earlier spin.
        body->angularVelocity = -100;
        controller->ifFinalStage = true;
        int frames = 0;
        // A static body is the sign that the wheel has stopped. The limit of 1200 frames, 20
        // seconds at 60 a second, turns a wheel that never stops into a failure and not an endless
        // loop.
        for (; frames < 1200 && body->bodyType != RigidbodyType2D::Static; ++frames)
            Engine::RunFrame(1 / 60.0f);
        // The speed is negative, so a positive acceleration is what slows the wheel down; zero or
        // less would never bring it to rest.
        EXPECT_GT(controller->angAcc, 0) << "seed " << seed;
        // Angles fall as the wheel turns, so a target still ahead of it must lie below the
        // starting 72.5 degrees. A target above that would be behind the wheel.
        EXPECT_LT(static_cast<float>(controller->targetRotation), 72.5f) << "seed " << seed;
        EXPECT_EQ(body->bodyType, RigidbodyType2D::Static) << "seed " << seed << " never stopped";
        DestroyImmediate(wheel);
    }
}

} // namespace
