#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/core/remote/records/RAdRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/kitchen/level/LevelData.h"
#include "game/kitchen/level/LevelDataHandler.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/popups/WarningPopupController.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

/// The game's flow with the screens around a level, a kitchen with its level rules and the game link, and a player
/// with gems. The level's result records are the player facade's, as the game link reads them.
class LevelScreensTest : public framework_testing::FrameworkTest {
protected:
    LevelScreensTest() {
        for (auto name : {"LoginScreen", "KitchenScreen", "LevelFailedScreen", "PowerupSelectScreen", "ResturantScreen",
                          "LevelGoalsScreen"})
            AddScreen(name);
        vx = Object::Create("GameFlow")->AddComponent<UI::VxScreenFlow>();
        popups->_screenFlow = vx;
        kitchen = Object::Create("Kitchen");
        manager = kitchen->AddComponent<GameManager>();
        rules = kitchen->AddComponent<LevelDataHandler>();
        manager->levelDataHandler = rules;
        rules->currentLoadedLevel = MakeShared<LevelData>();
        kitchen->AddComponent<GameLink>();
        auto levels = MakeShared<GameRemoteData::RLevelData>();
        levels->mainGoalFailData.attemptData = {Offer(30, 15, 3), Offer(60, 25, 4)};
        levels->subGoalFailData.attemptData = {Offer(20, 90, 9), Offer(40, 95, 9)};
        remote->levelData = levels;
        remote->videoAdVisibility = MakeShared<GameRemoteData::RVideoAdVisibility>();
        Frames(2);
    }
    ~LevelScreensTest() override {
        DestroyImmediate(kitchen);
        GameManager::instance = {};
    }

    static GameRemoteData::AttemptCount Offer(int cost, int extraTime, int extraCustomers) {
        GameRemoteData::AttemptCount offer;
        offer.retryCost = cost;
        offer.graceLevelData = {extraCustomers, extraTime};
        return offer;
    }

    /// The fail record of a lost level: its main goal's target and reached count, and the run's fail counts.
    void Lose(GOALTYPE goal, int required, int reached, int mainGoalFails, int subGoalFails) {
        auto& data = facade->levelNotCompletedData;
        data.goalType = goal;
        data.goalRequiredCount = required;
        data.goalFinalCount = reached;
        data.mainGoalAttemptCount = mainGoalFails;
        data.subGoalAttemptCount = subGoalFails;
    }
    /// A screen component on a new inactive object, with the result rows' layouts and the warning when it has them.
    template <class T>
    Ref<T> NewScreen(const std::string& name, Ref<Object>& object) {
        object = Object::Create(name);
        object->SetActive(false);
        auto screen = object->AddComponent<T>();
        if constexpr (requires { screen->threeGO; }) {
            screen->oneGO = Object::Create("One", object);
            screen->twoGO = Object::Create("Two", object);
            screen->threeGO = Object::Create("Three", object);
        }
        if constexpr (requires { screen->warningPopup; }) {
            auto warning = Object::Create("Warning", object);
            if constexpr (std::is_same_v<decltype(screen->warningPopup), Ref<Object>>)
                screen->warningPopup = warning;
            else
                screen->warningPopup = warning->AddComponent<com::tarvo::qel::ui::WarningPopupController>();
        }
        return screen;
    }

    int Gems() const { return facade->economy->GetGems(); }
    void SetGems(int gems) { facade->economy->AddGems(gems - Gems()); }
    std::string Current() const { return vx->currentScreen() ? vx->currentScreen()->screenName : "none"; }

    /// A label under `parent`, for a screen's reference.
    static Ref<Label> NewLabel(const Ref<Object>& parent, const std::string& name) {
        return Object::Create(name, parent)->AddComponent<Label>();
    }
    static Ref<Image> NewImage(const Ref<Object>& parent, const std::string& name) {
        return Object::Create(name, parent)->AddComponent<Image>();
    }

    Ref<UI::VxScreenFlow> vx;
    Ref<Object> kitchen;
    Ref<GameManager> manager;
    Ref<LevelDataHandler> rules;
};
