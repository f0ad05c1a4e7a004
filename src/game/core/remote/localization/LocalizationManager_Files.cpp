/*
 * Supplies translated texts from two sources, the downloaded copies on disk and the content
 * shipped with the build, and keeps the downloaded copies up to date. A load turns manifest sets
 * into file paths, takes a downloaded copy where one is present and otherwise the build's, fills
 * gaps with English and hands the result to the library. A manifest fetch compares versions,
 * downloads the affected sets file after file and saves the new manifest last. LocalizationState
 * carries the manifest read by LoadManifest and the list of damaged files between these flows.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/LocalizationState.h"
#include "game/core/remote/paths/SafeNames.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <utility>

namespace {

std::vector<TranslatedStruct> ParseTexts(const std::string& json) {
    std::vector<TranslatedStruct> entries;
    JsonMap<std::vector<TranslatedStruct>>::Read(entries, ParseJson(json));
    return entries;
}

std::string ToJsonText(const std::vector<TranslatedStruct>& entries) {
    return ToJson(entries);
}

const std::string buildTextFolder = "text/";
const std::string manifestFileName = "LocalizationManifest.json";

// Takes a path without its extension: "v2/menu/main/English" becomes downloadedDirPath +
// "/v2/menu/main/English.json". The check for a file and the write of it both go through here, so
// they agree on the name.
std::string DownloadedPath(const std::string& relative) {
    return LocalizationManager::downloadedDirPath + "/" + relative + ".json";
}

std::string BuildAssetPath(const std::string& relative) {
    return buildTextFolder + LocalizationManager::resourcesDirPath + "/" + relative + ".json";
}

// Unlike BuildAssetPath this appends no ".json", so asset.path has to carry its own extension. A
// null store and a read that throws both give nullopt, so callers need only one fallback.
std::optional<std::string> ReadBuildText(const TextAssetRef& asset) {
    auto* store = LocalizationManager::Environment().buildContent;
    if (!store) return std::nullopt;
    try {
        return store->Read(buildTextFolder + LocalizationManager::resourcesDirPath + "/" + asset.path);
    } catch (const std::exception& e) {
        LocalizationManager::LogError("Cannot read " + asset.path + ": " + e.what());
        return std::nullopt;
    }
}

// The match is exact and case-sensitive, and the first hit wins. The pointer leads into
// entry.outputFiles, so it is valid only while entry lives unchanged.
const TextAssetRef* FindOutputFile(const LocalizeStruct& entry, const std::string& language) {
    for (const auto& file : entry.outputFiles)
        if (file.name == language) return &file;
    return nullptr;
}

const LocalizeStruct* FindSubSet(const LocalizeData& set, const std::string& subKey) {
    for (const auto& entry : set.data)
        if (entry.subKey == subKey) return &entry;
    return nullptr;
}

// Transport success alone is not enough, since an error page also arrives that way: a completed
// request with status 204 passes, one with 304 or 404 does not.
bool IsSuccess(const platform::HttpResponse& response) {
    return response.result == platform::HttpResult::Success && response.status >= 200 && response.status < 300;
}

/// An error page served in place of a language file is not kept.
bool IsLanguageFile(const std::string& body) {
    try {
        std::vector<TranslatedStruct> entries;
        JsonMap<std::vector<TranslatedStruct>>::Read(entries, ParseJson(body));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// A fetched language file completed with the texts of the copy it replaces for the keys it lacks.
std::string WithEarlierTexts(const std::string& savePath, const std::string& body) {
    std::optional<std::string> earlier;
    try {
        earlier = GameServices::Files().Read(savePath);
    } catch (const std::exception&) {
        return body;
    }
    // A damaged earlier copy has nothing usable to carry over, which lets a repeated download
    // replace it outright.
    if (!earlier || !IsLanguageFile(*earlier)) return body;
    auto entries = ParseTexts(body);
    // Fetched keys a and b over an earlier b and c: b is already present and keeps its new text, c
    // is inserted and appended, kept becomes 1 and the file ends up as a, b, c. A key dropped on
    // the server therefore stays in the local copy.
    std::set<std::string> present;
    for (const auto& entry : entries)
        present.insert(entry.localizeKey);
    int kept = 0;
    for (const auto& entry : ParseTexts(*earlier))
        if (present.insert(entry.localizeKey).second) {
            entries.push_back(entry);
            ++kept;
        }
    if (kept == 0) return body;
    LocalizationManager::Log(Format("{0} lacks {1} texts of its earlier copy; they are kept", savePath, kept));
    return ToJsonText(entries);
}

/// Every root and key of a fetched manifest must be a safe path part before the manifest may be saved.
bool IsManifestSafe(const LocalizationConfiguration& manifest) {
    bool safe = SafeNames::IsSafeRoot(manifest.defaultData.rootDirectoryName);
    for (const auto& entry : manifest.buildVersionData)
        safe = safe && SafeNames::IsSafeRoot(entry.versionData.rootDirectoryName);
    for (const auto& set : manifest.localizeDataList) {
        safe = safe && SafeNames::IsSafeId(set.mainKey);
        for (const auto& entry : set.data)
            safe = safe && SafeNames::IsSafeId(entry.subKey);
    }
    return safe;
}

/// The build's own copy of one set in one language: from the set asset of the root, else from the manifest entry.
std::optional<std::string> BuildSetText(const std::string& root, const LocalizeData& set, const LocalizeStruct& entry,
                                        const std::string& language) {
    // The build's set asset is asked first. If it is absent, unreadable or has no file for this
    // language, the manifest entry gets its turn. Once a file is found in the asset its result is
    // final, even when reading it yields nothing.
    if (auto asset = LocalizationManager::LoadLocalFile(root + "/" + set.mainKey)) {
        try {
            auto buildSet = FromJson<LocalizeData>(*asset);
            if (const LocalizeStruct* buildEntry = FindSubSet(buildSet, entry.subKey))
                if (const TextAssetRef* file = FindOutputFile(*buildEntry, language)) return ReadBuildText(*file);
        } catch (const std::exception& e) {
            LocalizationManager::LogError("Set " + set.mainKey + " of the build is unreadable: " + e.what());
        }
    }
    if (const TextAssetRef* file = FindOutputFile(entry, language)) return ReadBuildText(*file);
    return std::nullopt;
}

} // namespace

// Builds the relative path used both below the download folder and in download URLs, for example
// "v2/menu/main/English"; the ".json" is added later. Roots and keys come from manifests, so a
// part that fails SafeNames ends here with nullopt instead of reaching the file store or the
// network.
std::optional<std::string> LocalizationManager::LanguageFilePath(const std::string& root, const std::string& mainKey,
                                                                 const std::string& subKey,
                                                                 const std::string& language) {
    if (!SafeNames::IsSafeRoot(root) || !SafeNames::IsSafeId(mainKey) || !SafeNames::IsSafeId(subKey) ||
        !SafeNames::IsSafeId(language)) {
        LogError("Refused a file path of root " + root + " and keys " + mainKey + ", " + subKey);
        return std::nullopt;
    }
    return root + "/" + mainKey + "/" + subKey + "/" + language;
}

// Tries the downloaded manifest before the build's own, because that is where a refresh leaves the
// one it fetched. An absent or empty text is skipped and an unreadable one is logged, after which
// the next source is tried.
void LocalizationManager::LoadManifest() {
    auto& state = LocalizationState::Get();
    std::optional<std::string> downloaded;
    if (IsDownloadedFileExists(configManifestName)) downloaded = LoadDownloadedFile(configManifestName);
    std::optional<std::string> inBuild = LoadLocalFile(configManifestName);
    for (const auto* text : {&downloaded, &inBuild}) {
        if (!*text || (*text)->empty()) continue;
        Log("Manifest - " + **text);
        try {
            // The assignment happens only after a successful parse, so a broken text leaves the
            // configuration already in the state untouched.
            state.manifestConfig = FromJson<LocalizationConfiguration>(**text);
            return;
        } catch (const std::exception& e) {
            LogError(std::string("Manifest unreadable - ") + e.what());
        }
    }
    LogError("No Manifest Found");
}

bool LocalizationManager::IsDownloadedFileExists(const std::string& path) {
    try {
        return GameServices::Files().Exists(DownloadedPath(path));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// A missing file and an empty one both come back as an empty string; a caller that must tell them
// apart asks IsDownloadedFileExists first.
std::string LocalizationManager::LoadDownloadedFile(const std::string& path) {
    return GameServices::Files().Read(DownloadedPath(path)).value_or("");
}

bool LocalizationManager::IsLocalFileExists(const std::string& path) {
    auto* store = Environment().buildContent;
    try {
        return store && store->Exists(BuildAssetPath(path));
    } catch (const std::invalid_argument&) {
        return false;
    }
}

std::optional<std::string> LocalizationManager::LoadLocalFile(const std::string& path) {
    // This check also rules out a null buildContent, which the dereference in the next statement
    // relies on.
    if (!IsLocalFileExists(path)) return std::nullopt;
    return Environment().buildContent->Read(BuildAssetPath(path));
}

// Gathers the JSON text of the sets, keyed by GetKey. The downloaded copy comes first, then the
// build's set asset under the manifest root, then the files named in the manifest entry itself. An
// entry without text gets no key in the answer, so callers can tell a gap by its absence.
std::map<std::string, std::string> LocalizationManager::LoadLocalizeData(const std::vector<LocalizeData>& sets,
                                                                         const std::string& language) {
    const std::string root = Manifest().GetRootFolder(true);
    std::map<std::string, std::string> answer;
    bool switchedToEnglish = false;
    for (const auto& set : sets) {
        for (const auto& entry : set.data) {
            const std::string setKey = entry.GetKey(set.mainKey);
            std::string text;
            // relative is empty when a part of the path was refused. That rules out both the
            // downloaded copy and the set asset, leaving just the entry's own outputFiles.
            auto relative = LanguageFilePath(root, set.mainKey, entry.subKey, language);
            bool damaged = false;
            if (relative && IsDownloadedFileExists(*relative)) {
                text = LoadDownloadedFile(*relative);
                damaged = !IsLanguageFile(text);
            }
            if (damaged) {
                // A copy spoilt on disk: the build's copy of the set stands in (else English) until it is fetched
                // again at the next manifest check.
                LogError("The downloaded " + *relative + " is damaged; the build's texts stand in for it");
                // The list is kept free of repeats because the same file can be loaded many times
                // between two manifest checks, and FetchManifest starts one download per item.
                auto& list = LocalizationState::Get().damagedFiles;
                if (std::none_of(list.begin(), list.end(), [&](const auto& d) { return d.relative == *relative; }))
                    list.push_back({*relative, set, entry.subKey, language});
                text = BuildSetText(root, set, entry, language)
                           .value_or(BuildSetText(root, set, entry, EnumName(LanguageNames::English)).value_or(""));
            } else if (!text.empty()) {
                // The downloaded copy, read above.
            } else if (auto asset = relative ? LoadLocalFile(root + "/" + set.mainKey) : std::nullopt) {
                // If the asset does not parse, buildSet stays empty, FindSubSet returns null and
                // the entry is handled like one whose language is missing.
                LocalizeData buildSet;
                try {
                    buildSet = FromJson<LocalizeData>(*asset);
                } catch (const std::exception& e) {
                    LogError("Set " + set.mainKey + " of the build is unreadable: " + e.what());
                }
                const LocalizeStruct* buildEntry = FindSubSet(buildSet, entry.subKey);
                const TextAssetRef* file = buildEntry ? FindOutputFile(*buildEntry, language) : nullptr;
                if (file) {
                    text = ReadBuildText(*file).value_or("");
                } else {
                    LogError(language + " current lang data no present in resources");
                    // A load of another language ends with the switch to English: its texts must not land over
                    // the English ones.
                    if (language != EnumName(LanguageNames::English)) switchedToEnglish = true;
                    SwitchToDefaultLanguage();
                }
            } else if (!entry.outputFiles.empty()) {
                // Reached when no set asset was available. A language missing here is only logged
                // and, unlike above, starts no switch to English.
                if (const TextAssetRef* file = FindOutputFile(entry, language))
                    text = ReadBuildText(*file).value_or("");
                else
                    LogError(setKey + " language " + language + " not found in build !!!");
            } else {
                LogError(setKey + " data not found in build !!!");
            }
            if (!text.empty()) answer[setKey] = std::move(text);
        }
    }
    // An empty answer makes LoadSetsIntoLibrary add nothing, which also discards the texts
    // gathered before the switch.
    if (switchedToEnglish) return {};
    return answer;
}

namespace {

/// Loads the sets for a language into the library, each completed with the build's English texts.
void LoadSetsIntoLibrary(const std::vector<LocalizeData>& sets, const std::string& language) {
    auto texts = LocalizationManager::LoadLocalizeData(sets, language);
    const std::string english = EnumName(LanguageNames::English);
    std::map<std::string, std::string> englishTexts;
    // English is loaded only when it can fill a gap: not for English itself, and not when texts is
    // empty, as after a switch to English in the middle of the load.
    if (language != english && !texts.empty()) englishTexts = LocalizationManager::LoadLocalizeData(sets, english);
    for (const auto& [setKey, json] : texts) {
        auto it = englishTexts.find(setKey);
        LocalizationManager::AddLanguageDataToLibrary(setKey, json, it == englishTexts.end() ? "" : it->second);
    }
}

} // namespace

// Loads just the sets marked loadAlways, in the current language; UpdateLibraryData covers the
// whole list after a language change.
void LocalizationManager::LoadDefaultData() {
    std::vector<LocalizeData> sets;
    for (const auto& set : Manifest().localizeDataList)
        if (set.loadAlways) sets.push_back(set);
    LoadSetsIntoLibrary(sets, CurrentLanguage());
}

void LocalizationManager::UpdateLibraryData(LanguageNames language) {
    LoadSetsIntoLibrary(Manifest().localizeDataList, EnumName(language));
}

// Merges by localizeKey: if the set has only title and English has title and body, the translated
// title stays and the English body is appended, giving missing = 1. Without English, or with
// English identical to the set, the JSON goes to the library unparsed.
void LocalizationManager::AddLanguageDataToLibrary(const std::string& setKey, const std::string& json,
                                                   const std::string& englishJson) {
    if (englishJson.empty() || englishJson == json) {
        AddDataToLibrary(setKey, json);
        return;
    }
    std::vector<TranslatedStruct> entries;
    try {
        entries = ParseTexts(json);
    } catch (const std::exception& e) {
        LogError("Set " + setKey + " is not a list of texts, English stands in: " + e.what());
    }
    std::set<std::string> present;
    for (const auto& entry : entries)
        present.insert(entry.localizeKey);
    int missing = 0;
    // Parsed in its own try block, so a broken English set still leaves the translated entries to
    // be stored.
    try {
        for (const auto& entry : ParseTexts(englishJson))
            if (present.insert(entry.localizeKey).second) {
                entries.push_back(entry);
                ++missing;
            }
    } catch (const std::exception& e) {
        LogError("English set " + setKey + " is not a list of texts: " + e.what());
    }
    if (missing > 0) LogError(Format("Set {0} lacks {1} texts; English stands in for them", setKey, missing));
    AddDataToLibrary(setKey, ToJsonText(entries));
}

// Answers true at the first file that is absent. A refused path counts as absent too, while a file
// that exists but is damaged counts as present, because only existence is checked. A manifest
// without entries needs no download.
bool LocalizationManager::IsDownloadRequiredForLanguage(LanguageNames language) {
    const std::string root = Manifest().GetRootFolder(true);
    for (const auto& set : Manifest().localizeDataList) {
        for (const auto& entry : set.data) {
            auto relative = LanguageFilePath(root, set.mainKey, entry.subKey, EnumName(language));
            if (!relative || !IsDownloadedFileExists(*relative)) return true;
        }
    }
    return false;
}

// Queues one file per entry of the sets and reports one result at the end. rootsOf supplies the
// folders when the sets belong to a manifest that is not in use yet; it is read only while the
// queue is built, so it need not outlive the call. With an empty queue onComplete still runs, with
// true unless a path was refused.
void LocalizationManager::StartDownloadingFilesForLanguage(LanguageNames language,
                                                           const std::vector<LocalizeData>& sets,
                                                           std::function<void(bool)> onComplete, bool skipExisting,
                                                           const LocalizationConfiguration* rootsOf) {
    const LocalizationConfiguration& manifest = rootsOf ? *rootsOf : Manifest();
    const std::string localRoot = manifest.GetRootFolder(true);
    const std::string remoteRoot = manifest.GetRootFolder(false);
    const std::string name = EnumName(language);
    std::vector<DownloadFileInfo> queue;
    bool refused = false;
    for (const auto& set : sets) {
        for (const auto& entry : set.data) {
            auto local = LanguageFilePath(localRoot, set.mainKey, entry.subKey, name);
            auto remote = LanguageFilePath(remoteRoot, set.mainKey, entry.subKey, name);
            if (!local || !remote) {
                // A refused path does not stop the other downloads, but it turns the final result
                // to false.
                refused = true;
                continue;
            }
            // With skipExisting a file on disk is taken as current; updates and repairs pass
            // false, or nothing would be replaced.
            if (skipExisting && IsDownloadedFileExists(*local)) continue;
            queue.push_back(
                {Environment().remoteLocalizationUrl + "/" + *remote + ".json", DownloadedPath(*local), {}});
        }
    }
    DownloadQueuedFiles(std::move(queue), [refused, onComplete = std::move(onComplete)](bool downloaded) {
        if (onComplete) onComplete(downloaded && !refused);
    });
}

// Downloads strictly one after another: step starts a file, and the answer to that file starts
// step again. A failure does not stop the run. With three files of which the second fails, next
// goes from 0 to 3, allDownloaded turns false after the second, the third is still fetched and
// onComplete receives false.
void LocalizationManager::DownloadQueuedFiles(std::vector<DownloadFileInfo> queue,
                                              std::function<void(bool)> onComplete) {
    struct Run {
        std::vector<DownloadFileInfo> queue;
        std::size_t next = 0;
        bool allDownloaded = true;
        std::function<void(bool)> onComplete;
        std::function<void()> step;
    };
    auto run = std::make_shared<Run>();
    run->queue = std::move(queue);
    run->onComplete = std::move(onComplete);
    // step is stored inside Run, so a strong pointer here would make Run own itself and never be
    // freed. The weak pointer breaks that ring; between steps the pending download callback holds
    // the strong reference that makes the lock succeed.
    run->step = [weak = std::weak_ptr<Run>(run)] {
        auto self = weak.lock();
        if (self->next == self->queue.size()) {
            auto done = std::move(self->onComplete);
            bool all = self->allDownloaded;
            self->step = nullptr;
            if (done) done(all);
            return;
        }
        const DownloadFileInfo& info = self->queue[self->next++];
        DownloadAndSaveFile(info, [self](bool saved) {
            if (!saved) self->allDownloaded = false;
            // The copy keeps the function alive while it runs, since the last step sets self->step
            // to null.
            auto step = self->step;
            if (step) step();
        });
    };
    // Called through a copy for the same reason; with an empty queue this call already ends the
    // run and reports true.
    auto start = run->step;
    start();
}

void LocalizationManager::DownloadAndSaveFile(const DownloadFileInfo& info, std::function<void(bool)> onComplete) {
    platform::HttpRequest request;
    request.url = info.url;
    request.service = "cdn";
    GameServices::Http().Send(
        std::move(request), [info, onComplete = std::move(onComplete)](const platform::HttpResponse& response) {
            bool saved = false;
            if (IsSuccess(response) && !IsLanguageFile(response.body)) {
                LogError("Not a language file: " + info.url);
            } else if (IsSuccess(response)) {
                // The answer is written only once it has fully arrived, and atomically: a cut or failed request
                // leaves any earlier copy as it was. Keys the new file lacks keep the earlier copy's texts.
                try {
                    GameServices::Files().Write(info.saveFilePath, WithEarlierTexts(info.saveFilePath, response.body));
                    saved = true;
                    Log("File successfully downloaded and saved to " + info.saveFilePath);
                } catch (const std::exception& e) {
                    LogError("Cannot save " + info.saveFilePath + ": " + e.what());
                }
            } else {
                LogError(response.error.empty() ? "HTTP " + ToText(response.status) : response.error);
            }
            if (onComplete) onComplete(saved);
        });
}

// Hands the body to info.onRequestComplete instead of saving it; info is captured by value because
// the answer can arrive after the caller has returned.
void LocalizationManager::DownloadFile(DownloadFileInfo info) {
    platform::HttpRequest request;
    request.url = info.url;
    request.service = "cdn";
    GameServices::Http().Send(std::move(request), [info](const platform::HttpResponse& response) {
        if (IsSuccess(response)) {
            QelDebug::Log(response.body, "");
            if (info.onRequestComplete) info.onRequestComplete(response.result, response.body);
            return;
        }
        Log(response.error.empty() ? "HTTP " + ToText(response.status) : response.error);
        // A request that completed with, say, status 404 still has the result Success. It is
        // passed on as ProtocolError, so a receiver that sees Success can count on a body.
        if (info.onRequestComplete)
            info.onRequestComplete(response.result == platform::HttpResult::Success
                                       ? platform::HttpResult::ProtocolError
                                       : response.result,
                                   std::nullopt);
    });
}

void LocalizationManager::FetchManifest() {
    if (Environment().remoteLocalizationUrl.empty()) {
        LogError("No content network address for the manifest");
        return;
    }
    // Copies found damaged since the last check are fetched again now; a new copy serves from the next load.
    for (auto& damaged : std::exchange(LocalizationState::Get().damagedFiles, {})) {
        // The set is cut down to the one damaged entry, so its neighbours are not downloaded
        // again. The exchange above has emptied the shared list; should this download fail, the
        // next load that finds the file damaged lists it again.
        LocalizeData set = damaged.set;
        std::erase_if(set.data, [&](const LocalizeStruct& entry) { return entry.subKey != damaged.subKey; });
        LanguageNames language{};
        if (!TryParseEnum(damaged.language, language)) continue;
        StartDownloadingFilesForLanguage(
            language, {set},
            [relative = damaged.relative](bool fetched) {
                if (fetched) Log("Fetched again the damaged " + relative);
            },
            false);
    }
    DownloadFile({Environment().remoteLocalizationUrl + "/" + manifestFileName, {}, &OnManifestFetched});
}

// Decides whether the fetched manifest calls for a refresh. The manifest in use is not replaced
// here or in RefreshLanguages; a successful refresh writes the new one to disk, where the next
// LoadManifest picks it up.
void LocalizationManager::OnManifestFetched(platform::HttpResult result, const std::optional<std::string>& text) {
    Log(Format("Manifest fetched -> {0}", platform::HttpResultName(result)));
    if (result != platform::HttpResult::Success || !text) return;
    Log("Manifest - " + *text);
    LocalizationConfiguration fetched;
    try {
        fetched = FromJson<LocalizationConfiguration>(*text);
    } catch (const std::exception& e) {
        LogError(std::string("Fetched manifest unreadable - ") + e.what());
        return;
    }
    const std::string oldVersion = Manifest().GetVersion();
    const std::string newVersion = fetched.GetVersion();
    Log("old manifest v." + oldVersion + " -> fetch manifest v." + newVersion);
    // Versions are compared for equality only, so an older version on the server triggers a
    // refresh just like a newer one.
    if (oldVersion == newVersion) {
        Log("Manifest not updated !!!");
        return;
    }
    RefreshLanguages(fetched, *text);
}

// Downloads the changed sets for the languages present on this device and saves the fetched
// manifest only after they have arrived. That order keeps a saved manifest from announcing updates
// that are not on disk yet.
void LocalizationManager::RefreshLanguages(const LocalizationConfiguration& fetched, const std::string& text) {
    std::vector<LanguageNames> languages;
    // Skips repeats, so a language that is both in the build and on disk is downloaded once and
    // counted once in waiting.
    auto add = [&languages](LanguageNames language) {
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    };
    for (const auto& entry : fetched.languageData)
        if (entry.isInBuild) add(entry.languageName);
    // One file stands for a whole language: if the first entry of the first non-empty loadAlways
    // set exists on disk, the language is taken as downloaded earlier. The path uses the root of
    // the manifest in use, since the fetched root may have no files yet.
    const LocalizeData* probe = nullptr;
    for (const auto& set : Manifest().localizeDataList)
        if (set.loadAlways && !set.data.empty()) {
            probe = &set;
            break;
        }
    if (probe) {
        for (const auto& entry : fetched.languageData) {
            auto relative = LanguageFilePath(Manifest().GetRootFolder(true), probe->mainKey, probe->data.front().subKey,
                                             EnumName(entry.languageName));
            if (relative && IsDownloadedFileExists(*relative)) add(entry.languageName);
        }
    }

    std::vector<LocalizeData> sets;
    // A manifest that moves its root has nothing under the new one yet: every set it lists comes from there, not
    // only those its change list names, or the next launch would find no text for the others.
    const bool moved = fetched.GetRootFolder(true) != Manifest().GetRootFolder(true);
    if (moved) sets = fetched.localizeDataList;
    for (const auto& change : moved ? std::vector<UpdateManifestContent>{} : fetched.updateContentList) {
        auto set = std::find_if(fetched.localizeDataList.begin(), fetched.localizeDataList.end(),
                                [&](const LocalizeData& s) { return s.mainKey == change.mainKey; });
        if (set == fetched.localizeDataList.end()) {
            LogError("Updated set " + change.mainKey + " is not in the fetched manifest");
            continue;
        }
        // The change names one subKey, but the whole set is queued; a subKey the set does not
        // contain is passed over.
        if (FindSubSet(*set, change.subKey)) sets.push_back(*set);
    }

    struct Refresh {
        int waiting = 0;
        bool allSucceeded = true;
        std::string text;
    };
    auto refresh = std::make_shared<Refresh>();
    // Set to the full count before the first download starts, because with no sets to fetch a
    // callback runs inside the call below. Counting up in the loop would reach zero after the
    // first language and save too early.
    refresh->waiting = static_cast<int>(languages.size());
    refresh->text = text;
    if (!IsManifestSafe(fetched)) {
        LogError("Fetched manifest names an unsafe path; it is not saved");
        // This blocks the save from the outset, while entries whose paths are accepted are still
        // downloaded.
        refresh->allSucceeded = false;
    }
    for (LanguageNames language : languages) {
        // The sets come from the fetched manifest's roots and are stored under its default root.
        StartDownloadingFilesForLanguage(
            language, sets,
            [refresh](bool downloaded) {
                if (!downloaded) {
                    LogError("Updated content failed to fetched !!!");
                    refresh->allSucceeded = false;
                }
                // With three languages waiting falls 2, 1, 0 and only the last callback can get
                // past this line. If one of them failed, the old manifest stays, so the versions
                // still differ at the next fetch and the refresh is tried again.
                if (--refresh->waiting > 0 || !refresh->allSucceeded) return;
                try {
                    GameServices::Files().Write(DownloadedPath(configManifestName), refresh->text);
                } catch (const std::exception& e) {
                    LogError(std::string("Cannot save the fetched manifest: ") + e.what());
                }
            },
            false, &fetched);
    }
}
