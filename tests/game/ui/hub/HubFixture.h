/*
 * Sets up the game flow around the hub for the tests in this folder. The constructor fills the
 * remote data first, then adds screens and popups, then the flow and the timers, and last the hub
 * controller. Tests then set lives, show the hub and read the current screen. The bare hub can be
 * exchanged for the one from the game's content.
 */
#pragma once
#include "base/Text.h"
#include "engine/assets/SceneLoader.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/timers/TimerManager.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/persistence/lives/LifeManager.h"
#include "game/core/persistence/lives/UnlimitedLifeManager.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"
#include "game/ui/hub/ResturantScreenController.h"
#include "platform/prefs/Preferences.h"

namespace hub_testing {

using namespace framework_testing;
using UI::VxScreenFlow;

/// The game's flow with the hub, the power-up and level goals screens, the low-life popup and the life managers.
class HubTest : public FrameworkTest {
protected:
    HubTest() {
        remote->lifeData->maximumLives.lifeValue = 5;
        remote->lifeData->lifeRespawnTimer.time = 1800;
        remote->lifeData->sinkAmount.currencyAmount = 12;
        // An event with its own, smaller life limit, so tests can tell event lives from the
        // player's own.
        GameRemoteData::REventLifeData carnival;
        carnival.eventID = "Carnival";
        carnival.eventlifeData.maximumLives.lifeValue = 3;
        carnival.eventlifeData.lifeRespawnTimer.time = 600;
        remote->eventLifeListData->eventLifeDataList.Add(carnival);
        // These are 1-based level numbers: a test that sets the 0-based level 1 plays level 2 and
        // skips the power-ups.
        remote->globalGameData->screenSkipData.powerUpSkipList = {1, 2};

        for (auto name : {"LoginScreen", "ResturantScreen", "PowerupSelectScreen", "LevelGoalsScreen"})
            AddScreen(name);
        AddPopup("lowLifePopup", 50);
        popups->_globalPopups = popups->ObjectRef()->AddComponent<GlobalPopupController>();
        vx = Object::Create("GameFlow")->AddComponent<VxScreenFlow>();
        popups->_screenFlow = vx;

        auto timerObject = Object::Create("Timers");
        timers = timerObject->AddComponent<TimerFramework::TimerManager>();
        // The life managers share the timer manager's object, so a test can reach them with
        // GetComponent on timers.
        timerObject->AddComponent<LifeManager>();
        unlimited = timerObject->AddComponent<UnlimitedLifeManager>();
        // The remote limits above must be in place before the timers are told that the data has
        // arrived and the project is ready.
        timers->OnRemoteDataFetch(false);
        timers->ProjectInitDone();

        hubScreen = linker->GetUIScreenDetails("ResturantScreen")->_screenUI->ObjectRef();
        hub = hubScreen->AddComponent<ResturantScreenController>();
        gems = Object::Create("Gems", hubScreen)->AddComponent<Label>();
        hub->gemText = gems;
        Frames(1);
    }
    // CurrentEvent is static and would carry an event over into the next test.
    ~HubTest() override { EventManager::CurrentEvent.clear(); }

    // Lives can only be added here, so the target is reached by a difference: going from 5 to 3
    // adds -2. With an event name, that event's count changes and the player's own stays.
    void SetLives(int lives, const std::string& event = "") {
        auto& economy = *facade->economy;
        int now = event.empty() ? economy.GetLife() : economy.GetEventLife(event);
        economy.AddLife(lives - now, event);
    }
    /// Builds the hub from its template in the game's content in place of the bare one; popups then come from
    /// the game's content too.
    Ref<Object> UseContentHub() {
        const std::string source = std::string(PANTROVA_SOURCE_DIR) + "/content";
        // The folders must be set before the template is instantiated, since it is looked up
        // there.
        SceneLoader::SetContentFolder(source);
        AnimationAssets::SetContentFolder(source);
        auto built = SceneLoader::Instantiate("ui/screens/ResturantScreen", linker->_uiParent);
        // The linker's entry is replaced so that the flow shows the built screen. hubScreen and
        // gems still point to the bare hub, so tests that use this work with the returned object.
        linker->GetUIScreenDetails("ResturantScreen")->_screenUI = built->GetComponent<ScreenUI>();
        hub = built->GetComponent<ResturantScreenController>();
        return built;
    }
    // Gives "none" before a first screen is shown, so a comparison fails with a readable text.
    std::string Current() const { return vx->currentScreen() ? vx->currentScreen()->screenName : "none"; }
    // The switch needs a few frames to settle. Tests that measure time from the hub's arrival must
    // count these three, 0.15 s in all.
    void ShowHub() {
        vx->SwitchToScreen(vx->resturantScreen);
        Frames(3);
    }

    Ref<VxScreenFlow> vx;
    Ref<TimerFramework::TimerManager> timers;
    Ref<UnlimitedLifeManager> unlimited;
    Ref<Object> hubScreen;
    Ref<ResturantScreenController> hub;
    Ref<Label> gems;
};

} // namespace hub_testing
