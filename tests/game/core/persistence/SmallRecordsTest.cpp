/*
 * Checks how small save records are stored and read back: preferences, dictionaries kept as
 * parallel lists, and the list of completed tutorials. Most tests hand a shared record to a
 * handler, change it through the handler and then look into the record itself, so they pin the
 * stored layout as well as the answers. The dictionaries go through JSON text in both directions.
 */
#include "base/Json.h"
#include "game/core/persistence/GamePrefHandler.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/core/persistence/records/SerializableMaps.h"

#include <gtest/gtest.h>

namespace {

TEST(GamePrefHandler, MissingKeysGiveDefaultsWithoutBeingAdded) {
    GamePrefHandler prefs;
    EXPECT_EQ(prefs.GetInt("A"), -1);
    EXPECT_EQ(prefs.GetString("A"), "");
    EXPECT_FALSE(prefs.GetBool("A"));
    // Asked after the three reads, as a getter that stored its default would have created the key
    // by now.
    EXPECT_FALSE(prefs.keyExists("A"));
}

TEST(GamePrefHandler, KeysPointIntoTheValueListOfTheirKind) {
    auto record = MakeShared<SaveSpace::PrefStorage>();
    GamePrefHandler prefs(record);
    prefs.SetInt("A", 3);
    prefs.SetString("B", "x");
    prefs.SetInt("C", 5);
    // A has a slot already, so 4 replaces the 3 in place. C is the second integer and gets index
    // 1, while B has index 0 in the string list.
    prefs.SetInt("A", 4);
    EXPECT_EQ(ToJson(*record), R"({"prefKeys":{"keyList":["A","B","C"],"indexList":[0,0,1]},)"
                               R"("prefInt":{"values":[4,5]},"prefString":{"values":["x"]},"prefBool":{"values":[]}})");

    // Taking A out must keep the other keys matched with their indexes: C still has to find index
    // 1 and read 5.
    record->prefKeys.RemoveKey("A");
    EXPECT_EQ(prefs.GetString("B"), "x");
    EXPECT_EQ(prefs.GetInt("C"), 5);
}

TEST(GamePrefHandler, AKeyPastTheEndOfItsKindIsDroppedAndLogged) {
    std::vector<std::string> errors;
    GamePrefHandler prefs(nullptr, [&](std::string_view line) { errors.emplace_back(line); });
    prefs.SetString("K", "x");
    // K got index 0 from the string list, and the integer list is still empty, so that index lies
    // past its end. The key is given a new place for 7, while the string x stays in its list.
    prefs.SetInt("K", 7);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Pref_String - K - Error - ", 0), 0u);
    EXPECT_EQ(prefs.GetInt("K"), 7);
    EXPECT_EQ(prefs.GetPrefStorage()->prefString.values, (List<std::string>{"x"}));

    prefs.SetInt("Count", 2);
    // Count has index 1 among the integers and the boolean list is empty. Reading with the wrong
    // kind is enough to remove the key.
    EXPECT_FALSE(prefs.GetBool("Count"));
    EXPECT_EQ(errors.back().rfind("Pref_Bool - Count - Error - ", 0), 0u);
    EXPECT_FALSE(prefs.keyExists("Count"));
}

TEST(SerializableMaps, ParallelListsRoundTripInOrder) {
    NestedSerializableDictionary nested;
    Dict<int, Dict<int, EconomicEntity>> map;
    map.Add(3, Dict<int, EconomicEntity>{{1, EconomicEntity(10)}});
    map.Add(7, Dict<int, EconomicEntity>{{2, EconomicEntity(20)}});
    nested.Set(map);
    EXPECT_EQ(ToJson(nested),
              R"({"key":[3,7],"val":[{"key":[1],"val":[{"value":10}]},{"key":[2],"val":[{"value":20}]}]})");
    auto back = nested.Get();
    EXPECT_EQ(back.Keys(), (std::vector<int>{3, 7}));
    EXPECT_EQ(back[7][2].value, 20);

    // Lists from a damaged file pair what both hold, and a repeated key keeps its first value.
    auto flags = FromJson<SerializableDictionaryStringBool>(R"({"keys":["a","b","a"],"values":[true,false,false]})");
    auto read = flags.Get();
    EXPECT_EQ(read.Count(), 2);
    EXPECT_TRUE(read["a"]);
    auto uneven = FromJson<SerializableDictionary>(R"({"key":[1,2],"val":[{"value":4}]})");
    EXPECT_EQ(uneven.Get().Count(), 1);
}

TEST(TutorialDataHandler, IdsAreListedOnceAndEnumerationsByName) {
    auto record = MakeShared<SaveSpace::TutorialData>();
    SaveSpace::TutorialDataHandler tutorials(record);
    tutorials.SetTutorialCompleted(TUTORIALID::COIN_TUTORIAL);
    // The enumeration value and its name as text lead to the same list entry, so this call adds
    // nothing.
    tutorials.SetTutorialCompleted("COIN_TUTORIAL");
    tutorials.SetTutorialCompleted("W01_C01_L003_tip");
    EXPECT_EQ(record->completedTutorials, (List<std::string>{"COIN_TUTORIAL", "W01_C01_L003_tip"}));
    EXPECT_TRUE(tutorials.IsTutorialCompleted(TUTORIALID::COIN_TUTORIAL));
    EXPECT_FALSE(tutorials.IsTutorialCompleted(TUTORIALID::TRASH_TUTORIAL));
    EXPECT_TRUE(tutorials.IsTutorialCompleted("W01_C01_L003_tip"));
}

} // namespace
