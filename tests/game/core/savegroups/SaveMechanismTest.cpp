/*
 * Checks that groups of string key-value pairs come back unchanged after being written to files or
 * preferences, plain or encrypted. The fixture owns the temporary folder, the stores, the
 * converter and the captured log lines, and wires them into the one mechanism living in the scene.
 * A round trip writes through one mechanism, calls Restart to flush and reopen the preferences,
 * then calls Mechanism again for a new one over the reopened store. Tests of a single group skip
 * the scene and pass the same stores straight to the group.
 */
#include "game/core/savegroups/SaveMechanism.h"
#include "engine/core/Engine.h"
#include "game/core/persistence/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace Kelvane::SaveMechanismFramework;
using Kelvane::Utility::ConverterSecrets;
using Kelvane::Utility::ObjectConverter;

// The expected cipher text in the first test depends on this password and salt, so changing either
// breaks that literal. The salt is copied by iterator range, which gives its 13 characters without
// a terminating zero.
ConverterSecrets Secrets() {
    std::string salt = "thirteen-byte";
    return {"abc123", std::vector<std::uint8_t>(salt.begin(), salt.end())};
}

struct TimerRecord {
    std::string name;
    int seconds = 0;
    RECORD(TimerRecord, name, seconds)
};

class SaveMechanismTest : public testing::Test {
protected:
    SaveMechanismTest()
        : files(temp.Path()), platformStore(temp / ".platform", platform::DiskFileStore::Access::Writable),
          preferences(std::make_unique<platform::FilePreferences>(platformStore, "prefs.txt")), converter(Secrets()) {}

    // A destructor body runs before the members are destroyed, so the mechanism leaves the scene
    // while the stores it was given still exist.
    ~SaveMechanismTest() override {
        if (auto live = FindObjectOfType<SaveMechanism>()) DestroyImmediate(live->ObjectRef());
    }

    // All three channels append to the same list, so a test sees the text and order of messages
    // but not their severity. Each view is copied into a string, because it need not outlive the
    // call.
    GroupLog Log() {
        return GroupLog{[this](std::string_view l) { lines.emplace_back(l); },
                        [this](std::string_view l) { lines.emplace_back(l); },
                        [this](std::string_view l) { lines.emplace_back(l); }};
    }
    GroupStores Stores() { return GroupStores{files, *preferences, converter, Log()}; }
    /// The scene's save mechanism over this test's stores; the one before it goes first.
    SaveMechanism& Mechanism() {
        // A reference returned by an earlier call must not be used after this, as its component is
        // destroyed here.
        if (auto live = FindObjectOfType<SaveMechanism>()) DestroyImmediate(live->ObjectRef());
        auto mechanism = SaveMechanism::SharedInstance();
        mechanism->UseStores(files, *preferences, converter, Log());
        return *mechanism;
    }
    // The new object is built before the assignment destroys the old one, so the explicit Save has
    // to come first for the new one to read the values. A mechanism wired earlier was given the
    // old object; call Mechanism() afterwards.
    void Restart() {
        preferences->Save();
        preferences = std::make_unique<platform::FilePreferences>(platformStore, "prefs.txt");
    }

    // Declaration order matters: both file stores are built from the folder, and the preferences
    // from platformStore. Destruction runs in reverse, so the folder goes last.
    testing_support::TempFolder temp;
    save_testing::FailingFileStore files;
    platform::DiskFileStore platformStore;
    std::unique_ptr<platform::FilePreferences> preferences;
    ObjectConverter converter;
    std::vector<std::string> lines;
};

TEST_F(SaveMechanismTest, CipherMatchesTheReferenceAndReadsBlanksAsPlus) {
    std::string cipher = converter.Encrypt("{\"playerName\":\"Zoë 料理 🍰\"}");
    EXPECT_EQ(cipher, "yGkhPT5PYh+wFCNOT3FvFqkkwxlMehb8BVEe1jBQBAABS6cr7VlPd5x4f9VZJptg22STKsmj3tVI6aVrHdj4KQ==");
    // The expected text contains a plus sign, so the loop really changes it; decryption has to
    // read the blank as that plus again.
    std::string blanks = cipher;
    for (char& c : blanks)
        if (c == '+') c = ' ';
    EXPECT_EQ(converter.Decrypt(blanks), "{\"playerName\":\"Zoë 料理 🍰\"}");
    EXPECT_EQ(ObjectConverter::ToObject(ObjectConverter::ToByteArray("text")), "text");
}

TEST_F(SaveMechanismTest, GroupsSurviveARestartInEveryLocation) {
    for (auto location : {EDataSaveType::PersistentBinaryData, EDataSaveType::PersistentJsonData,
                          EDataSaveType::PersistentEncryptedJsonData, EDataSaveType::PlayerPrefs,
                          EDataSaveType::EncryptedPlayerPrefs}) {
        // The name carries the enum's number, so the checks after the loop depend on the
        // enumerators' values: Group1 has to be the plain JSON file and Group4 an encrypted
        // preference.
        std::string name = "Group" + std::to_string(static_cast<int>(location));
        {
            auto& mechanism = Mechanism();
            mechanism.Initialize();
            mechanism.LoadGroup(name, location);
            // Writing b, a, b shows that an update replaces the value in place: the JSON below
            // lists b with 3 first, then a with 1, neither sorted nor duplicated.
            mechanism.UpdateData(name, "b", "2");
            mechanism.UpdateData(name, "a", "1");
            mechanism.UpdateData(name, "b", "3");
            mechanism.SaveAll();
        }
        Restart();
        auto& mechanism = Mechanism();
        mechanism.Initialize();
        mechanism.LoadGroup(name, location);
        EXPECT_EQ(mechanism.GetValue(name, "b"), "3") << name;
        EXPECT_EQ(mechanism.GetValue(name, "a"), "1") << name;
    }
    EXPECT_TRUE(files.Exists("Group0.bgd"));
    EXPECT_TRUE(files.Exists("Group1.jgd"));
    EXPECT_EQ(
        files.Read("Group1.jgd"),
        std::optional<std::string>(R"({"_keyValuePairs":[{"_key":"b","_value":"3"},{"_key":"a","_value":"1"}]})"));
    // Base64 ends in two equals signs only when the byte count is one more than a multiple of
    // three, so other group contents could fail this check without a fault in the encryption.
    EXPECT_NE(preferences->GetString("Group4").find("=="), std::string::npos);
}

TEST_F(SaveMechanismTest, DefaultGroupKeepsTheFrameworkTimersInOnePreference) {
    auto& mechanism = Mechanism();
    mechanism.Initialize();
    mechanism.LoadDefaultGroup("Framework", EDataSaveType::PlayerPrefs);
    // A second call does not replace the default group: the name stays Framework.
    mechanism.LoadDefaultGroup("Other", EDataSaveType::PersistentJsonData);
    ASSERT_EQ(mechanism.DefaultGroup()->Name(), "Framework");
    EXPECT_FALSE(mechanism.IsGroupLoaded("Framework")) << "the default group is not listed";

    mechanism.DefaultGroup()->UpdateValue("Delivery", ToJson(TimerRecord{"oven", 90}));
    // An empty string can be stored but reads back as no value, just like a missing key.
    mechanism.DefaultGroup()->UpdateValue("Empty", "");
    EXPECT_FALSE(mechanism.DefaultGroup()->GetValue("Empty"));
    EXPECT_FALSE(mechanism.DefaultGroup()->GetObjectOfType<TimerRecord>("Missing"));
    mechanism.SaveAll();
    Restart();

    auto& again = Mechanism();
    // The default group loads here without Initialize, whereas LoadGroup throws before it.
    again.LoadDefaultGroup("Framework", EDataSaveType::PlayerPrefs);
    auto timer = again.DefaultGroup()->GetObjectOfType<TimerRecord>("Delivery");
    ASSERT_TRUE(timer);
    EXPECT_EQ(timer->seconds, 90); // NOLINT(bugprone-unchecked-optional-access): asserted above
}

TEST_F(SaveMechanismTest, MapKeepsFirstValuesAndLogsDuplicates) {
    DictionaryPlusSS map;
    // Just the first of the three channels is set, so the duplicate message has to arrive through
    // that one.
    GroupLog log{[this](std::string_view l) { lines.emplace_back(l); }, {}, {}};
    map.Add("k", "1", log);
    map.Add("k", "2", log);
    EXPECT_EQ(map.Get("k"), "1");
    EXPECT_EQ(lines.back(), "k (Key): Already exists in dictionary");
    // UpdateValue inserts an absent key, while Add leaves an existing one alone, so the count is
    // two: k and n.
    map.UpdateValue("n", "5");
    EXPECT_EQ(map.Count(), 2);
    // A miss overwrites the output with an empty string, so callers cannot keep a default in it.
    std::string value = "stale";
    EXPECT_FALSE(map.TryGetValue("absent", value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(map.ContainsValue("5"));
    map.Remove("k");
    EXPECT_FALSE(map.ContainsKey("k"));
}

TEST_F(SaveMechanismTest, FailedFileWritesAreIgnoredAndBadTextStartsEmpty) {
    // Zero makes the very first write fail; -1 switches the failures off again.
    files.failAfter = 0;
    GroupData group("Lost", EDataSaveType::PersistentJsonData);
    group.UpdateValue("a", "1");
    EXPECT_NO_THROW(group.Save(Stores()));
    files.failAfter = -1;
    EXPECT_FALSE(files.Exists("Lost.jgd"));

    preferences->SetString("Broken", "not base64 !!");
    GroupData broken("Broken", EDataSaveType::EncryptedPlayerPrefs);
    // The value is set before loading to show that a failed Load also drops what the group held in
    // memory.
    broken.UpdateValue("a", "1");
    EXPECT_FALSE(broken.Load(Stores()));
    EXPECT_EQ(broken.GetValue("a"), std::nullopt);

    auto& mechanism = Mechanism();
    EXPECT_ANY_THROW(mechanism.LoadGroup("Before", EDataSaveType::PlayerPrefs)) << "Initialize comes first";
}

TEST_F(SaveMechanismTest, OneLivesInTheSceneAndAutoSaveStoresAtPauseAndQuit) {
    auto& mechanism = Mechanism();
    EXPECT_EQ(SaveMechanism::SharedInstance().TryGet(), &mechanism);
    auto second = Object::Create("Second");
    second->AddComponent<SaveMechanism>();
    Engine::RunFrame(0.01f);
    EXPECT_FALSE(second) << "a second one removes its object";
    EXPECT_EQ(SaveMechanism::SharedInstance().TryGet(), &mechanism);

    mechanism.Initialize();
    mechanism.LoadDefaultGroup("Framework", EDataSaveType::PlayerPrefs);
    mechanism.LoadGroup("Listed", EDataSaveType::PlayerPrefs);
    mechanism.DefaultGroup()->UpdateValue("a", "1");
    mechanism.UpdateData("Listed", "b", "2");
    // Minimising stands for the pause, and restoring the window lets the next pause be a new one.
    Engine::SetMinimised(true);
    Engine::SetMinimised(false);
    EXPECT_EQ(preferences->GetString("Framework"), "") << "nothing is stored without AutoSaveOnQuit";

    mechanism.AutoSaveOnQuit = true;
    Engine::SetMinimised(true);
    Engine::SetMinimised(false);
    EXPECT_NE(preferences->GetString("Framework").find("\"a\""), std::string::npos);
    EXPECT_NE(preferences->GetString("Listed").find("\"b\""), std::string::npos);

    // The pause above stored 1 and 2, so finding 9 or 8 afterwards can only come from the save at
    // quit.
    mechanism.DefaultGroup()->UpdateValue("a", "9");
    mechanism.UpdateData("Listed", "b", "8");
    Engine::Close();
    EXPECT_NE(preferences->GetString("Framework").find("9"), std::string::npos) << "quit stores the default group";
    EXPECT_EQ(preferences->GetString("Listed").find("8"), std::string::npos) << "and not the listed ones";
}

} // namespace
