/*
 * Checks the rules that decide when a tutorial trigger fires, from a single condition up to the
 * manager that saves the result. A condition is evaluated against a context holding the screen,
 * popup and customer numbers, and a rule passes when its conditions hold and it has not been used
 * up. The manager runs its rules when the context changes, tells its listeners the id of a rule
 * that fires and stores the fired state in the UI save data. The early tests build rules and
 * contexts by hand. The later ones put rules in the remote data and compare the ids fired, in
 * order.
 */
#include "base/Json.h"
#include "engine/core/Engine.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/meta/challenges/GameEventsManager.h"
#include "game/tutorials/triggers/TriggerData.h"
#include "game/tutorials/triggers/TriggerManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Trigger;
using TriggerRule = ::Trigger::Trigger;

TEST(TriggerRecords, AbsentKeysReadAsTheRulesDefaults) {
    TriggerList list;
    // The overlay writes just the keys present in the text, so what is read below are the defaults
    // of the record itself.
    FromJsonOverlay(list, R"({"triggers":[{"triggerID":"a","conditions":[{"conditionType":1}]}]})");
    const auto& c = list.triggers[0].conditions[0];
    EXPECT_EQ(c.screenIn, Screens::Any);
    EXPECT_EQ(c.screenOut, Screens::Any);
    EXPECT_EQ(c.popupIn, Popups::Any);
    EXPECT_EQ(c.customerNumber, -1);
    EXPECT_EQ(c.customerExitNumber, -1);
    EXPECT_EQ(c.customerPatienceLevel, -1);
    EXPECT_EQ(c.leaderboardTier, -1);
    EXPECT_EQ(c.customerType, CustomerType::ANY);
    // An omitted screen holds on every screen, also before the first change.
    EXPECT_TRUE(list.triggers[0].Check(nullptr, TriggerData{}));
}

TEST(TriggerConditions, EachKindHoldsAsItsRuleSays) {
    TriggerData context;
    // The context the table is read against: now in Resturant, come from Kitchen, customer 2
    // arriving, of type VIP.
    context.ScreenIn(Screens::Resturant);
    context.ScreenOut(Screens::Kitchen);
    context.CustomerStartNumber(2);
    context.CustomerTypeVal(CustomerType::VIP);
    auto condition = [](ConditionType type) {
        Condition c;
        c.conditionType = type;
        return c;
    };
    struct Case {
        const char* what;
        Condition condition;
        bool holds;
    };
    // The copies are taken before any field is set, so both start as a plain condition of their
    // kind and differ in one value.
    Condition screenIn = condition(ConditionType::ScreenIn), otherScreen = screenIn,
              popupAny = condition(ConditionType::PopupIn);
    screenIn.screenIn = Screens::Resturant;
    otherScreen.screenIn = Screens::World;
    Condition screenOut = condition(ConditionType::ScreenOut);
    screenOut.screenOut = Screens::Kitchen;
    Condition arrival = condition(ConditionType::CustomerArrival), otherArrival = arrival;
    arrival.customerNumber = 2;
    otherArrival.customerNumber = 3;
    Condition anyType = condition(ConditionType::CustomerType), vip = anyType;
    vip.customerType = CustomerType::VIP;
    // The variable is left at its default, so there is nothing to compare and the target of 42
    // plays no part.
    Condition variableNone = condition(ConditionType::VariableComparison);
    variableNone.comparisonCondition = ComparisonCondition::Equal;
    variableNone.targetValue = 42;
    Condition levelAll = condition(ConditionType::VariableComparison);
    levelAll.triggerVariable = TriggerVariable::LevelNumber;
    levelAll.comparisonCondition = ComparisonCondition::All;
    // The target stays at its default of 0. Frequency asks for a multiple of the target, so 0
    // needs an answer of its own, which is no; with a target of 1 any level number fits.
    Condition frequencyZero = levelAll;
    frequencyZero.comparisonCondition = ComparisonCondition::Frequency;
    Condition frequencyOne = frequencyZero;
    frequencyOne.targetValue = 1;
    Condition special = condition(ConditionType::SpecialTriggerEvent);
    special.specialTriggerEvent = SpecialTriggerEvent::UpgradeVFXComplete;
    Condition unknown;
    // A number outside the known kinds, as data could contain, must evaluate to false rather than
    // count as met.
    unknown.conditionType = static_cast<ConditionType>(99);
    for (const auto& c : std::vector<Case>{
             {"screen in", screenIn, true},
             {"another screen in", otherScreen, false},
             {"screen out", screenOut, true},
             {"popup Any is no wildcard", popupAny, false},
             {"arrival of that customer", arrival, true},
             {"arrival of another", otherArrival, false},
             {"type ANY is no wildcard", anyType, false},
             {"type VIP", vip, true},
             {"no variable holds whatever the comparison", variableNone, true},
             {"comparison All never holds", levelAll, false},
             {"frequency 0 never holds", frequencyZero, false},
             {"every level is a multiple of 1", frequencyOne, true},
             {"no special event is raised", special, false},
             {"an unknown kind", unknown, false},
         })
        EXPECT_EQ(c.condition.Evaluate(context), c.holds) << c.what;
}

TEST(TriggerRule, DirectOnlyAndFiredRulesDoNotPass) {
    TriggerData context;
    TriggerRule direct;
    direct.conditions.Add(Condition{});
    direct.conditions[0].conditionType = ConditionType::DirectTrigger;
    EXPECT_FALSE(direct.Check(nullptr, context));
    // The direct condition blocks a rule when it stands alone. Next to a second condition, here a
    // default one that holds, it no longer does.
    direct.conditions.Add(Condition{});
    EXPECT_TRUE(direct.Check(nullptr, context));

    // This rule has no conditions, so the fired flag alone decides: it blocks the rule until
    // ifCanTriggerAgain lifts it.
    TriggerRule fired;
    fired.ifTriggered = true;
    EXPECT_FALSE(fired.Check(nullptr, context));
    fired.ifCanTriggerAgain = true;
    EXPECT_TRUE(fired.Check(nullptr, context));
}

TEST(TriggerRule, PassesOnlyWhenEveryConditionHoldsWhateverItsKind) {
    // Outside a live event: the conditions that ask the game (the event here) and those that read the context are
    // looked at apart, and a rule needs them all.
    TriggerData context;
    context.CustomerExitNumber(1);
    auto condition = [](ConditionType type, int exit = -1) {
        Condition c;
        c.conditionType = type;
        c.customerExitNumber = exit;
        return c;
    };
    // No live event is running, so the outside condition holds and the inside one fails. The
    // context has customer 1 leaving, so exit holds and otherExit fails.
    Condition outside = condition(ConditionType::NotInsideEvent), inside = condition(ConditionType::InsideEvent);
    Condition exit = condition(ConditionType::CustomerExit, 1), otherExit = condition(ConditionType::CustomerExit, 2);
    struct Case {
        const char* what;
        std::vector<Condition> conditions;
        bool passes;
    };
    // The failing condition is placed first, last and in the middle, so a check that stops at the
    // first success or skips one of the two groups would be caught.
    for (const auto& c : std::vector<Case>{
             {"all hold", {outside, exit}, true},
             {"the game's fails first", {inside, exit}, false},
             {"the game's fails last", {exit, inside}, false},
             {"the context's fails after the game's", {outside, otherExit}, false},
             {"the context's fails between holding ones", {exit, outside, otherExit, exit}, false},
         }) {
        TriggerRule rule;
        for (const auto& each : c.conditions)
            rule.conditions.Add(each);
        EXPECT_EQ(rule.Check(nullptr, context), c.passes) << c.what;
    }
}

TEST(TriggerData, PatienceLevelsStayAtTheirCustomersIndex) {
    TriggerData context;
    // Setting customer 5 first leaves a gap below it: customers 0 to 4 have no level yet and read
    // as -1. The call also makes 5 the current customer.
    context.SetCustomerPatienceLevel(5, 3);
    EXPECT_EQ(context.GetCustomerPatienceLevel(5), 3);
    EXPECT_EQ(context.GetCustomerPatienceLevel(0), -1);
    EXPECT_EQ(context.CurrentCustomerNumber(), 5);
    // Filling in customer 1 afterwards must not shift the level stored for customer 5.
    context.SetCustomerPatienceLevel(1, 4);
    EXPECT_EQ(context.GetCustomerPatienceLevel(1), 4);
    EXPECT_EQ(context.GetCustomerPatienceLevel(5), 3);
    Condition patience;
    patience.conditionType = ConditionType::CustomerPatience;
    patience.customerPatienceLevel = 3;
    // The patience condition looks at the current customer, so 5 is chosen again before level 3
    // can match.
    context.CurrentCustomerNumber(5);
    EXPECT_TRUE(patience.Evaluate(context));
    context.ResetTriggerData();
    EXPECT_EQ(context.GetCustomerPatienceLevel(5), -1);
    EXPECT_EQ(context.CustomerStartNumber(), -1);
}

TEST(TriggerMigration, PositionsPastTheListAndDuplicatesAreSkipped) {
    List<TriggerRule> list;
    // Position 0 gives "a" true and position 1 gives "b" false. Position 2 repeats "a" with false
    // and is skipped, so the first value stands. Positions 3 and 4 have no rule, so their true
    // values are dropped.
    for (const char* id : {"a", "b", "a"}) {
        TriggerRule t;
        t.triggerID = id;
        list.Add(t);
    }
    std::vector<bool> legacy{true, false, false, true, true};
    Dict<std::string, bool> states{{"stale", true}};
    EXPECT_TRUE(TriggerManager::MigrateLegacyStates(legacy, list, states));
    EXPECT_TRUE(legacy.empty());
    // Two entries remain, so the old "stale" key was removed rather than merged.
    EXPECT_EQ(states.Count(), 2);
    EXPECT_TRUE(states["a"]);
    EXPECT_FALSE(states["b"]);
}

class TriggerManagerTest : public player_state_testing::PlayerStateTest {
protected:
    TriggerManagerTest() {
        Launch();
        managerObject = Object::Create("TriggerManager");
        manager = managerObject->AddComponent<TriggerManager>();
        // Without this flag the manager fires nothing, so it is set here for the tests that are
        // not about the fetch.
        manager->isRemoteFetched = true;
        // The id is recorded before onFire runs, so the list keeps the firing order even if the
        // hook calls back into the manager.
        manager->onTriggerFired.Add(*managerObject, [this](const std::string& id, const std::string&, float) {
            fired.push_back(id);
            if (onFire) onFire(id);
        });
    }
    ~TriggerManagerTest() override { DestroyImmediate(managerObject); }

    // Rules are appended to the remote list, and the order of these calls is the order in which
    // the tests expect them to fire.
    TriggerRule& Rule(const std::string& id, std::initializer_list<Condition> conditions, std::string group = "",
                      bool again = false) {
        TriggerRule t;
        t.triggerID = id;
        t.groupID = std::move(group);
        t.ifCanTriggerAgain = again;
        for (const auto& c : conditions)
            t.conditions.Add(c);
        remote->globalGameData->FTUETriggerJson.triggers.Add(t);
        return remote->globalGameData->FTUETriggerJson.triggers.back();
    }
    static Condition On(Screens screen) {
        Condition c;
        c.conditionType = ConditionType::ScreenIn;
        c.screenIn = screen;
        return c;
    }
    // Reads the save data rather than asking the manager, so it shows what was really stored. An
    // id that is not there counts as not fired.
    bool SavedFired(const std::string& id) {
        auto states = facade->uiSaveDataHandler->GetUiSaveData()->tutStatusDictionary.Get();
        auto found = states.Find(id);
        return found && *found;
    }

    Ref<Object> managerObject;
    Ref<TriggerManager> manager;
    std::vector<std::string> fired;
    std::function<void(const std::string&)> onFire;
};

// "hub" fires and its group mate is marked as fired without being announced. "offer" may repeat,
// so it fires again on the second change, even though the screen is the same.
TEST_F(TriggerManagerTest, ARuleFiresOnceAndItsGroupWithIt) {
    Rule("hub", {On(Screens::Resturant)}, "g");
    Rule("hubToo", {On(Screens::Resturant)}, "g");
    Rule("offer", {On(Screens::Resturant)}, "", true);
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"hub", "offer"}));
    EXPECT_TRUE(SavedFired("hub"));
    EXPECT_TRUE(SavedFired("hubToo"));
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"hub", "offer", "offer"}));
}

// The states a check stored are kept for the next one, but only as long as the save holds them: states saved from
// elsewhere in between (a reset part, a changed list) are what the next check reads.
TEST_F(TriggerManagerTest, ACheckReadsStatesSavedSinceTheLastOne) {
    Rule("hub", {On(Screens::Resturant)});
    Rule("menu", {On(Screens::Resturant)});
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"hub", "menu"}));

    auto& saved = facade->uiSaveDataHandler->GetUiSaveData()->tutStatusDictionary;
    // The states are edited in a local dictionary and written back with Set, behind the manager's
    // back. Of the two rules only "menu" is open again.
    auto states = saved.Get();
    states.Set("menu", false);
    saved.Set(states);
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"hub", "menu", "menu"}));
    EXPECT_TRUE(SavedFired("menu"));

    // Keys and values are kept in two parallel lists and have to be cleared together. With no
    // states left, both rules count as unfired.
    saved.keys.clear();
    saved.values.clear();
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"hub", "menu", "menu", "hub", "menu"}));
    EXPECT_TRUE(SavedFired("hub"));

    // The same states saved in the other order, "hub" unfired: each rule reads its own, wherever it now stands.
    auto current = saved.Get();
    Dict<std::string, bool> reversed;
    // The loop steps back before it reads, because end() refers to no element. "hub" is written as
    // false and the other state keeps its value, so a state looked up by its old position would
    // fire "menu" instead.
    for (auto at = current.end(); at != current.begin();) {
        --at;
        reversed.Add(at->first, at->first != "hub" && at->second);
    }
    saved.Set(reversed);
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"hub", "menu", "menu", "hub", "menu", "hub"}));
    EXPECT_TRUE(SavedFired("menu"));
}

TEST_F(TriggerManagerTest, AStateAListenerSetsDuringThePassHolds) {
    Rule("first", {On(Screens::Resturant)}, "g");
    Rule("second", {On(Screens::Resturant)}, "g");
    onFire = [this](const std::string& id) {
        // The listener clears "first" while the pass is still running. Normally the group mate
        // would stay silent, but here "second" fires in the same pass, so the manager must respect
        // the change at once.
        if (id == "first") manager->ChangeTriggerState("first", "", false);
    };
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(SavedFired("second"));
}

TEST_F(TriggerManagerTest, NothingFiresBeforeTheRemoteFetchAndPopupsLastOneCheck) {
    Condition popup;
    popup.conditionType = ConditionType::PopupIn;
    popup.popupIn = Popups::noInternetPopup;
    // The rule may repeat, so a single firing later on proves that the popup was forgotten, not
    // that the rule was used up.
    Rule("popup", {popup}, "", true);
    manager->isRemoteFetched = false;
    manager->ChangePopup(Popups::noInternetPopup);
    EXPECT_TRUE(fired.empty());
    manager->isRemoteFetched = true;
    // The popup has to be announced again after the fetch, as the earlier one was not answered.
    manager->ChangePopup(Popups::noInternetPopup);
    EXPECT_EQ(fired.size(), 1u);
    // The check resets the popup to None, which is why the screen change that follows finds
    // nothing to match.
    EXPECT_EQ(manager->CurrentTriggerData().PopupIn(), Popups::None);
    manager->ChangeScreen(Screens::Resturant);
    EXPECT_EQ(fired.size(), 1u);
}

TEST_F(TriggerManagerTest, KitchenRulesAreThoseWithAKitchenScreenAndDirectTriggersMarkNothing) {
    Rule("hub", {On(Screens::Resturant)});
    Condition arrival;
    arrival.conditionType = ConditionType::CustomerArrival;
    arrival.customerNumber = 2;
    Rule("seat", {On(Screens::Kitchen), arrival});
    manager->LoadKitchenTriggers();
    ASSERT_EQ(manager->KitchenScreenTriggers()->Count(), 1);
    // The context is written directly, which runs no check, so both values are in place when
    // CheckTriggers looks at them.
    manager->CurrentTriggerData().ScreenIn(Screens::Kitchen);
    manager->CurrentTriggerData().CustomerStartNumber(2);
    manager->CheckTriggers(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"seat"}));
    EXPECT_TRUE(SavedFired("seat"));
    manager->UnloadKitchenTriggers();
    EXPECT_EQ(manager->KitchenScreenTriggers(), nullptr);
    fired.clear();
    // "seat" has already fired and the kitchen rules are unloaded, yet a direct trigger announces
    // it once more. An id that no rule has is ignored.
    manager->DirectTrigger("seat");
    EXPECT_EQ(fired, (std::vector<std::string>{"seat"}));
    manager->DirectTrigger("unknown");
    EXPECT_EQ(fired.size(), 1u);
}

// A kitchen check joins the whole save queued for the next frame by a quest's progress, which puts its fired states
// on disk; without one it queues one of its own that later checks join, and which leaves the quests' and the
// achievements' saves to them. A state set by a tour is saved at once, and a save still waiting when the manager goes
// is made then.
TEST_F(TriggerManagerTest, AKitchenCheckJoinsTheSaveQueuedForTheNextFrame) {
    Condition exit;
    exit.conditionType = ConditionType::CustomerExit;
    exit.customerExitNumber = 1;
    Rule("leave", {On(Screens::Kitchen), exit});
    // This rule fires on each check in the kitchen, so there is something to store every time,
    // while "leave" waits for customer 1 to go.
    Rule("other", {On(Screens::Kitchen)}, "", true);
    manager->LoadKitchenTriggers();
    manager->CurrentTriggerData().ScreenIn(Screens::Kitchen);
    auto busObject = Object::Create("GameEventsManager");
    auto bus = busObject->AddComponent<GameEventsManager>();
    auto& saves = facade->saveSystem();

    int before = saves.SavesMade();
    // Two checks in one frame share a save: none is made at once, one at the next frame, and the
    // frame after that adds nothing. The quests' flag stays untouched.
    manager->CheckTriggers(true);
    manager->CheckTriggers(true);
    EXPECT_EQ(saves.SavesMade(), before);
    EXPECT_FALSE(bus->ifSaveQueued);
    Engine::RunFrame(0.01f);
    EXPECT_EQ(saves.SavesMade(), before + 1);
    Engine::RunFrame(0.01f);
    EXPECT_EQ(saves.SavesMade(), before + 1);

    // Setting the flag by hand imitates a quest that has already queued a save, so the check adds
    // none of its own.
    bus->ifSaveQueued = true;
    manager->CurrentTriggerData().CustomerExitNumber(1);
    before = saves.SavesMade();
    manager->CheckTriggers(true);
    EXPECT_EQ(fired, (std::vector<std::string>{"other", "other", "leave", "other"}));
    EXPECT_EQ(saves.SavesMade(), before);
    manager->ChangeTriggerState("other", "", true);
    EXPECT_EQ(saves.SavesMade(), before + 1);
    // The queued save at the frame's end.
    bus->ifSaveQueued = false;
    // Makes the save the quest had promised, which carries the state of "leave" with it.
    facade->SaveAllGame();
    // With the flag down again, this check queues its own save. No frame runs before the manager
    // is destroyed, so the save has to be made during the destruction or it would be lost.
    manager->CheckTriggers(true);
    before = saves.SavesMade();
    DestroyImmediate(managerObject);
    EXPECT_EQ(saves.SavesMade(), before + 1);
    DestroyImmediate(busObject);
    // The player state is loaded anew, so the last check reads what reached the disk and not what
    // was left in memory.
    Restart();
    EXPECT_TRUE(SavedFired("leave"));
}

} // namespace
