/*
 * Sets up the localization service over a temporary build folder and a faked content network, so a
 * test decides which language files exist on either side. The constructor installs the service's
 * environment and fills both sides with two small sets of texts. A test may still change the
 * manifest, the build or the served files before it calls Start, which writes the manifest and
 * initialises the service. Downloads then wait until Settle answers them, and the popup counters
 * and Requests show what the service did.
 */
#pragma once
#include "../../foundation/FoundationFixture.h"
#include "base/Json.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "platform/files/DiskFileStore.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace localization_test {

inline const std::string cdn = "http://cdn.test/common/localization";

// Writes the list form of a language file, one object per pair in the given order.
inline std::string Texts(const std::vector<std::pair<std::string, std::string>>& entries) {
    auto list = JsonValue::Array();
    for (const auto& [key, value] : entries) {
        auto entry = JsonValue::Object();
        entry.Set("localizeKey", key);
        entry.Set("localizeValue", value);
        list.Add(entry);
    }
    return WriteJson(list);
}

/// The game's services, a read-only build folder and a content network that answers from `served` (404 for
/// anything else). The build ships English and French; Spanish is downloaded. Each language has its own font
/// path, except Spanish, which shares English's.
struct Localization : foundation_test::Services {
    testing_support::TempFolder buildFolder;
    // Writable so that the fixture can fill it; the service receives it as its build content.
    platform::DiskFileStore build{buildFolder.Path(), platform::DiskFileStore::Access::Writable};
    std::map<std::string, std::string> served;
    int processingShown = 0, noInternetShown = 0;
    std::vector<std::string> errorsShown;
    LocalizationConfiguration manifest;

    Localization() {
        // The map is looked up when a request is answered, so files added or removed after Start
        // count for requests still pending.
        http.answer = [this](const platform::HttpRequest& r) { return served.contains(r.url) ? 200 : 404; };
        http.body = [this](const platform::HttpRequest& r) {
            // An unknown address gets a page as its body, as from a web server, so a caller that
            // ignores the status would try to read HTML as texts.
            return served.contains(r.url) ? served[r.url] : std::string("<html>Not Found</html>");
        };
        // The environment refers to the build store and its popups capture this object, so neither
        // may be used once the fixture is gone.
        LocalizationEnvironment environment;
        environment.buildContent = &build;
        environment.remoteLocalizationUrl = cdn;
        environment.popups.showProcessing = [this](const std::string&, const std::string&) { ++processingShown; };
        environment.popups.showNoInternet = [this] { ++noInternetShown; };
        environment.popups.showError = [this](const std::string&, const std::string& m) { errorsShown.push_back(m); };
        LocalizationManager::Install(environment);

        manifest.defaultData = {1.0f, "Default"};
        // The last flag says that a language ships with the build. Spanish is enabled but not
        // shipped and has to be downloaded; Japanese is neither enabled nor shipped, and no file
        // of it exists on either side.
        manifest.languageData = {{LanguageNames::English, "Fonts/Latin", true, true},
                                 {LanguageNames::French, "Fonts/French", true, true},
                                 {LanguageNames::Spanish, "Fonts/Latin", true, false},
                                 {LanguageNames::Japanese, "Fonts/Japanese", false, false}};
        // One set is marked to load always and the other is not, so both kinds are at hand.
        manifest.localizeDataList = {Set("Common", "UI", true), Set("Level", "Goals", false)};
        AddBuildSet("Common", "UI", "English", {{"Play", "Play"}, {"Hello", "Hello {[name]}"}});
        AddBuildSet("Common", "UI", "French", {{"Play", "Jouer"}, {"Hello", "Bonjour {[name]}"}});
        AddBuildSet("Level", "Goals", "English", {{"Goal", "Goal"}});
        AddBuildSet("Level", "Goals", "French", {{"Goal", "Objectif"}});
        build.Write("text/Localization/fonts/LocalizationFonts.json",
                    R"({"languageFontData":[{"languageName":0,"fontAsset":"fonts/Latin.ttf"},)"
                    R"({"languageName":1,"fontAsset":"fonts/French.ttf"}]})");
        Serve("Common", "UI", "Spanish", {{"Play", "Jugar"}, {"Hello", "Hola {[name]}"}});
        Serve("Level", "Goals", "Spanish", {{"Goal", "Objetivo"}});
    }

    // Makes a set with exactly one sub key and no files yet. AddBuildSet counts on that one entry
    // being there.
    static LocalizeData Set(const std::string& mainKey, const std::string& subKey, bool loadAlways) {
        LocalizeData set;
        set.loadAlways = loadAlways;
        set.mainKey = mainKey;
        set.data.push_back({subKey, {}, {}, {}});
        return set;
    }

    /// Ships a language file in the build and lists it in the set asset of the build.
    void AddBuildSet(const std::string& mainKey, const std::string& subKey, const std::string& language,
                     const std::vector<std::pair<std::string, std::string>>& entries) {
        const std::string relative = "Default/" + mainKey + "/" + subKey + "/" + language + ".json";
        build.Write("text/Localization/" + relative, Texts(entries));
        const std::string assetPath = "text/Localization/Default/" + mainKey + ".json";
        const auto existing = build.Read(assetPath);
        // The first language of a set creates its file and later ones are added to it: after the
        // English and French calls for "Common" the file lists two outputs. They always go into
        // the first entry, so a main key has one sub key here.
        LocalizeData asset = existing ? FromJson<LocalizeData>(*existing) : Set(mainKey, subKey, false);
        asset.data.front().outputFiles.push_back({language, relative});
        build.Write(assetPath, ToJson(asset));
    }

    void Serve(const std::string& mainKey, const std::string& subKey, const std::string& language,
               const std::vector<std::pair<std::string, std::string>>& entries, const std::string& root = "Default") {
        // The key is the full address: "Common", "UI" and "Spanish" end in
        // "/Default/Common/UI/Spanish.json". Serving the same file again replaces its texts.
        served[cdn + "/" + root + "/" + mainKey + "/" + subKey + "/" + language + ".json"] = Texts(entries);
    }

    // The path of a downloaded file in the local store: the same folders as in its address, with
    // "Localization" in place of the network's base.
    static std::string Downloaded(const std::string& mainKey, const std::string& subKey, const std::string& language) {
        return "Localization/Default/" + mainKey + "/" + subKey + "/" + language + ".json";
    }

    /// Ships the manifest and starts the service as the game does at start-up.
    void Start() {
        // Written only now, so changes a test makes to the manifest beforehand take effect; later
        // ones do not reach the build.
        build.Write("text/Localization/LocalizationManifest.json", ToJson(manifest));
        LocalizationManager::Initialize();
    }

    /// Answers the pending requests until none is left.
    void Settle() {
        // An answer can lead to further requests, so one poll may not be enough. The limit of 20
        // keeps a service that asks again and again from looping forever.
        for (int i = 0; i < 20 && http.PendingCount() > 0; ++i)
            http.Poll();
    }

    // Matches any part of the address, so a language's name counts its requests over all sets, and
    // a full path counts those for one file.
    int Requests(const std::string& urlPart) const {
        return static_cast<int>(std::count_if(http.sent.begin(), http.sent.end(), [&](const platform::HttpRequest& r) {
            return r.url.find(urlPart) != std::string::npos;
        }));
    }
};

} // namespace localization_test
