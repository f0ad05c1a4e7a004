/*
 * Turns key presses and scene operations into canned gameplay events, so that achievements and
 * challenges can be exercised without playing. Each event method lists its key and value pairs and
 * hands them to one helper, which packs them and passes them to the events manager. Some values
 * come from the component's authored fields, others are fixed or read from the current game link.
 * The remaining keys check a level unlock, log the game variables, clear them or reset the
 * achievements.
 */
#include "game/devtools/harness/TestAch.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "game/core/foundation/diagnostics/Debug2.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/meta/challenges/GameVarManager.h"
#include "game/ui/framework/links/GameLink.h"

namespace AchievementSystem {

REGISTER(TestAch)

namespace {
// All values travel as text, so numbers are written as strings or converted by the caller. Without
// an events manager the event is dropped silently.
void Fire(std::initializer_list<std::pair<const char*, std::string>> pairs) {
    GameEventParams params;
    for (const auto& [key, value] : pairs)
        params.Set(key, value);
    if (auto events = GameEventsManager::instance()) events->FireEvent(params);
}

// Without a game link this gives an empty string, and the event is still fired with an empty
// CuisineID.
std::string CurrentCuisine() {
    auto* link = GameLink::instance.TryGet();
    return link ? link->GetCurrentCuisineID() : std::string();
}
} // namespace

void TestAch::Start() {
    // Update does not use this reference: its reset key asks for the current instance at the
    // moment of the press.
    acsm = AchievementSystemManager::instance;
}

void TestAch::FireEventUseCombobar() {
    Fire({{"EventType", "UseCombobar"}, {"CombobarTier", "CombobarTierOne"}});
}

void TestAch::FireEventFillCombobar() {
    Fire({{"EventType", "FillCombobar"}, {"CombobarTier", "CombobarTierOne"}});
}

void TestAch::FireEventCollectPatience() {
    Fire({{"EventType", "CollectPatience"}, {"EventCount", "10"}});
}

void TestAch::FireEventCompleteLevel() {
    Fire({{"EventType", "CompleteLevel"}, {"PowerupUsedName", cuisineID}});
}

// Time, cuisine and completed level come from the authored fields, so a scene can vary them
// without a rebuild. The other pairs are fixed.
void TestAch::FireEventServe() {
    Fire({{"EventType", "Serve"},
          {"EventCount", "1"},
          {"FoodName", "BerryBlast"},
          {"FoodType", "MainDish"},
          {"CustType", "CustomerVIP"},
          {"CustPatience", "10"},
          {"CustPatienceStatus", "CustomerFullPatience"},
          {"GameTimeCount", ToText(gameTime)},
          {"CuisineID", cuisineID},
          {"LevelCompleted", levelCompleted}});
}

// Unlike the serve event, the cuisine here is the one the game link reports, and the authored
// cuisineID is ignored.
void TestAch::FireEventUpgrade() {
    Fire({{"EventType", "Upgrade"},
          {"EventCount", "1"},
          {"UpgradeID", "TrianglePizza "},
          {"UpgradeType", "Interior"},
          {"CuisineID", CurrentCuisine()},
          {"IsFirstUpgrade", "False"},
          {"IsAllKitchenUpgraded", "False"},
          {"IsAllInteriorUpgraded", "False"},
          {"IsAllDecorUpgraded", "False"},
          {"IsAllUpgraded", "False"},
          {"IsAnyInteriorUpgraded", "False"},
          {"ItemLevel", "3"}});
}

// No key in Update fires this event; it is reached as an operation, and so are the burn event and
// PlayGame.
void TestAch::FireEventReach() {
    Fire({{"EventType", "Reach"},
          {"EventCount", "1"},
          {"IsLeaderboardTop", "true"},
          {"Leaderboard", "Leaderboard"},
          {"FameLevel", "Leaderboard"},
          {"CuisineID", CurrentCuisine()}});
}

void TestAch::FireEventBurn() {
    Fire({{"EventType", "Burn"},
          {"EventCount", "10"},
          {"FoodName", "Cheese"},
          {"FoodType", "Any"},
          {"CuisineID", "W01_C01"}});
}

void TestAch::CheckDC() {
    if (auto vars = GameVarManager::instance()) QelDebug::Log(vars->ToString());
}

// Imitates the result of a won game by raising two counters directly, without firing an event.
// Save comes after both additions, so one call covers the two.
void TestAch::PlayGame() {
    auto vars = GameVarManager::instance();
    if (!vars) return;
    vars->AddToVar("gameWin", 1);
    vars->AddToVar("patience", 3);
    vars->Save();
}

// The tests are independent rather than chained, so several keys pressed in the same frame all
// take effect, in the order written here.
void TestAch::Update() {
    if (Input::GetKeyDown(Key::Alpha1)) {
        auto* provider = DataProvider::instance.TryGet();
        // A missing data provider prints False, just like a locked level, so False alone does not
        // prove that the level is locked.
        Debug2::LogColOrange(provider && provider->CheckUnlockWithLevelID(levelID) ? "True" : "False");
    }
    if (Input::GetKeyDown(Key::Alpha2)) FireEventUseCombobar();
    if (Input::GetKeyDown(Key::Alpha3)) FireEventFillCombobar();
    if (Input::GetKeyDown(Key::Alpha4)) FireEventCollectPatience();
    if (Input::GetKeyDown(Key::Alpha5)) FireEventCompleteLevel();
    if (Input::GetKeyDown(Key::A)) FireEventServe();
    if (Input::GetKeyDown(Key::S)) CheckDC();
    if (Input::GetKeyDown(Key::Z))
        if (auto vars = GameVarManager::instance()) vars->ClearAllVars();
    // This resets achievements only. The game variables have their own key above, so a full
    // restart of a test needs both.
    if (Input::GetKeyDown(Key::C))
        if (auto achievements = AchievementSystemManager::instance) achievements->ResetAll();
    // Q, U, I, O and L are read and do nothing.
    for (Key idle : {Key::Q, Key::U, Key::I, Key::O, Key::L})
        (void)Input::GetKeyDown(idle);
    if (Input::GetKeyDown(Key::LeftAlt)) {
        FireEventUpgrade();
        QelDebug::Log("Test Key Upgrade");
    }
}

} // namespace AchievementSystem
