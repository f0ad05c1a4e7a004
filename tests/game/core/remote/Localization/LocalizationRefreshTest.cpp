/*
 * Checks how a newer manifest brings new texts to the device, and how damaged text files are
 * replaced. OnManifestFetched compares versions, fetches the changed sets for the languages in
 * use, and saves the manifest once these fetches have succeeded. The running texts stay as they
 * are; LoadManifest followed by LoadDefaultData stands in for the next launch. A saved manifest is
 * thus the sign of a complete refresh, and its absence lets the next launch try again.
 */
#include "LocalizationFixture.h"

#include <gtest/gtest.h>

using localization_test::cdn;
using localization_test::Localization;
using localization_test::Texts;

namespace {

// Where a finished refresh stores the manifest and where LoadManifest looks first, so its
// existence is what the tests check for success.
const std::string savedManifest = "Localization/LocalizationManifest.json";

/// A newer manifest whose change list names Common_UI.
LocalizationConfiguration Newer(LocalizationConfiguration manifest) {
    // The parameter is a copy, so the fixture's manifest keeps version 1 and the result counts as
    // newer.
    manifest.defaultData.version = 2;
    manifest.updateContentList = {{"Common", "UI"}};
    return manifest;
}

} // namespace

TEST(LocalizationRefresh, ANewerManifestRefetchesTheChangedSetsOfEveryLanguageInUseAndIsSavedForTheNextLaunch) {
    Localization l;
    l.Start();
    // Switching to Spanish and back leaves its files on disk. That makes Spanish a language in
    // use, to be refreshed along with the two that ship, although English is current again.
    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    LocalizationManager::OnLanguageChanged("English", nullptr);

    // The bodies change after the switch, so the new texts can reach the disk through the refresh
    // alone.
    l.Serve("Common", "UI", "English", {{"Play", "Play!"}});
    l.Serve("Common", "UI", "French", {{"Play", "Jouer !"}});
    l.Serve("Common", "UI", "Spanish", {{"Play", "¡Jugar!"}});
    LocalizationConfiguration newer = Newer(l.manifest);
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(newer));
    l.Settle();

    // The new body has no Hello, so the stored file joins the new "¡Jugar!" with the earlier "Hola
    // {[name]}".
    EXPECT_EQ(l.files.Read(Localization::Downloaded("Common", "UI", "Spanish")),
              std::optional(Texts({{"Play", "¡Jugar!"}, {"Hello", "Hola {[name]}"}})))
        << "a file downloaded before is replaced; a key the new one lacks keeps its earlier text";
    // English had no downloaded copy to merge with, so its file holds just the served key; the
    // texts in the build are not copied into it.
    EXPECT_EQ(l.files.Read(Localization::Downloaded("Common", "UI", "English")),
              std::optional(Texts({{"Play", "Play!"}})));
    EXPECT_TRUE(l.files.Exists(Localization::Downloaded("Common", "UI", "French")));
    EXPECT_FALSE(l.files.Exists(Localization::Downloaded("Level", "Goals", "English"))) << "unchanged sets stay";
    EXPECT_EQ(FromJson<LocalizationConfiguration>(l.files.Read(savedManifest).value_or("")).GetVersion(), "2");
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Play") << "takes effect at the next launch";
    EXPECT_EQ(LocalizationManager::Manifest().GetVersion(), "1");

    // The order matters: the manifest decides the version and root, and the texts are then loaded
    // by it.
    LocalizationManager::LoadManifest();
    LocalizationManager::LoadDefaultData();
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Play!");
}

// English succeeds and French fails. The English file is kept, but one failure is enough to hold
// the manifest back, so its version still counts as newer at the next check.
TEST(LocalizationRefresh, AManifestIsSavedOnlyWhenEveryLanguageRefreshed) {
    Localization l;
    l.Start();
    l.Serve("Common", "UI", "English", {{"Play", "Play!"}});
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(Newer(l.manifest)));
    l.Settle();
    EXPECT_TRUE(l.files.Exists(Localization::Downloaded("Common", "UI", "English")));
    EXPECT_FALSE(l.files.Exists(Localization::Downloaded("Common", "UI", "French"))) << "French answered 404";
    EXPECT_FALSE(l.files.Exists(savedManifest)) << "the next launch tries again";
}

TEST(LocalizationRefresh, TheSameVersionOrAFailedFetchChangesNothing) {
    Localization l;
    l.Start();
    LocalizationConfiguration same = Newer(l.manifest);
    // Floats just above 1 lie about 0.00000012 apart, so this literal rounds to exactly 1 and the
    // version is the same. The change list is not empty, which shows that the version alone
    // decides.
    same.defaultData.version = 1.00000001f;
    // Counted after Start, because start-up sends a request for the manifest itself.
    int before = static_cast<int>(l.http.sent.size());
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(same));
    // A failed request has no body, and the next call has a body that is not a manifest. Both must
    // end without a request and without a saved file.
    LocalizationManager::OnManifestFetched(platform::HttpResult::ProtocolError, std::nullopt);
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, std::string("<html>oops</html>"));
    l.Settle();
    EXPECT_EQ(static_cast<int>(l.http.sent.size()), before);
    EXPECT_FALSE(l.files.Exists(savedManifest));
}

TEST(LocalizationRefresh, ANewerManifestWithoutChangesIsSavedAtOnce) {
    Localization l;
    l.Start();
    LocalizationConfiguration newer = l.manifest;
    newer.defaultData.version = 3;
    int before = static_cast<int>(l.http.sent.size());
    // With nothing to fetch there is nothing to wait for: the file exists when the call returns,
    // without Settle.
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(newer));
    EXPECT_EQ(static_cast<int>(l.http.sent.size()), before);
    EXPECT_TRUE(l.files.Exists(savedManifest));
}

TEST(LocalizationRefresh, FetchesTheServedManifestAtStartUp) {
    Localization l;
    LocalizationConfiguration newer = Newer(l.manifest);
    // Served before Start, since start-up is what asks for it. Spanish needs no new body here: it
    // was never downloaded, so the refresh does not wait for it.
    l.served[cdn + "/LocalizationManifest.json"] = ToJson(newer);
    l.Serve("Common", "UI", "English", {{"Play", "Play!"}});
    l.Serve("Common", "UI", "French", {{"Play", "Jouer !"}});
    l.Start();
    l.Settle();
    EXPECT_EQ(l.Requests("/LocalizationManifest.json"), 1);
    EXPECT_TRUE(l.files.Exists(savedManifest));
}

// The names become parts of a file path and of an address. The cases put a step upwards in the
// main key, the sub key and the root, and the last one makes the root absolute.
TEST(LocalizationRefresh, NamesThatWouldLeaveTheFolderAreRefusedAndTheManifestIsNotSaved) {
    struct Case {
        std::string mainKey, subKey, root;
    } cases[] = {
        {"..", "UI", "Default"}, {"Common", "../../x", "Default"}, {"Common", "UI", "../up"}, {"Common", "UI", "/abs"}};
    for (const auto& c : cases) {
        Localization l;
        // Starts with the good manifest, so that the bad names arrive as an update to a working
        // state.
        l.Start();
        LocalizationConfiguration bad = l.manifest;
        bad.defaultData = {2.0f, c.root};
        // The set is both listed and named as changed, so the refresh has a reason to fetch it and
        // must refuse it by its name.
        bad.localizeDataList.push_back(Localization::Set(c.mainKey, c.subKey, false));
        bad.updateContentList = {{c.mainKey, c.subKey}};
        l.served[cdn + "/Default/" + c.mainKey + "/" + c.subKey + "/English.json"] = Texts({{"Play", "x"}});
        LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(bad));
        l.Settle();
        EXPECT_FALSE(l.files.Exists(savedManifest)) << c.mainKey << c.subKey << c.root;
        // The refusal comes before the network: no request with a step upwards goes out. The
        // folder count below then checks that no extra top-level folder appeared.
        EXPECT_EQ(l.Requests("/.."), 0);
        EXPECT_TRUE(l.files.ListFolders("").size() <= 2u);
    }
}

// A player reading Spanish, and the next manifest, which moves the root to `root`.
LocalizationConfiguration SpanishThenARootMovedTo(Localization& l, const char* root) {
    // Calls Start itself, so the caller must not. The manifest is returned without being
    // delivered, which leaves the caller time to serve bodies under the new root and to edit the
    // change list.
    l.Start();
    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    LocalizationConfiguration moved = Newer(l.manifest);
    moved.defaultData.rootDirectoryName = root;
    return moved;
}

TEST(LocalizationRefresh, AManifestThatMovesItsRootDeliversFromTheNewRootAndIsReadFromThereNextLaunch) {
    Localization l;
    LocalizationConfiguration moved = SpanishThenARootMovedTo(l, "Winter");
    // The goals are served below as well, although the change list names Common_UI alone: under a
    // new root nothing has been stored yet, and one missing file would keep the manifest from
    // being saved.
    l.Serve("Common", "UI", "Spanish", {{"Play", "¡A jugar!"}, {"Hello", "Hola {[name]}"}}, "Winter");
    l.Serve("Common", "UI", "English", {{"Play", "Play on"}, {"Hello", "Hi {[name]}"}}, "Winter");
    l.Serve("Common", "UI", "French", {{"Play", "On joue"}, {"Hello", "Salut {[name]}"}}, "Winter");
    for (const char* language : {"English", "French", "Spanish"})
        l.Serve("Level", "Goals", language, {{"Goal", "Goal"}}, "Winter");
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(moved));
    l.Settle();

    // The Spanish file is both changed and absent under the new root, yet it is requested once.
    EXPECT_EQ(l.Requests("/Winter/Common/UI/Spanish.json"), 1);
    // The default root also names the local folder, so the new files lie beside the old ones and
    // the running game keeps its own until the new manifest is read.
    EXPECT_TRUE(l.files.Exists("Localization/Winter/Common/UI/Spanish.json"));
    EXPECT_EQ(FromJson<LocalizationConfiguration>(l.files.Read(savedManifest).value_or("")).GetVersion(), "2");
    LocalizationManager::LoadManifest();
    LocalizationManager::LoadDefaultData();
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "¡A jugar!") << "the changed text arrives";
}

// The change list names only the goals: the sets it does not name have no copy under the new root yet, so they
// come from there too, in every language in use (the built-in English as well).
TEST(LocalizationRefresh, AMovedRootBringsEverySetItListsNotOnlyTheChangedOnes) {
    Localization l;
    LocalizationConfiguration moved = SpanishThenARootMovedTo(l, "Winter");
    moved.updateContentList = {{"Level", "Goals"}};
    for (const char* language : {"English", "French", "Spanish"}) {
        // Each text ends with its language, so the check at the end can tell a Spanish file from
        // English standing in.
        l.Serve("Common", "UI", language, {{"Play", std::string("Play ") + language}, {"Hello", "Hi {[name]}"}},
                "Winter");
        l.Serve("Level", "Goals", language, {{"Goal", std::string("Goal ") + language}}, "Winter");
    }
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(moved));
    l.Settle();
    for (const char* language : {"English", "French", "Spanish"}) {
        EXPECT_TRUE(l.files.Exists(std::string("Localization/Winter/Common/UI/") + language + ".json")) << language;
        EXPECT_TRUE(l.files.Exists(std::string("Localization/Winter/Level/Goals/") + language + ".json")) << language;
    }
    LocalizationManager::LoadManifest();
    LocalizationManager::LoadDefaultData();
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Play Spanish") << "never the raw key";
}

TEST(LocalizationRefresh, AMovedRootIsNotSavedUntilEverySetArrivedFromIt) {
    Localization l;
    l.Start();
    LocalizationConfiguration moved = Newer(l.manifest);
    moved.defaultData.rootDirectoryName = "Winter";
    l.Serve("Common", "UI", "English", {{"Play", "Play on"}}); // only under the old root
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(moved));
    l.Settle();
    EXPECT_FALSE(l.files.Exists(savedManifest));
    // The new English text waits under the old root. That it was not stored shows that the refresh
    // asks the new root and does not turn back to the old one.
    EXPECT_FALSE(l.files.Exists(Localization::Downloaded("Common", "UI", "English")));
}

TEST(LocalizationDamage, ADamagedDownloadedFileFallsBackToTheBuildOrEnglishAndIsFetchedAgain) {
    Localization l;
    l.Start();
    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    ASSERT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Jugar");
    // The first damage is a list cut off in the middle of a key, the second is not JSON at all.
    // Both must be handled alike.
    for (const char* damage : {"[{\"localizeKey\":\"Play\",\"locali", "\x01\x02 not a text"}) {
        l.files.Write(Localization::Downloaded("Common", "UI", "Spanish"), damage);
        LocalizationManager::LoadDefaultData();
        EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Play")
            << "Spanish has no copy in the build: English stands in, never the key";
        EXPECT_EQ(LocalizationManager::GetTranslation("Hello", "Common_UI"), "Hello {[name]}");
    }
    // This test serves no newer manifest, so the one extra request comes from the damaged file and
    // not from a change list.
    int before = l.Requests("/Default/Common/UI/Spanish.json");
    LocalizationManager::FetchManifest();
    l.Settle();
    EXPECT_EQ(l.Requests("/Default/Common/UI/Spanish.json"), before + 1) << "fetched again at the next check";
    // The fetched file is on disk by now, but the texts in memory are still the English ones until
    // they are loaded again.
    LocalizationManager::LoadDefaultData();
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Jugar");
}

TEST(LocalizationDamage, AServedFileThatLacksKeysOrDoesNotParseNeverShowsARawKey) {
    Localization l;
    // Set before Start so that the switch downloads this shorter body. A missing key does not fail
    // the switch: Spanish becomes current and English fills in that key alone.
    l.Serve("Common", "UI", "Spanish", {{"Play", "Jugar"}}); // lacks Hello
    l.Start();
    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Spanish");
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Jugar");
    EXPECT_EQ(LocalizationManager::GetTranslation("Hello", "Common_UI"), "Hello {[name]}") << "English stands in";

    // A newer one that is cut short is not kept: the earlier copy stays.
    l.served[cdn + "/Default/Common/UI/Spanish.json"] = "[{\"localizeKey\":\"Play\",\"localizeValue\":\"Jug";
    LocalizationManager::OnManifestFetched(platform::HttpResult::Success, ToJson(Newer(l.manifest)));
    l.Settle();
    // Loads from disk again; without this the check would see the texts still in memory and say
    // nothing about the stored copy.
    LocalizationManager::LoadDefaultData();
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "Common_UI"), "Jugar");
}
