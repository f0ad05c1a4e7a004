/*
 * Exercises the static LocalizationManager: text lookup, placeholder filling, language switches,
 * font choice and manifest loading. A Localization fixture supplies the manifest, served bodies,
 * files and preferences; what a test changes before Start shapes the first load, what it changes
 * later shapes the next switch. A switch whose files are at hand answers inside the call, while
 * one that must download answers once Settle has run the requests. Results are kept in an
 * optional, so that no answer yet, success and failure stay distinct.
 */
#include "LocalizationFixture.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "local/content/CachedContentDelivery.h"
#include "platform/files/AtomicFile.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/services/ServiceControl.h"

#include "support/LocalServerSupport.h"
#include <gtest/gtest.h>

using localization_test::Localization;
using localization_test::Texts;

namespace {

// A lookup that finds nothing returns the key itself, so a result equal to the key, such as "A"
// from Extra_Set below, is how absent text shows.
std::string Tr(const std::string& key, const std::string& set = "Common_UI") {
    return LocalizationManager::GetTranslation(key, set);
}

} // namespace

TEST(LocalizationLookup, MissingSetsAndKeysGiveTheKeyAndTheFirstDuplicateWins) {
    Localization l;
    l.Start();
    EXPECT_EQ(Tr("Play"), "Play");
    EXPECT_EQ(Tr("Play", "Nope_Set"), "Play");
    EXPECT_EQ(Tr("Missing"), "Missing");
    EXPECT_EQ(Tr("Goal", "Level_Goals"), "Goal") << "only load-always sets are loaded at start-up";
    // False means there was no such set to remove, which ties the miss above to an unloaded set
    // and not to a missing key.
    EXPECT_FALSE(LocalizationManager::RemoveDataFromLibrary("Level_Goals"));

    LocalizationManager::AddDataToLibrary("Extra_Set", Texts({{"A", "first"}, {"A", "second"}}));
    EXPECT_EQ(Tr("A", "Extra_Set"), "first");
    LocalizationManager::AddDataToLibrary("Extra_Set", "<html>error</html>");
    EXPECT_EQ(Tr("A", "Extra_Set"), "first") << "a malformed set changes nothing";
    // Adding a set under a name already in use replaces its texts: "again" takes over from
    // "first". The rule that the first duplicate wins holds within one text, not between two
    // calls.
    LocalizationManager::AddDataToLibrary("Extra_Set", Texts({{"A", "again"}}));
    EXPECT_EQ(Tr("A", "Extra_Set"), "again");
    EXPECT_TRUE(LocalizationManager::RemoveDataFromLibrary("Extra_Set"));
    EXPECT_EQ(Tr("A", "Extra_Set"), "A");
}

// Parameters are applied one after another to the text built so far. With a = "{[b]}" and b = "x",
// "{[a]}" becomes "{[b]}" and then "x". A value that contains its own placeholder is not expanded
// again, so n = "{[n]}" leaves "{[n]}" and the replacement ends. A placeholder without a parameter
// stays as written.
TEST(LocalizationLookup, ReplacesEveryPlaceholderOfEachParameterInOrder) {
    struct Case {
        std::vector<Parameters> parameters;
        std::string text, expected;
    } cases[] = {
        {{}, "Level {[level]}", "Level {[level]}"},
        {{{"level", "5"}, {"total", "40"}}, "{[level]} of {[total]}", "5 of 40"},
        {{{"n", "2"}}, "{[n]} and {[n]}", "2 and 2"},
        {{{"other", "1"}}, "Level {[level]}", "Level {[level]}"},
        {{{"a", "{[b]}"}, {"b", "x"}}, "{[a]}", "x"},
        {{{"n", "{[n]}"}}, "{[n]}", "{[n]}"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocalizationManager::ReplacePrameters(c.parameters, c.text), c.expected) << c.text;
    // The overload with parameters looks the text up first and fills it in afterwards, so the
    // stored "Hello {[name]}" comes back as "Hello Ana".
    Localization l;
    l.Start();
    EXPECT_EQ(LocalizationManager::GetTranslation("Hello", {{"name", "Ana"}}, "Common_UI"), "Hello Ana");
}

// Spanish is in the manifest but has to be downloaded, so a new player with a Spanish device
// starts in English. Names match exactly: "french" is refused for its case, and "1" is not read as
// the number of a language.
TEST(LocalizationLanguage, NewPlayerTakesTheSystemLanguageOnlyWhenItShipsInTheBuild) {
    struct Case {
        std::string system, expected;
    } cases[] = {{"French", "French"},   {"Spanish", "English"}, {"Japanese", "English"},
                 {"Klingon", "English"}, {"french", "English"},  {"1", "English"}};
    Localization l;
    l.Start();
    // The device language changes after Start and no reload follows: without a stored choice,
    // CurrentLanguage works out its answer from the device when it is asked.
    for (const auto& c : cases) {
        l.device.language = c.system;
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), c.expected) << c.system;
    }
    EXPECT_FALSE(l.preferences.HasKey(LocalizationManager::currentLanguageKey)) << "nothing is stored";
    // The list of languages to choose from includes Spanish, although the loop above refused it as
    // an automatic choice.
    EXPECT_EQ(LocalizationManager::GetAllLanguages(),
              (std::vector<LanguageNames>{LanguageNames::English, LanguageNames::French, LanguageNames::Spanish}));
    EXPECT_EQ(LocalizationManager::GetLanguageCode(LanguageNames::Spanish), LanguageCodes::es);
}

TEST(LocalizationLanguage, ChoosingTheCurrentLanguageAnswersAtOnceWithoutPopup) {
    Localization l;
    l.Start();
    std::optional<bool> result;
    // English is already current here, so the callback has run by the time the call returns; no
    // Settle is needed.
    LocalizationManager::OnLanguageChanged("English", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, true);
    EXPECT_EQ(l.processingShown, 0);
}

TEST(LocalizationLanguage, SwitchingToADownloadedLanguageFetchesItsFilesOnceAndKeepsIt) {
    Localization l;
    l.Start();
    int changes = 0;
    // Declared after the counter, so it is destroyed before it and the listener does not outlive
    // the variable it captures by reference.
    Lifetime listening; // the listener ends with the test
    LocalizationManager::RegisterLocalizedEvent(Delegate<>(listening, [&] { ++changes; }));
    std::optional<bool> result;
    LocalizationManager::OnLanguageChanged("Spanish", [&](bool ok) { result = ok; });
    // On an optional this asks whether a value is present, not whether the value is false: the
    // callback has not run yet.
    EXPECT_FALSE(result) << "the files arrive later";
    l.Settle();
    EXPECT_EQ(result, true);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(l.processingShown, 1);
    EXPECT_EQ(Tr("Play"), "Jugar");
    EXPECT_EQ(Tr("Goal", "Level_Goals"), "Objetivo") << "a switch loads every set of the manifest";
    EXPECT_EQ(l.preferences.GetString(LocalizationManager::currentLanguageKey), "Spanish");
    EXPECT_TRUE(LocalizationManager::FallbackFonts().empty()) << "Spanish shares the English font";

    // Back to English and again to Spanish: its files are there, so nothing is fetched; a removed file is
    // fetched alone.
    LocalizationManager::OnLanguageChanged("English", nullptr);
    // No Settle before this line: the English texts are at hand, so the switch has finished when
    // the call returns.
    EXPECT_EQ(Tr("Play"), "Play");
    // Removes one of the two Spanish files. The next switch must then send exactly one request,
    // for Level/Goals, and take Common/UI from the copy on disk.
    l.files.Delete(Localization::Downloaded("Level", "Goals", "Spanish"));
    int before = static_cast<int>(l.http.sent.size());
    LocalizationManager::OnLanguageChanged("Spanish", [&](bool ok) { result = ok; });
    l.Settle();
    // Stops the test if the count is wrong, because the next line reads the last request and would
    // otherwise look at one from an earlier switch.
    ASSERT_EQ(static_cast<int>(l.http.sent.size()), before + 1);
    EXPECT_NE(l.http.sent.back().url.find("Level/Goals/Spanish.json"), std::string::npos);
    EXPECT_EQ(Tr("Play"), "Jugar");
}

// The popup depends on the cause: offline shows the no-internet popup once and no error, while a
// file the server lacks or a body that is not a text shows one error.
TEST(LocalizationLanguage, AFailedSwitchChangesNothingAndShowsItsPopup) {
    struct Case {
        bool online;
        bool errorPage;
        int noInternet;
        std::size_t errors;
    } cases[] = {{false, false, 1, 0}, {true, false, 0, 1}, {true, true, 0, 1}};
    for (const auto& c : cases) {
        Localization l;
        l.Start();
        // Keeps the addresses and swaps the bodies, so that requests succeed but deliver a web
        // page. The other cases then drop the entries altogether, which makes the requests
        // themselves fail.
        for (auto& [url, body] : l.served)
            body = "<html>Sign in to the network</html>";
        if (!c.errorPage) l.served.clear();
        l.reachability.status = c.online ? platform::NetworkReach::LocalNetwork : platform::NetworkReach::None;
        std::optional<bool> result;
        LocalizationManager::OnLanguageChanged("Spanish", [&](bool ok) { result = ok; });
        l.Settle();
        EXPECT_EQ(result, false);
        EXPECT_EQ(l.noInternetShown, c.noInternet);
        EXPECT_EQ(l.errorsShown.size(), c.errors);
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
        EXPECT_FALSE(l.preferences.HasKey(LocalizationManager::currentLanguageKey));
        EXPECT_EQ(Tr("Play"), "Play");
        EXPECT_FALSE(l.files.Exists(Localization::Downloaded("Common", "UI", "Spanish")))
            << "an error page is not kept as a language file";
    }
}

// French ships in the build, so none of these switches needs Settle. The base font stays the Latin
// one; a language with its own font adds it to the fallback list, and English leaves that list
// empty.
TEST(LocalizationLanguage, ALanguageWithItsOwnFontUsesItAsTheFallbackAndAMissingFontFallsBackToEnglish) {
    Localization l;
    l.Start();
    EXPECT_EQ(LocalizationManager::BaseFont(), "fonts/Latin.ttf");
    LocalizationManager::OnLanguageChanged("French", nullptr);
    EXPECT_EQ(Tr("Play"), "Jouer");
    EXPECT_EQ(LocalizationManager::FallbackFonts(), std::vector<std::string>{"fonts/French.ttf"});
    LocalizationManager::OnLanguageChanged("English", nullptr);
    EXPECT_TRUE(LocalizationManager::FallbackFonts().empty());

    // German is in the build by the manifest but has no font in the table.
    LocalizationConfiguration withGerman = LocalizationManager::Manifest();
    // The last flag marks the language as part of the build. The test of downloaded fonts below
    // passes false there for the same language.
    withGerman.languageData.push_back({LanguageNames::German, "Fonts/German", true, true});
    // LoadManifest takes the saved copy before the one in the build, so writing this file is
    // enough to bring German in.
    l.files.Write("Localization/LocalizationManifest.json", ToJson(withGerman));
    LocalizationManager::LoadManifest();
    // Starting from French shows where a missing font leads: the manager goes to English and does
    // not stay with the language it had. A failed download of texts, by contrast, leaves the
    // current language alone.
    LocalizationManager::OnLanguageChanged("French", nullptr);
    std::optional<bool> result;
    LocalizationManager::OnLanguageChanged("German", [&](bool ok) { result = ok; });
    EXPECT_EQ(result, false);
    EXPECT_EQ(l.errorsShown, std::vector<std::string>{"Error In Translating"});
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(Tr("Play"), "Play");
}

// A language whose font does not ship takes it from the content network, over real HTTP from the local server,
// under a key made from the font's path; a font the network does not have fails the switch, which ends in English.
TEST(LocalizationLanguage, AFontThatDoesNotShipComesFromTheContentNetwork) {
    Localization l;
    testing_support::TempFolder served, serverFolder, cacheFolder;
    const std::string font = "the bytes of the German font";
    platform::MakeFolders(served / "cdn/localization/fonts");
    platform::WriteFileAtomically(served / "cdn/localization/fonts/german.asset", font);
    // The key is the font path in lower case between a prefix and an extension: "Fonts/German"
    // gives "localization/fonts/" + "fonts/german" + ".asset". The second argument is where the
    // file lies below cdn/, and need not repeat the key.
    auto entries = JsonValue::Array();
    entries.Add(testing_support::CatalogEntry("localization/fonts/fonts/german.asset",
                                              "localization/fonts/german.asset", font));
    testing_support::WriteCatalog(served.Path(), entries);
    auto server = testing_support::StartLocalServer(serverFolder / "data", served.Path(), &l.clock);
    platform::ServiceControl control;
    platform::CurlHttpClient http{control};
    platform::DiskFileStore cache{cacheFolder.Path(), platform::DiskFileStore::Access::Writable};
    local::CachedContentDelivery delivery{http, cache, nullptr};
    // The service is given a pointer to the delivery, which therefore has to outlive its use here.
    // Init answers later, through the pump, and the catalog must be ready before a switch can ask
    // for a font.
    AddressableService::Install(&delivery, server->BaseUrl() + "cdn/catalog.json");
    bool ready = false;
    AddressableService::Init([&] { ready = true; });
    ASSERT_TRUE(testing_support::PumpUntil(http, delivery, [&] { return ready; }));

    for (auto [language, path] :
         {std::pair{LanguageNames::German, "Fonts/German"}, std::pair{LanguageNames::Italian, "Fonts/Italian"}}) {
        // Both languages get complete texts, but the catalog has an entry for the German font
        // alone. The font is then the one thing that makes the Italian switch fail.
        l.manifest.languageData.push_back({language, path, true, false});
        l.Serve("Common", "UI", EnumName(language), {{"Play", "Play " + EnumName(language)}});
        l.Serve("Level", "Goals", EnumName(language), {{"Goal", "Goal"}});
    }
    l.Start();
    std::optional<bool> result;
    auto switchTo = [&](const char* language) {
        // Clears the previous answer; otherwise the pump would stop at once on the old value and
        // the Italian check would read the German result.
        result.reset();
        LocalizationManager::OnLanguageChanged(language, [&](bool ok) { result = ok; });
        // Two clients are at work: the texts come through the fixture's http, the font through the
        // real one. The condition therefore polls the fixture's client while PumpUntil drives the
        // other two objects.
        ASSERT_TRUE(testing_support::PumpUntil(http, delivery, [&] {
            l.http.Poll();
            return result.has_value();
        })) << language;
    };

    switchTo("German");
    EXPECT_EQ(result, true);
    EXPECT_EQ(Tr("Play"), "Play German");
    // Guards the index on the next line, which takes the entry as the path of a file on disk and
    // compares its bytes with the served font.
    ASSERT_EQ(LocalizationManager::FallbackFonts().size(), 1u);
    EXPECT_EQ(platform::ReadWholeFile(LocalizationManager::FallbackFonts()[0]), font);

    switchTo("Italian");
    EXPECT_EQ(result, false);
    EXPECT_EQ(l.errorsShown, std::vector<std::string>{"Error In Translating"});
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(Tr("Play"), "Play");
    EXPECT_TRUE(LocalizationManager::FallbackFonts().empty());
}

TEST(LocalizationFiles, ADownloadedCopyWinsOverTheBuildAndAppVersionsFetchFromTheirOwnRoot) {
    Localization l;
    // The entry for this app version carries its own version and root. The version 2.0 reads back
    // as "2", and downloads come from V2 in place of the default root.
    l.manifest.buildVersionData = {{"1_2_3", {2.0f, "V2"}}};
    l.Serve("Common", "UI", "Spanish", {{"Play", "Jugar v2"}}, "V2");
    l.Serve("Level", "Goals", "Spanish", {{"Goal", "Objetivo v2"}}, "V2");
    // Written before Start, as if left by an earlier run, so that the first load finds this copy
    // and prefers it to the text in the build.
    l.files.Write(Localization::Downloaded("Common", "UI", "English"), Texts({{"Play", "Play now"}}));
    l.Start();
    EXPECT_EQ(Tr("Play"), "Play now");
    EXPECT_EQ(LocalizationManager::Manifest().GetVersion(), "2");

    LocalizationManager::OnLanguageChanged("Spanish", nullptr);
    l.Settle();
    EXPECT_EQ(Tr("Play"), "Jugar v2");
    EXPECT_TRUE(l.files.Exists(Localization::Downloaded("Common", "UI", "Spanish"))) << "stored under the local root";
    // Both Spanish files have arrived, so nothing remains to download, even though they came from
    // V2 and lie under the default folder.
    EXPECT_FALSE(LocalizationManager::IsDownloadRequiredForLanguage(LanguageNames::Spanish));
}

TEST(LocalizationFiles, ALoadThatFallsBackToEnglishLeavesOnlyEnglishTexts) {
    Localization l;
    // French ships for Common_UI but not for Level_Goals.
    l.build.Delete("text/Localization/Default/Level.json");
    // Puts the deleted file back with English alone, so a French load finds Common_UI and then
    // fails on the goals.
    l.AddBuildSet("Level", "Goals", "English", {{"Goal", "Goal"}});
    // Makes start-up load the second set as well; without this the gap in French would stay
    // unnoticed until a switch.
    l.manifest.localizeDataList[1].loadAlways = true;
    l.preferences.SetString(LocalizationManager::currentLanguageKey, "French");
    l.Start();
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    // "Play" and not "Jouer": the French texts loaded before the gap was found are gone, so the
    // two languages never mix.
    EXPECT_EQ(Tr("Play"), "Play");
    EXPECT_EQ(Tr("Goal", "Level_Goals"), "Goal");
}

TEST(LocalizationManifest, AMissingOrUnreadableManifestLeavesTheServiceEmpty) {
    Localization l;
    // Initialize is called directly, before a manifest exists among the saved files or in the
    // build. The result is an empty list of languages and lookups that return their keys.
    LocalizationManager::Initialize();
    EXPECT_TRUE(LocalizationManager::GetAllLanguages().empty());
    EXPECT_EQ(Tr("Play"), "Play");

    // The damaged copy is where LoadManifest looks first. It does not parse, so the manifest from
    // the build is read next and its three languages appear.
    l.files.Write("Localization/LocalizationManifest.json", "{not json");
    l.build.Write("text/Localization/LocalizationManifest.json", ToJson(l.manifest));
    LocalizationManager::LoadManifest();
    EXPECT_EQ(LocalizationManager::GetAllLanguages().size(), 3u) << "a damaged download falls back to the build";
}
