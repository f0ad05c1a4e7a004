/*
 * Checks the root save record: how a GameDataEnum value leads to a record and a name, how the root
 * and its parts turn into JSON and back, and how copies stay apart from their original.
 * PartRecord, PartJson and ReadPart address a record by its enum value; the rate-us and tutorial
 * parts live inside the player and progression records. The copy tests make a copy with PartsCopy
 * or write over an earlier one with CopyPartsInto, then change the root and compare the texts part
 * by part.
 */
#include "game/core/persistence/GameData.h"
#include "base/Json.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(GameData, EveryPartRecordAnswersItsOwnName) {
    GameData root;
    for (GameDataEnum part : AllGameDataParts())
        EXPECT_EQ(root.PartRecord(part)->GetGameDataKey(), EnumName(part));
    // Numbers that belong to no listed part, here 19 and -1, still get a record to call; it names
    // itself "Default", so callers need not expect null.
    EXPECT_EQ(root.PartRecord(static_cast<GameDataEnum>(19))->GetGameDataKey(), "Default");
    EXPECT_EQ(root.PartRecord(static_cast<GameDataEnum>(-1))->GetGameDataKey(), "Default");
    EXPECT_EQ(GameDataKeyName(GameDataEnum::OFFERSAVE_DATA), "OFFERSAVE_DATA");
}

TEST(GameData, NewRootWritesItsMembersInOrder) {
    auto json = ParseJson(GameData().ToJsonText());
    // Keys are compared as a list, so moving a member in the written text fails here just as
    // renaming one does. The last two members are no records: one is a plain text, the other a
    // flag.
    const std::vector<std::string> expected{"economyData",        "playerData",        "inventory",
                                            "selectionData",      "narrativeData",     "progressionData",
                                            "uiSaveData",         "prefData",          "gameVarSaveData",
                                            "dcSaveData",         "achSaveData",       "popupSaveData",
                                            "offerSaveData",      "remoteFilesData",   "chefStreakData",
                                            "ctaForrestSaveData", "eventProgressData", "PlayerEventsProgression",
                                            "isInitialSave"};
    EXPECT_EQ(json.Keys(), expected);
    EXPECT_EQ(json["PlayerEventsProgression"].AsString(), "");
    EXPECT_TRUE(json["isInitialSave"].AsBool());
}

TEST(GameData, RateUsAndTutorialPartsAreTheRecordsInsideTheirParents) {
    GameData root;
    auto rateUs = root.PartRecord(GameDataEnum::RATEUSDATA).As<UserRateUsSaveData>();
    // Writing through the part reference must show in playerData, which proves that PartRecord
    // hands out the nested record itself and not a copy of it.
    rateUs->levelProgress = 7;
    EXPECT_EQ(root.playerData->userRateUsSaveData->levelProgress, 7);
    root.progressionData->tutorialSaveData->completedTutorials.Add("COIN_TUTORIAL");
    EXPECT_NE(root.PartJson(GameDataEnum::TUTORIAL_DATA).find("COIN_TUTORIAL"), std::string::npos);

    auto replacement = MakeShared<UserRateUsSaveData>();
    // The setter has to store the record inside playerData, because both the player record and the
    // root's accessor must give the new one afterwards.
    root.SetUserRateUsSaveData(replacement);
    EXPECT_TRUE(root.playerData->userRateUsSaveData == replacement);
    EXPECT_TRUE(root.userRateUsSaveData() == replacement);
}

TEST(GameData, DefaultRecordsWriteTheirConstructorValues) {
    GameData root;
    // The whole text is compared, so member order, dictionaries written as separate key and value
    // lists, and starting values other than zero, such as -1 for spinWheelCounterOfTheDay, are all
    // fixed by this test.
    EXPECT_EQ(root.PartJson(GameDataEnum::UISAVE_DATA),
              R"({"uiAppearDictionary":{"keys":[],"values":[]},"triggerStates":[],"leaderboardTier":0,)"
              R"("fameLevel":0,"kitchenRecoIndex":0,"interiorRecoIndex":0,"spinWheelCounterOfTheDay":-1,)"
              R"("totalSpinWheelCounter":0,"tutStatusDictionary":{"keys":[],"values":[]},)"
              R"("recommendationDataList":[],"leaderboardStatuses":[],"ctaUpgLevelCheckDataList":[],)"
              R"("fameLevelDataList":[]})");
    EXPECT_EQ(root.PartJson(GameDataEnum::RATEUSDATA),
              R"({"type":"Default","cooldown":true,"isTime":true,"timeStamp":"06-06-2021 00:05:00",)"
              R"("levelProgress":0,"lastRateUsVer":""})");
    EXPECT_EQ(root.PartJson(GameDataEnum::EVENTSYSTEM_DATA), R"({"eventProgressionObj":""})");

    auto player = ParseJson(root.PartJson(GameDataEnum::PLAYER_DATA));
    EXPECT_EQ(player["playerGender"].AsInt(), 1);
    EXPECT_EQ(player["macID"].AsString(), "xxxx-sss-yyy");
    EXPECT_EQ(player["lastActiveTime"].AsString(), "not available");
    EXPECT_EQ(player["DailyRewardIndex"].AsInt(), -1);
    EXPECT_TRUE(player["isInitialSave"].AsBool());
    // The key is read by position: this member has to stay the last one written for the player.
    EXPECT_EQ(player.KeyAt(player.Size() - 1), "dcm_Progression");
    EXPECT_EQ(ParseJson(root.PartJson(GameDataEnum::NARRATIVE_DATA))["currentEpisodeNumber"].AsInt(), -1);
}

TEST(GameData, NewEconomyHoldsTheDefaultKeySet) {
    EconomyData economy;
    std::vector<std::string> keys;
    // Keys are collected in list order, so the comparison fixes their order as well as the set:
    // six Overall cells, four for World_1 and four for each of two cuisines, 18 in all, each
    // starting at 0.
    for (const auto& cell : economy.economyDataList) {
        keys.push_back(cell.key);
        EXPECT_EQ(cell.value.value, 0);
    }
    const std::vector<std::string> expected{"Overall_Gem",
                                            "Overall_Life",
                                            "Overall_Patience",
                                            "Overall_lifeTimeGemEarned",
                                            "Overall_lifeTimeGemSpent",
                                            "Overall_BankNotes",
                                            "World_1_Coins",
                                            "World_1_BankNotes",
                                            "World_1_LifeTimeCurrencyEarned",
                                            "World_1_LifeTimeCurrencySpent",
                                            "World_1_Cuisine_1_FameData",
                                            "World_1_Cuisine_1_StarsData",
                                            "World_1_Cuisine_1_PatienceData",
                                            "World_1_Cuisine_1_HappyCustomersData",
                                            "World_1_Cuisine_2_FameData",
                                            "World_1_Cuisine_2_StarsData",
                                            "World_1_Cuisine_2_PatienceData",
                                            "World_1_Cuisine_2_HappyCustomersData"};
    EXPECT_EQ(keys, expected);
    auto json = ParseJson(ToJson(economy));
    EXPECT_EQ(json.Keys(), (std::vector<std::string>{"economyDataList", "Gem", "Life", "patience", "lifeTimeGemEarned",
                                                     "lifeTimeGemSpent", "dictionaryData"}));
    EXPECT_EQ(WriteJson(json["Gem"]), R"({"value":0})");
}

TEST(GameData, ReadPartOverlaysADefaultRecordAndKeepsThePartOnBadText) {
    GameData root;
    // The name comes from the text, the unknown member is passed over, and macID, which the text
    // lacks, keeps its constructor value.
    root.ReadPart(GameDataEnum::PLAYER_DATA, R"({"playerName":"Ana","unknown":3})");
    EXPECT_EQ(root.playerData->playerName, "Ana");
    EXPECT_EQ(root.playerData->macID, "xxxx-sss-yyy");

    auto before = root.playerData;
    // The bad texts are a cut-off object, a list where an object is needed, and two members of the
    // wrong type. ReadPart must throw for each and may not put a new record in place before the
    // whole text has been read.
    for (const char* bad : {"{", "[1,2]", R"({"playerName":5})", R"({"sessionNumber":"x"})"})
        EXPECT_ANY_THROW(root.ReadPart(GameDataEnum::PLAYER_DATA, bad)) << bad;
    EXPECT_TRUE(root.playerData == before);

    // A null member of a file does not leave an empty record behind.
    root.ReadPart(GameDataEnum::PROGRESSION_DATA, R"({"tutorialSaveData":null})");
    EXPECT_TRUE(root.progressionData->tutorialSaveData);
}

TEST(GameData, CloudCopyRoundTripsAndFillsMissingMembers) {
    GameData root;
    root.playerData->playerName = "Zoë";
    root.PlayerEventsProgression = "[1]";
    root.isInitialSave = false;
    GameData back = GameData::FromJsonText(root.ToJsonText());
    // Comparing texts covers all written members at once, and the name with a letter outside ASCII
    // has to survive both directions.
    EXPECT_EQ(back.ToJsonText(), root.ToJsonText());

    // Null is treated like a missing member: the economy record is there with its 18 starting
    // cells, while the given player name is kept.
    GameData partial = GameData::FromJsonText(R"({"playerData":{"playerName":"B"},"economyData":null})");
    EXPECT_EQ(partial.playerData->playerName, "B");
    ASSERT_TRUE(partial.economyData);
    EXPECT_EQ(partial.economyData->economyDataList.Count(), 18);
}

TEST(GameData, DeepCopySharesNoRecord) {
    GameData root;
    GameData copy = root.DeepCopy();
    copy.playerData->playerName = "other";
    EXPECT_EQ(root.playerData->playerName, "");
}

// A save encodes the copy on another thread while the game changes its records: no part of the copy, down to the
// rate-us and tutorial records inside the player and progression records, may follow them. The copy is made anew
// or written over the records of an earlier copy, which it keeps.
TEST(GameData, PartsCopySharesNoPartRecord) {
    for (bool over : {false, true}) {
        SCOPED_TRACE(over ? "written over an earlier copy" : "made anew");
        GameData root;
        root.playerData->playerName = "before";
        GameData copy;
        std::vector<const SaveableObject*> earlier;
        if (over) {
            copy = root.PartsCopy();
            // The addresses are gathered in part order so that the later comparison can tell that
            // CopyPartsInto refilled these records and did not swap in new ones.
            for (GameDataEnum part : AllGameDataParts())
                earlier.push_back(copy.PartRecord(part).TryGet());
            root.playerData->playerName = "later";
            // The nested records are changed as well, so the overwrite has something to carry over
            // at both depths.
            root.userRateUsSaveData()->cooldown = !root.userRateUsSaveData()->cooldown;
            root.progressionData->tutorialSaveData->completedTutorials.Add("later");
            root.CopyPartsInto(copy);
        } else {
            copy = root.PartsCopy();
        }
        // These are the copy's texts before the root changes again. They are looked up by enum
        // value, so AllGameDataParts has to list the parts from 0 upwards without gaps.
        std::vector<std::string> saved;
        for (GameDataEnum part : AllGameDataParts()) {
            saved.push_back(copy.PartJson(part));
            EXPECT_EQ(saved.back(), root.PartJson(part)) << GameDataKeyName(part);
            if (over) EXPECT_EQ(copy.PartRecord(part).TryGet(), earlier[static_cast<std::size_t>(part)]);
        }

        root.playerData->playerName = "after";
        // In the overwrite round this flips the flag back to its first value. The copy took the
        // value in between, so the two still differ: true at first, false in the copy, true again
        // in the root.
        root.userRateUsSaveData()->cooldown = !root.userRateUsSaveData()->cooldown;
        root.progressionData->tutorialSaveData->completedTutorials.Add("after");
        root.economyData->economyDataList[0].value.value += 5;
        // The part is reset and then changed, so the copy must be independent of the record as it
        // was and also of whatever the reset leaves in the root.
        root.ResetPart(GameDataEnum::UISAVE_DATA);
        root.uiSaveData->triggerStates.push_back(true);
        for (GameDataEnum part : AllGameDataParts())
            EXPECT_EQ(copy.PartJson(part), saved[static_cast<std::size_t>(part)]) << GameDataKeyName(part);
        // These two checks show that the changes to the nested records really altered the root's
        // text; without them the comparison above could pass because nothing had happened.
        EXPECT_NE(root.PartJson(GameDataEnum::RATEUSDATA), copy.PartJson(GameDataEnum::RATEUSDATA));
        EXPECT_NE(root.PartJson(GameDataEnum::TUTORIAL_DATA), copy.PartJson(GameDataEnum::TUTORIAL_DATA));
    }
}

// A later save writes its copy over the last one's, leaving the records that write the same text as they are: every
// change, however deep in a record or however small in its text, must still reach the copy, and the records the
// copy keeps must stay its own.
TEST(GameData, CopyWrittenOverFollowsEveryChange) {
    GameData root;
    // Starting content for the changes below to alter, such as the count that goes from 10 to 3
    // and the name whose last letter changes while its length stays the same.
    root.achSaveData->acVars.Add(AchievementSystem::ACVar("chef", "serves", 10));
    root.uiSaveData->uiAppearDictionary.keys = {"shop", "map"};
    root.uiSaveData->uiAppearDictionary.values = {false, true};
    GameData copy = root.PartsCopy();
    // The changes add up, since one root and one copy go through the whole list. Order matters:
    // the two entries that touch acVars[0] must come before the one that clears the list. The last
    // entry checks an overwrite with nothing to carry over.
    const std::vector<std::pair<const char*, std::function<void(GameData&)>>> changes{
        {"a number in a record in a list", [](GameData& r) { r.achSaveData->acVars[0].count = 3; }},
        {"a text's last letter", [](GameData& r) { r.achSaveData->acVars[0].name = "serveS"; }},
        {"a flag of a list of flags", [](GameData& r) { r.uiSaveData->uiAppearDictionary.values[0] = true; }},
        {"a list grown", [](GameData& r) { r.uiSaveData->triggerStates.push_back(false); }},
        {"a list shrunk", [](GameData& r) { r.achSaveData->acVars.clear(); }},
        {"the rate-us record inside the player's", [](GameData& r) { r.userRateUsSaveData()->cooldown = false; }},
        {"the tutorial record inside the progression's",
         [](GameData& r) { r.progressionData->tutorialSaveData->completedTutorials.Add("TRASH_TUTORIAL"); }},
        {"a part reset", [](GameData& r) { r.ResetPart(GameDataEnum::UISAVE_DATA); }},
        {"a part's record replaced",
         [](GameData& r) {
             // The new record starts out equal to the old one and then gets another name, so the
             // copy has to pick up the text without adopting the root's new record.
             r.playerData = MakeShared<PlayerData>(*r.playerData);
             r.playerData->playerName = "replaced";
         }},
        {"nothing", [](GameData&) {}},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change(root);
        root.CopyPartsInto(copy);
        for (GameDataEnum part : AllGameDataParts()) {
            EXPECT_EQ(copy.PartJson(part), root.PartJson(part)) << GameDataKeyName(part);
            // Equal text is not enough: an overwrite that simply pointed the copy at the root's
            // record would pass the line above and fail here.
            EXPECT_NE(copy.PartRecord(part).TryGet(), root.PartRecord(part).TryGet()) << GameDataKeyName(part);
        }
    }
}

} // namespace
