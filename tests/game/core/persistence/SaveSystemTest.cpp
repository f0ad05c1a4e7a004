#include "game/core/persistence/SaveSystem.h"
#include "base/Json.h"
#include "game/core/persistence/PartFile.h"
#include "game/core/persistence/SaveTestSupport.h"
#include "game/core/savegroups/SaveMechanism.h"
#include "platform/files/AtomicFile.h"
#include "support/SourceFile.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace {

class SaveSystemTest : public save_testing::SaveFolderTest {
protected:
    SaveSystem Open() { return SaveSystem(store, preferences, environment); }

    void PutPart(GameDataEnum part, std::string_view bytes) { store.Write(SaveSystem::PartPath(part), bytes); }

    static void Change(GameData& root, int stamp) {
        root.playerData->playerName = "player " + std::to_string(stamp);
        root.economyData->economyDataList[0].value.value = stamp;
        root.narrativeData->currentStars = stamp;
    }
};

TEST_F(SaveSystemTest, FirstStartLoadsDefaultsAndWritesNothing) {
    auto saves = Open();
    GameData root;
    root.playerData->playerName = "stale";
    environment.progression = "stale";
    saves.LoadGameFile(root);
    EXPECT_EQ(root.playerData->playerName, "");
    EXPECT_EQ(environment.progression, "");
    EXPECT_EQ(store.changes, 0);
    EXPECT_FALSE(saves.HasCurrentSave());
}

TEST_F(SaveSystemTest, SaveWritesNineteenFilesThatARestartLoads) {
    GameData root;
    root.playerData->playerName = "Zoë 料理";
    root.economyData->economyDataList[0].value.value = 250;
    root.progressionData->tutorialSaveData->completedTutorials.Add("TRASH_TUTORIAL");
    root.ctaForrestSaveData->CTAForrestData.Add(CTA::Tree{CTA::TreeType::Wheel, {}, CTA::Node{"spin", 1, 0, {}}, {}});
    environment.progression = R"({"items":[{"type":"Pass","name":"gold"}]})";
    Open().SaveAllFiles(root);

    auto names = store.ListFiles(SaveSystem::SaveFolder);
    ASSERT_EQ(names.size(), 19u);
    for (GameDataEnum part : AllGameDataParts()) {
        auto bytes = store.Read(SaveSystem::PartPath(part)).value_or("");
        EXPECT_EQ(bytes.substr(0, 22), std::string("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00"
                                                   "\x00\x06\x01\x00\x00\x00",
                                                   22));
        EXPECT_EQ(DecodePartFile(bytes), root.PartJson(part));
    }
    EXPECT_NE(PartText(GameDataEnum::TUTORIAL_DATA).find("TRASH_TUTORIAL"), std::string::npos);

    environment.progression.clear();
    GameData loaded;
    auto saves = Open();
    saves.LoadGameFile(loaded);
    EXPECT_TRUE(saves.HasCurrentSave());
    EXPECT_EQ(loaded.ToJsonText(), root.ToJsonText());
    EXPECT_EQ(environment.progression, R"({"items":[{"type":"Pass","name":"gold"}]})");
    EXPECT_TRUE(environment.Logged("GameData Loaded forECONOMY_DATA"));
    EXPECT_TRUE(environment.Logged("playerdataZoë 料理"));
}

TEST_F(SaveSystemTest, OnlyChangedPartsAreWritten) {
    GameData root;
    auto saves = Open();
    saves.SaveAllFiles(root);
    int first = store.writes;
    EXPECT_GT(first, 19);

    saves.SaveAllFiles(root);
    EXPECT_EQ(store.writes, first) << "a save that changes nothing writes nothing";

    root.narrativeData->currentStars = 3;
    saves.SaveAllFiles(root);
    EXPECT_EQ(store.writes, first + 1) << "one changed part is replaced alone";

    root.narrativeData->currentStars = 4;
    root.playerData->sessionNumber = 2;
    int before = store.writes;
    saves.SaveAllFiles(root);
    EXPECT_EQ(store.writes - before, 3) << "two changed parts cost the journal and the two files";

    // A restarted save system compares with the files it finds.
    auto again = Open();
    before = store.writes;
    again.SaveAllFiles(root);
    EXPECT_EQ(store.writes, before);
}

// Part files as the game wrote them for a player well into it (the save's fuzzing seeds: the part's number, then
// the file). Loaded and saved again, none is rewritten; and every part's text is that of its record's value built
// first, as the part files were always written, so that files written before read as unchanged.
TEST_F(SaveSystemTest, SavedPartsAreWrittenAgainToTheByte) {
    std::vector<std::pair<GameDataEnum, std::string>> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(PANTROVA_SOURCE_DIR + "/tests/fuzz/save")) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with("part-")) continue;
        std::string bytes = testing_support::ReadSourceFile("tests/fuzz/save/" + name);
        ASSERT_GT(bytes.size(), 1u) << name;
        seeds.emplace_back(static_cast<GameDataEnum>(bytes[0]), bytes.substr(1));
        PutPart(seeds.back().first, seeds.back().second);
    }
    ASSERT_GE(seeds.size(), 8u);

    GameData root;
    auto saves = Open();
    saves.LoadGameFile(root);
    ASSERT_TRUE(environment.errors.empty()) << environment.errors.front();
    saves.SaveAllFiles(root);
    for (const auto& [part, bytes] : seeds)
        EXPECT_EQ(store.Read(SaveSystem::PartPath(part)), bytes) << GameDataKeyName(part);

    JsonValue built = ToJsonValue(root);
    for (GameDataEnum part : AllGameDataParts()) {
        int n = static_cast<int>(part);
        const JsonValue& record = part == GameDataEnum::RATEUSDATA      ? built["playerData"]["userRateUsSaveData"]
                                  : part == GameDataEnum::TUTORIAL_DATA ? built["progressionData"]["tutorialSaveData"]
                                                                        : built.At(n);
        EXPECT_EQ(PartText(part), WriteJson(record)) << GameDataKeyName(part);
    }
    EXPECT_EQ(root.ToJsonText(), WriteJson(built));
}

TEST_F(SaveSystemTest, ADamagedPartIsResetAloneAndRewrittenByTheNextSave) {
    GameData saved;
    Change(saved, 9);
    Open().SaveAllFiles(saved);
    auto kept = store.Read(SaveSystem::PartPath(GameDataEnum::PLAYER_DATA));
    ASSERT_TRUE(kept);
    std::string good = *kept; // NOLINT(bugprone-unchecked-optional-access): asserted above

    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> damaged{
        {"not JSON", EncodePartFile("{\"playerName\":")},
        {"not the record", EncodePartFile("[1,2,3]")},
        {"cut short", good.substr(0, good.size() - 6)},
        {"no serialized string", "garbage"},
    };
    for (const auto& c : damaged) {
        PutPart(GameDataEnum::PLAYER_DATA, c.bytes);
        environment.lines.clear();
        GameData root;
        auto saves = Open();
        saves.LoadGameFile(root);
        EXPECT_EQ(root.playerData->playerName, "") << c.name;
        EXPECT_EQ(root.narrativeData->currentStars, 9) << c.name;
        EXPECT_EQ(root.economyData->economyDataList[0].value.value, 9) << c.name;
        EXPECT_TRUE(environment.Logged(
            "##################### Old Version File Found, Setting up new data files PLAYER_DATA : "))
            << c.name;
        EXPECT_TRUE(environment.Logged("Reset is called for PLAYER_DATA")) << c.name;
        saves.SaveAllFiles(root);
        EXPECT_EQ(PartText(GameDataEnum::PLAYER_DATA), root.PartJson(GameDataEnum::PLAYER_DATA)) << c.name;
    }
}

// Every part the game reads, damaged in each way a disk or another program may leave it: the part starts anew, the
// others load, its bytes are kept in the save folder's "unreadable" folder, the error log names the part, and the
// player can be told which file it was.
TEST_F(SaveSystemTest, EveryUnreadablePartIsKeptResetAndReported) {
    GameData saved;
    Change(saved, 9);
    saved.achSaveData->totalCompleted = 4;
    Open().SaveAllFiles(saved);
    const GameData fresh;
    const std::size_t depth = 300000;
    struct Damage {
        const char* name;
        std::function<std::string(const std::string&)> bytes;
    };
    const std::vector<Damage> damages{
        {"empty", [](const std::string&) { return std::string(); }},
        {"torn", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"a length past the end",
         [](const std::string& good) {
             std::string text = DecodePartFile(good) + std::string(200, ' ');
             std::string whole = EncodePartFile(text);
             return whole.substr(0, whole.size() - 150);
         }},
        {"an array for the record", [](const std::string&) { return EncodePartFile("[]"); }},
        {"nested deep",
         [&](const std::string&) {
             return EncodePartFile("{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + "}");
         }},
    };
    int copies = 0;
    for (const auto& damage : damages)
        for (GameDataEnum part : AllGameDataParts()) {
            if (part == GameDataEnum::RATEUSDATA || part == GameDataEnum::TUTORIAL_DATA) continue;
            const auto trace = testing::Message() << GameDataKeyName(part) << ", " << damage.name;
            std::string good = store.Read(SaveSystem::PartPath(part)).value_or("");
            std::string bad = damage.bytes(good);
            PutPart(part, bad);
            environment.errors.clear();
            GameData root;
            auto saves = Open();
            saves.LoadGameFile(root);

            EXPECT_EQ(root.PartJson(part), fresh.PartJson(part)) << trace;
            auto other = part == GameDataEnum::PLAYER_DATA ? GameDataEnum::ACSAVE_DATA : GameDataEnum::PLAYER_DATA;
            EXPECT_EQ(root.PartJson(other), saved.PartJson(other)) << trace;
            EXPECT_EQ(saves.TakeUnreadable(), std::vector<std::string>{GameDataKeyName(part) + ".tarvo"}) << trace;
            ASSERT_EQ(environment.errors.size(), 1u) << trace;
            EXPECT_NE(environment.errors[0].find(GameDataKeyName(part)), std::string::npos) << trace;
            auto kept = store.ListFiles(std::string(SaveSystem::SaveFolder) + "/unreadable");
            ASSERT_EQ(kept.size(), static_cast<std::size_t>(++copies)) << trace;
            bool found = false;
            for (const auto& name : kept)
                found = found || (name.starts_with(GameDataKeyName(part) + " ") &&
                                  store.Read(std::string(SaveSystem::SaveFolder) + "/unreadable/" + name) == bad);
            EXPECT_TRUE(found) << "the damaged bytes are kept; " << trace;
            PutPart(part, good);
        }

    // The framework's save groups, in each place they are stored, damaged the same ways: the group starts empty, its
    // stored bytes are kept beside the parts', the log says so, and the player is told.
    using namespace Kelvane::SaveMechanismFramework;
    std::string salt = "thirteen-byte";
    const Kelvane::Utility::ObjectConverter converter({"abc123", std::vector<std::uint8_t>(salt.begin(), salt.end())});
    std::vector<std::string> groupErrors;
    GroupLog log{{}, {}, [&](std::string_view line) { groupErrors.emplace_back(line); }};
    const GroupStores stores{store, preferences, converter, log};
    for (auto location : {EDataSaveType::PersistentBinaryData, EDataSaveType::PersistentJsonData,
                          EDataSaveType::PersistentEncryptedJsonData, EDataSaveType::PlayerPrefs,
                          EDataSaveType::EncryptedPlayerPrefs}) {
        GroupData written("Timers", location);
        written.UpdateValue("oven", R"({"seconds":30})");
        written.Save(stores);
        const bool inFile = location != EDataSaveType::PlayerPrefs && location != EDataSaveType::EncryptedPlayerPrefs;
        std::string good = inFile ? store.Read(written.GetFilename()).value_or("") : preferences.GetString("Timers");
        ASSERT_FALSE(good.empty());
        // A text in the group's layout.
        auto stored = [&](const std::string& text) {
            if (location == EDataSaveType::PersistentBinaryData) {
                auto bytes = Kelvane::Utility::ObjectConverter::ToByteArray(text);
                return std::string(bytes.begin(), bytes.end());
            }
            bool encrypted = location == EDataSaveType::PersistentEncryptedJsonData ||
                             location == EDataSaveType::EncryptedPlayerPrefs;
            return encrypted ? converter.Encrypt(text) : text;
        };
        const std::vector<std::pair<const char*, std::string>> groupDamages{
            {"empty", inFile ? "" : "none"}, // nothing stored in a preference is no group, not a damaged one
            {"torn", good.substr(0, good.size() / 2)},
            {"not its layout", "\x1f\x8b not base64 !!"},
            {"an array for the map", stored("[]")},
            {"nested deep", stored("{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + "}")},
        };
        for (const auto& [what, bad] : groupDamages) {
            if (bad == "none") continue;
            const auto trace = testing::Message() << "group in " << EnumName(location) << ", " << what;
            if (inFile)
                store.Write(written.GetFilename(), bad);
            else
                preferences.SetString("Timers", bad);
            groupErrors.clear();
            auto mechanism = SaveMechanism::SharedInstance();
            mechanism->UseStores(store, preferences, converter, log);
            mechanism->Initialize();
            mechanism->LoadGroup("Timers", location);
            EXPECT_EQ(mechanism->GetValue("Timers", "oven"), std::nullopt) << trace;
            EXPECT_EQ(mechanism->TakeUnreadable(), std::vector<std::string>{written.GetFilename()}) << trace;
            ASSERT_EQ(groupErrors.size(), 1u) << trace;
            EXPECT_NE(groupErrors[0].find("Timers"), std::string::npos) << trace;
            auto kept = store.ListFiles(std::string(SaveSystem::SaveFolder) + "/unreadable");
            ASSERT_EQ(kept.size(), static_cast<std::size_t>(++copies)) << trace;
            bool found = false;
            for (const auto& name : kept)
                found = found || (name.starts_with("Timers ") &&
                                  store.Read(std::string(SaveSystem::SaveFolder) + "/unreadable/" + name) == bad);
            EXPECT_TRUE(found) << "the damaged bytes are kept; " << trace;
            DestroyImmediate(mechanism->ObjectRef());
        }
        // A sound group reads as ever and reports nothing.
        written.Save(stores);
        GroupData again("Timers", location);
        EXPECT_TRUE(again.Load(stores)) << EnumName(location);
        EXPECT_EQ(again.GetValue("oven"), R"({"seconds":30})") << EnumName(location);
    }
}

// A journal that names a file outside the save folder is refused and kept, and goes: nothing is written outside
// the save, and the saves after it are written as ever.
TEST_F(SaveSystemTest, AJournalNamingAFileOutsideTheSaveIsKeptAndGoes) {
    GameData saved;
    Change(saved, 3);
    Open().SaveAllFiles(saved);
    const std::string journal = std::string(SaveSystem::SaveFolder) + "/saving.journal";
    int stamp = 3;
    for (std::string name : {"../../outside.txt", "../../../../../outside.txt", "sub/ECONOMY_DATA.tarvo"}) {
        std::string good = store.Read(SaveSystem::PartPath(GameDataEnum::PLAYER_DATA)).value_or("");
        store.Write(journal, "PLAYER_DATA.tarvo\n" + std::to_string(good.size()) + "\n" + good + name + "\n3\nbad");
        environment.errors.clear();
        auto saves = Open();
        EXPECT_FALSE(store.Exists(journal)) << name;
        EXPECT_FALSE(std::filesystem::exists(temp / "outside.txt")) << name;
        EXPECT_FALSE(std::filesystem::exists(temp.Path() + "/../outside.txt")) << name;
        EXPECT_EQ(saves.TakeUnreadable(), std::vector<std::string>{"saving.journal"}) << name;
        EXPECT_EQ(environment.errors.size(), 1u) << name;
        GameData root;
        saves.LoadGameFile(root);
        EXPECT_EQ(root.playerData->playerName, "player " + std::to_string(stamp)) << name;
        Change(root, ++stamp);
        EXPECT_NO_THROW(saves.SaveAllFiles(root)) << name;
        GameData again;
        Open().LoadGameFile(again);
        EXPECT_EQ(again.playerData->playerName, "player " + std::to_string(stamp)) << name;
    }
    EXPECT_EQ(store.ListFiles(std::string(SaveSystem::SaveFolder) + "/unreadable").size(), 3u);
}

TEST_F(SaveSystemTest, EventPartKeepsTheProgressionAndResetsOnlyWhenUnreadable) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {EncodePartFile("{}"), ""},
        {EncodePartFile(R"({"eventProgressionObj":"[7]"})"), "[7]"},
    };
    for (const auto& [bytes, expected] : cases) {
        PutPart(GameDataEnum::EVENTSYSTEM_DATA, bytes);
        environment.progression = "before";
        GameData root;
        Open().LoadGameFile(root);
        EXPECT_EQ(environment.progression, expected);
        EXPECT_EQ(environment.progressionResets, 0);
    }

    PutPart(GameDataEnum::EVENTSYSTEM_DATA, EncodePartFile("{\"eventProgressionObj\":"));
    GameData root;
    root.PlayerEventsProgression = "old";
    Open().LoadGameFile(root);
    EXPECT_EQ(environment.progressionResets, 1);
    EXPECT_EQ(root.PlayerEventsProgression, "");
}

TEST_F(SaveSystemTest, BytesAfterTheEndRecordAreIgnored) {
    std::string longer = EncodePartFile(R"({"playerName":"a much longer name than the next one"})");
    std::string shorter = EncodePartFile(R"({"playerName":"short"})");
    PutPart(GameDataEnum::PLAYER_DATA, shorter + longer.substr(shorter.size()));
    GameData root;
    Open().LoadGameFile(root);
    EXPECT_EQ(root.playerData->playerName, "short");
}

TEST_F(SaveSystemTest, CloudCopyCarriesTheProgressionAndHandsItBack) {
    GameData root;
    environment.progression = "[3]";
    auto saves = Open();
    auto json = ParseJson(saves.GetPlayerDataJson(root));
    EXPECT_EQ(json["PlayerEventsProgression"].AsString(), "[3]");
    EXPECT_EQ(json["eventProgressData"]["eventProgressionObj"].AsString(), "[3]");

    GameData cloud = GameData::FromJsonText(R"({"PlayerEventsProgression":"[5]"})");
    saves.overridelocalData(cloud);
    EXPECT_EQ(environment.progression, "[5]");
    saves.SaveAllFiles(cloud);
    EXPECT_EQ(PartText(GameDataEnum::EVENTSYSTEM_DATA), R"({"eventProgressionObj":"[5]"})");
}

TEST_F(SaveSystemTest, SaveListenerRunsWhenTheCountReachesZero) {
    auto saves = Open();
    int calls = 0;
    saves.SaveCount = 2;
    saves.SaveDataCallBackRegister = [&] { ++calls; };
    GameData root;
    saves.SaveAllFiles(root);
    EXPECT_EQ(calls, 0);
    saves.SaveAllFiles(root);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(saves.SaveCount, 0);
}

TEST_F(SaveSystemTest, DeleteSaveRemovesPartsLegacyFilesAndPreferences) {
    GameData root;
    auto saves = Open();
    saves.SaveAllFiles(root);
    store.Write("PLAYER_DATA.vbkv", EncodePartFile("{}"));
    store.Write("ECONOMY_DATA.vbkv", EncodePartFile("{}"));
    preferences.SetInt("MASTER_DEVICE_STATUS", 1);

    saves.DeleteSave();
    EXPECT_FALSE(std::filesystem::exists(temp / "tarvo/save"));
    EXPECT_FALSE(store.Exists("PLAYER_DATA.vbkv"));
    EXPECT_FALSE(store.Exists("ECONOMY_DATA.vbkv"));
    EXPECT_FALSE(preferences.HasKey("MASTER_DEVICE_STATUS"));
    EXPECT_EQ(environment.warnings.back(), "Save delete was initiated");

    saves.SaveAllFiles(root);
    EXPECT_EQ(store.ListFiles(SaveSystem::SaveFolder).size(), 19u) << "nothing is assumed written after a delete";
}

TEST_F(SaveSystemTest, WholeResetSavesANewRoot) {
    GameData root;
    Change(root, 4);
    auto saves = Open();
    saves.SaveAllFiles(root);
    saves.ResetGameData(root);
    EXPECT_EQ(root.playerData->playerName, "");
    EXPECT_EQ(PartText(GameDataEnum::PLAYER_DATA), GameData().PartJson(GameDataEnum::PLAYER_DATA));
}

// A failure at any change of a save leaves all parts from before the save or all from after it, once the next
// start has run. With deletes failing too, nothing after the failure runs: that is a kill. With only writes
// failing, the clean-up after a failure runs: that is a full disk. Flushing in the background, the files are put in
// place unflushed and the journal is removed by the worker; a failure there is met at the next change.
TEST_F(SaveSystemTest, InterruptedSaveLeavesOneWholeSet) {
    for (bool background : {false, true})
        for (bool kill : {true, false}) {
            for (int failAt = 0;; ++failAt) {
                std::filesystem::remove_all(temp / "tarvo");
                store.failAfter = -1;
                GameData before;
                Change(before, 1);
                Open().SaveAllFiles(before);

                GameData after;
                Change(after, 2);
                store.changes = 0;
                store.failAfter = failAt;
                store.failDeletes = kill;
                bool finished = true;
                try {
                    auto saves = Open();
                    saves.FlushInBackground(background);
                    saves.SaveAllFiles(after);
                } catch (const platform::PlatformError&) {
                    finished = false;
                }
                store.failAfter = -1;

                GameData loaded;
                Open().LoadGameFile(loaded);
                const GameData& expected = loaded.playerData->playerName == "player 2" ? after : before;
                const auto trace = testing::Message()
                                   << "background " << background << " kill " << kill << " at " << failAt;
                for (GameDataEnum part : AllGameDataParts())
                    EXPECT_EQ(loaded.PartJson(part), expected.PartJson(part)) << trace;
                EXPECT_EQ(store.ListFiles(SaveSystem::SaveFolder).size(), 19u)
                    << "the next start leaves no temporary; " << trace;
                if (finished && store.changes < failAt) {
                    EXPECT_EQ(loaded.playerData->playerName, "player 2");
                    break;
                }
                ASSERT_LT(failAt, 50);
            }
        }
}

// A start that cannot yet put a saved set in place (the disk is still full) reads that set, and its first save
// puts it in place once writes work again.
TEST_F(SaveSystemTest, SavedSetIsReadWhileItCannotBePutInPlace) {
    GameData before, after;
    Change(before, 1);
    Change(after, 2);
    Open().SaveAllFiles(before);
    store.changes = 0;
    store.failAfter = 1; // the journal is written, the first part file is not
    EXPECT_THROW(Open().SaveAllFiles(after), platform::PlatformError);

    auto saves = Open();
    EXPECT_FALSE(environment.errors.empty());
    GameData loaded;
    saves.LoadGameFile(loaded);
    EXPECT_EQ(loaded.ToJsonText(), after.ToJsonText());

    store.failAfter = -1;
    saves.SaveAllFiles(loaded);
    EXPECT_EQ(PartText(GameDataEnum::PLAYER_DATA), after.PartJson(GameDataEnum::PLAYER_DATA));
    EXPECT_FALSE(store.Exists(std::string(SaveSystem::SaveFolder) + "/saving.journal"));
}

// Saves made while the worker still writes an earlier set go over the copy it has yet to make a set of, and the disk
// then holds the last of them whole. When that work goes unmade (the write before it failed), the next save is
// handed over as ever.
TEST_F(SaveSystemTest, SavesMadeWhileASetIsWrittenReachTheDiskAsTheLastOfThem) {
    for (bool failing : {false, true}) {
        SCOPED_TRACE(failing ? "the write held fails" : "the write held goes on");
        std::mutex mutex;
        std::condition_variable changed;
        bool held = false, released = false;
        store.beforeWrite = [&] {
            std::unique_lock hold(mutex);
            if (std::exchange(held, true)) return;
            changed.notify_all();
            changed.wait(hold, [&] { return released; });
        };
        auto saves = Open();
        saves.FlushInBackground(true);
        GameData root;
        Change(root, 1);
        saves.SaveAllFiles(root);
        {
            std::unique_lock hold(mutex);
            changed.wait(hold, [&] { return held; });
        }
        Change(root, 2);
        saves.SaveAllFiles(root);
        Change(root, 3);
        root.userRateUsSaveData()->cooldown = !root.userRateUsSaveData()->cooldown;
        root.uiSaveData->triggerStates.push_back(true);
        saves.SaveAllFiles(root);
        if (failing) store.failAfter = store.changes;
        {
            std::lock_guard hold(mutex);
            released = true;
        }
        changed.notify_all();
        saves.Settle();
        store.beforeWrite = nullptr;
        store.failAfter = -1;
        if (failing) {
            EXPECT_FALSE(environment.errors.empty());
            Change(root, 4);
            saves.SaveAllFiles(root);
            saves.Settle();
        }
        GameData loaded;
        Open().LoadGameFile(loaded);
        for (GameDataEnum part : AllGameDataParts())
            EXPECT_EQ(loaded.PartJson(part), root.PartJson(part)) << GameDataKeyName(part);
    }
}

} // namespace

// Writing in the background, the saving thread flushes nothing and the set reads back at once. A set whose journal
// cannot be written was not saved: the folder keeps the set from before, the failure is logged, and the next save
// writes the whole set again rather than taking the files for written.
TEST_F(SaveSystemTest, BackgroundSaveCostsTheCallerNoFlushAndRedoesASetWhoseJournalFailed) {
    GameData before, after;
    Change(before, 1);
    Change(after, 2);
    auto saves = Open();
    saves.FlushInBackground(true);
    int flushes = platform::FlushesOnThisThread();
    saves.SaveAllFiles(before);
    EXPECT_EQ(platform::FlushesOnThisThread(), flushes);
    EXPECT_TRUE(saves.HasCurrentSave());
    saves.Settle();
    EXPECT_EQ(PartText(GameDataEnum::PLAYER_DATA), before.PartJson(GameDataEnum::PLAYER_DATA));

    store.changes = 0;
    store.failAfter = 0;
    saves.SaveAllFiles(after);
    saves.Settle();
    store.failAfter = -1;
    ASSERT_FALSE(environment.errors.empty());
    EXPECT_EQ(PartText(GameDataEnum::PLAYER_DATA), before.PartJson(GameDataEnum::PLAYER_DATA));

    saves.SaveAllFiles(after);
    saves.Settle();
    GameData loaded;
    Open().LoadGameFile(loaded);
    EXPECT_EQ(loaded.ToJsonText(), after.ToJsonText());
}

// A save the disk refused reaches it at the game's end, should the disk take writes again by then: a player who
// quits without another change keeps what the refused save held. Without a refusal, or after a wipe, the end writes
// nothing.
TEST_F(SaveSystemTest, ASaveTheDiskRefusedIsWrittenAgainAtTheEnd) {
    struct Case {
        const char* name;
        bool background, refused, wiped, written;
    };
    for (const Case& c :
         {Case{"refused in the background", true, true, false, true},
          Case{"refused in the foreground", false, true, false, true}, Case{"never refused", true, false, false, false},
          Case{"refused, then wiped", true, true, true, false}}) {
        SCOPED_TRACE(c.name);
        GameData before, after;
        Change(before, 1);
        Change(after, 2);
        auto saves = Open();
        saves.FlushInBackground(c.background);
        saves.SaveAllFiles(before);
        saves.Settle();

        store.changes = 0;
        store.failAfter = c.refused ? 0 : -1;
        try {
            saves.SaveAllFiles(after);
        } catch (const platform::PlatformError&) {
            EXPECT_FALSE(c.background);
        }
        saves.Settle();
        store.failAfter = -1;
        const std::string onDisk = (c.refused ? before : after).ToJsonText();
        if (!c.refused) Change(after, 3); // changed since, and never saved
        if (c.wiped) saves.CloseForRun();

        int writes = store.writes;
        saves.SaveAgainAtEndIfRefused(after);
        GameData loaded;
        Open().LoadGameFile(loaded);
        EXPECT_EQ(loaded.ToJsonText(), c.written ? after.ToJsonText() : onDisk);
        if (!c.written) EXPECT_EQ(store.writes, writes);
    }
}
