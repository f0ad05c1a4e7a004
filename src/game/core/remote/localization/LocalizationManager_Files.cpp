#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/LocalizationState.h"
#include "game/core/remote/paths/SafeNames.h"
#include "platform/files/FileStore.h"
#include "platform/net/HttpClient.h"

#include <exception>
#include <memory>

namespace {

const std::string buildTextFolder = "text/";
const std::string manifestFileName = "LocalizationManifest.json";

std::string DownloadedPath(const std::string& relative) {
    return LocalizationManager::downloadedDirPath + "/" + relative + ".json";
}

std::string BuildAssetPath(const std::string& relative) {
    return buildTextFolder + LocalizationManager::resourcesDirPath + "/" + relative + ".json";
}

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

} // namespace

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

void LocalizationManager::LoadManifest() {
    auto& state = LocalizationState::Get();
    std::optional<std::string> downloaded;
    if (IsDownloadedFileExists(configManifestName)) downloaded = LoadDownloadedFile(configManifestName);
    std::optional<std::string> inBuild = LoadLocalFile(configManifestName);
    for (const auto* text : {&downloaded, &inBuild}) {
        if (!*text || (*text)->empty()) continue;
        Log("Manifest - " + **text);
        try {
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
    if (!IsLocalFileExists(path)) return std::nullopt;
    return Environment().buildContent->Read(BuildAssetPath(path));
}

std::map<std::string, std::string> LocalizationManager::LoadLocalizeData(const std::vector<LocalizeData>& sets,
                                                                         const std::string& language) {
    const std::string root = Manifest().GetRootFolder(true);
    std::map<std::string, std::string> answer;
    bool switchedToEnglish = false;
    for (const auto& set : sets) {
        for (const auto& entry : set.data) {
            const std::string setKey = entry.GetKey(set.mainKey);
            std::string text;
            auto relative = LanguageFilePath(root, set.mainKey, entry.subKey, language);
            if (relative && IsDownloadedFileExists(*relative)) {
                text = LoadDownloadedFile(*relative);
            } else if (auto asset = relative ? LoadLocalFile(root + "/" + set.mainKey) : std::nullopt) {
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
    if (switchedToEnglish) return {};
    return answer;
}

void LocalizationManager::LoadDefaultData() {
    std::vector<LocalizeData> sets;
    for (const auto& set : Manifest().localizeDataList)
        if (set.loadAlways) sets.push_back(set);
    for (const auto& [setKey, json] : LoadLocalizeData(sets, CurrentLanguage()))
        AddDataToLibrary(setKey, json);
}

void LocalizationManager::UpdateLibraryData(LanguageNames language) {
    const auto sets = Manifest().localizeDataList;
    for (const auto& [setKey, json] : LoadLocalizeData(sets, EnumName(language)))
        AddDataToLibrary(setKey, json);
}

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

void LocalizationManager::StartDownloadingFilesForLanguage(LanguageNames language,
                                                           const std::vector<LocalizeData>& sets,
                                                           std::function<void(bool)> onComplete, bool skipExisting) {
    const std::string localRoot = Manifest().GetRootFolder(true);
    const std::string remoteRoot = Manifest().GetRootFolder(false);
    const std::string name = EnumName(language);
    std::vector<DownloadFileInfo> queue;
    bool refused = false;
    for (const auto& set : sets) {
        for (const auto& entry : set.data) {
            auto local = LanguageFilePath(localRoot, set.mainKey, entry.subKey, name);
            auto remote = LanguageFilePath(remoteRoot, set.mainKey, entry.subKey, name);
            if (!local || !remote) {
                refused = true;
                continue;
            }
            if (skipExisting && IsDownloadedFileExists(*local)) continue;
            queue.push_back(
                {Environment().remoteLocalizationUrl + "/" + *remote + ".json", DownloadedPath(*local), {}});
        }
    }
    DownloadQueuedFiles(std::move(queue), [refused, onComplete = std::move(onComplete)](bool downloaded) {
        if (onComplete) onComplete(downloaded && !refused);
    });
}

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
            auto step = self->step;
            if (step) step();
        });
    };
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
                // leaves any earlier copy as it was.
                try {
                    GameServices::Files().Write(info.saveFilePath, response.body);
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
    DownloadFile({Environment().remoteLocalizationUrl + "/" + manifestFileName, {}, &OnManifestFetched});
}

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
    if (oldVersion == newVersion) {
        Log("Manifest not updated !!!");
        return;
    }
    RefreshLanguages(fetched, *text);
}

void LocalizationManager::RefreshLanguages(const LocalizationConfiguration& fetched, const std::string& text) {
    std::vector<LanguageNames> languages;
    auto add = [&languages](LanguageNames language) {
        if (std::find(languages.begin(), languages.end(), language) == languages.end()) languages.push_back(language);
    };
    for (const auto& entry : fetched.languageData)
        if (entry.isInBuild) add(entry.languageName);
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
    for (const auto& change : fetched.updateContentList) {
        auto set = std::find_if(fetched.localizeDataList.begin(), fetched.localizeDataList.end(),
                                [&](const LocalizeData& s) { return s.mainKey == change.mainKey; });
        if (set == fetched.localizeDataList.end()) {
            LogError("Updated set " + change.mainKey + " is not in the fetched manifest");
            continue;
        }
        if (FindSubSet(*set, change.subKey)) sets.push_back(*set);
    }

    struct Refresh {
        int waiting = 0;
        bool allSucceeded = true;
        std::string text;
    };
    auto refresh = std::make_shared<Refresh>();
    refresh->waiting = static_cast<int>(languages.size());
    refresh->text = text;
    if (!IsManifestSafe(fetched)) {
        LogError("Fetched manifest names an unsafe path; it is not saved");
        refresh->allSucceeded = false;
    }
    for (LanguageNames language : languages) {
        StartDownloadingFilesForLanguage(
            language, sets,
            [refresh](bool downloaded) {
                if (!downloaded) {
                    LogError("Updated content failed to fetched !!!");
                    refresh->allSucceeded = false;
                }
                if (--refresh->waiting > 0 || !refresh->allSucceeded) return;
                try {
                    GameServices::Files().Write(DownloadedPath(configManifestName), refresh->text);
                } catch (const std::exception& e) {
                    LogError(std::string("Cannot save the fetched manifest: ") + e.what());
                }
            },
            false);
    }
}
