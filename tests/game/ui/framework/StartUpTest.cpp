/*
 * Takes ProjectInitialization from its first frame to completed start-up and checks what hangs on
 * it: the listeners, the remote settings and the single instance. Each test adds its components to
 * fresh objects and steps the frames by hand, because the work is spread over frames. Readiness
 * travels through static flags, which count once a process reports to the sequencer. The community
 * popup is checked apart from that, with its progress read back from the player's preferences.
 */
#include "engine/scene/Scene.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/records/PlayerData.h"
#include "game/core/remote/config/RemoteConfigController.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/popups/PopupLink.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"

namespace {
class StartUpTest : public player_state_testing::PlayerStateTest {};
} // namespace

TEST_F(StartUpTest, TheSecondReadyProcessCompletesStartUpAndALaterReportRunsTheListenersAgain) {
    Launch();
    auto init = Object::Create("Init")->AddComponent<ProjectInitialization>();
    int told = 0;
    // Kept in a variable because the same delegate has to be handed over again to unregister it.
    Delegate<> listener([&] { ++told; });
    init->RegisterAllInitDoneCallback(listener);
    Engine::RunFrame(0.01f);
    init->OnDependentProcessComplete();
    EXPECT_FALSE(init->AllInitializationDone); // the remote settings are not ready yet
    RemoteConfigController::pIsReadyToUse = true;
    init->OnDependentProcessComplete();
    EXPECT_FALSE(init->AllInitializationDone); // nor the cloud save
    com::tarvo::qel::server::core::CloudSaveController::IsReadyToUse = true;
    init->OnDependentProcessComplete();
    EXPECT_TRUE(init->AllInitializationDone);
    EXPECT_EQ(init->currentFeatureInit, FeatureNames::REMOTESTORAGE_INIT_START);
    EXPECT_TRUE(UI::SceneSwitch::ifFirstTime); // a fresh player has no name
    // The name arrives after completion, so the flag staying true shows that a later report does
    // not work it out anew.
    facade->GetPlayerData()->playerName = "Mira";
    init->OnDependentProcessComplete();
    EXPECT_EQ(told, 2);
    EXPECT_TRUE(UI::SceneSwitch::ifFirstTime);
    init->UnRegisterAllInitDoneCallback(listener);
    init->OnDependentProcessComplete();
    EXPECT_EQ(told, 2);
}

TEST_F(StartUpTest, TheRemoteSettingsStartOnceTheFirstSceneHasBeenDrawn) {
    Launch();
    SceneManager::RegisterScene("StartUpFirst", [](SceneBuilder& scene) { scene.CreateRoot("Picture"); });
    auto holder = Object::Create("Third");
    auto third = holder->AddComponent<ThirdPartyController>();
    auto controller = holder->AddComponent<RemoteConfigController>();
    third->_remoteConfigManager = controller;
    SceneManager::LoadScene("StartUpFirst", LoadSceneMode::Additive);
    auto init = Object::Create("Init")->AddComponent<ProjectInitialization>();
    init->firstScene = "StartUpFirst";
    Engine::RunFrame(0.01f); // the scene is built
    Engine::RunFrame(0.01f); // and loaded as this frame ends; its picture is drawn before the next one
    ASSERT_TRUE(SceneManager::SceneByName("StartUpFirst").IsLoaded());
    // In this third frame the settings still wait; the fourth installs them.
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(controller->InstalledData()) << "nothing started before the scene was on screen";
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(controller->InstalledData()) << "the built-in remote settings are installed";
}

TEST_F(StartUpTest, ASecondSequencerLeavesTheFirst) {
    auto first = Object::Create("Init")->AddComponent<ProjectInitialization>();
    auto second = Object::Create("Again")->AddComponent<ProjectInitialization>();
    Engine::RunFrame(0.01f);
    // The static instance stays with the first component, and the reference to the second is empty
    // after one frame.
    EXPECT_EQ(ProjectInitialization::instance, first);
    EXPECT_FALSE(second);
}

TEST_F(StartUpTest, EachListedLevelShowsTheCommunityPopupOnceInOrder) {
    remote->communityPopupData = MakeShared<GameRemoteData::RCommunityData>();
    Launch();
    auto link = Object::Create("Link")->AddComponent<PopupLink>();
    auto current = facade->GetCurrentLevelID();
    // Asking has an effect: a yes moves the stored index on. Entry 0 is the current level, so the
    // first ask while visible says yes and stores 1; entry 1 is another level, so the next ask
    // says no. The refusal while invisible must leave the index alone, or the current level would
    // be skipped.
    remote->communityPopupData->levelsIDsToShow = {current, "w09_c09_l99"};
    EXPECT_FALSE(link->CanShowCommunityPopup()); // not visible
    remote->communityPopupData->visibility = true;
    EXPECT_TRUE(link->CanShowCommunityPopup());
    EXPECT_FALSE(link->CanShowCommunityPopup()); // the next listed level is due now
    EXPECT_EQ(facade->GetPlayer_PrefNew("COMMUNITY_POPUP_NEXT_APPEAR_INDEX"), 1);
}
