#pragma once
#include "base/Event.h"
#include "game/core/remote/localization/LanguageNames.h"
#include "game/core/remote/localization/LocalizationConfiguration.h"
#include "game/core/remote/localization/LocalizeTypes.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class FileStore;
enum class HttpResult;
} // namespace platform

/// One language's font: a font file of the read-only data folder, or of the content cache.
struct LocalizationFontData {
    LanguageNames languageName = LanguageNames::English;
    std::string fontAsset;

    RECORD(LocalizationFontData, languageName, fontAsset)
};

/// The font table shipped with the build.
struct LocalizationFonts {
    std::string fontAssetsAbsolutePath;
    std::vector<LocalizationFontData> languageFontData;

    RECORD(LocalizationFonts, fontAssetsAbsolutePath, languageFontData)
};

/// The popups a language switch shows. The popup flow connects them; a popup that is not connected is not
/// shown, and a hide that is not connected completes at once.
struct LocalizationPopups {
    /// The processing popup, with a title and a message (both empty: shown without data).
    std::function<void(const std::string& title, const std::string& message)> showProcessing;
    std::function<void(std::function<void()> onHidden)> hideProcessing;
    std::function<void()> showNoInternet;
    /// The error popup, with a title and a message.
    std::function<void(const std::string& title, const std::string& message)> showError;
};

/// Where the service finds what it does not get from GameServices.
struct LocalizationEnvironment {
    /// The read-only data folder; the build's localization lives in its "text/Localization/".
    platform::FileStore* buildContent = nullptr;
    /// The content network's localization folder, without a trailing "/" (base + "common/localization").
    std::string remoteLocalizationUrl;
    LocalizationPopups popups;
    /// Hands the fallback fonts to whatever draws the labels, each time they change: files of the build's data
    /// folder by relative path, downloaded ones by full path. Empty when nothing draws.
    std::function<void(const std::vector<std::string>& fallbackFonts)> useFonts;
};

/// The translation service: the library of the current language's string sets, lookups with placeholders, the
/// player's language, language switches with their downloads, fonts, and the manifest with its update check.
/// Static; main thread only. Install the environment, then Initialize once before the first screen.
class LocalizationManager {
public:
    struct DownloadFileInfo {
        std::string url;
        std::string saveFilePath;
        /// The request's result and, on success, the answer's text.
        std::function<void(platform::HttpResult result, const std::optional<std::string>& body)> onRequestComplete;
    };

    static inline const std::string configManifestName = "LocalizationManifest";
    static inline const std::string resourcesDirPath = "Localization";
    /// Relative to the writable data folder.
    static inline const std::string downloadedDirPath = "Localization";
    static inline const std::string currentLanguageKey = "Localization_CurrentLanguageKey";

    /// Starts the service afresh in the environment: the manifest, the texts and the fonts of an earlier one are
    /// forgotten.
    static void Install(LocalizationEnvironment environment);
    static const LocalizationEnvironment& Environment();

    static void Initialize();

    // ---- Lookups ----
    static std::string GetTranslation(const std::string& localizeKey, const std::string& setKey);
    static std::string GetTranslation(const std::string& localizeKey, const std::vector<Parameters>& parameters,
                                      const std::string& setKey);
    static std::string ReplacePrameters(const std::vector<Parameters>& parameters, std::string translated);
    static std::string GetConcatedName(const std::string& name);

    // ---- Language ----
    static std::string CurrentLanguage();
    static void SetCurrentLanguage(const std::string& language);
    static LanguageNames CurrentLanguageCode();
    /// Throws FormatError for a name that is no language.
    static LanguageNames ParseLanguageName(const std::string& name);
    static LanguageCodes GetLanguageCode(LanguageNames language);
    static std::vector<LanguageNames> GetAllLanguages();
    static void OnLanguageChanged(const std::string& changedLang, std::function<void(bool)> onChangedLanguageLoaded);
    static void SwitchToDefaultLanguage();
    static void ValidCurrentLanguage() {}

    // ---- Library ----
    static void LoadLocalizeSceneData(const LocalizeData& set);
    static void UnLoadLocalizeSceneData(const LocalizeData& set);
    /// A text that is not a list of translated strings is logged and changes nothing.
    static void AddDataToLibrary(const std::string& setKey, const std::string& json);
    static bool RemoveDataFromLibrary(const std::string& setKey);
    static const std::vector<LocalizeLiraryData>& Library();
    static ListenerId RegisterLocalizedEvent(Delegate<> callback);
    static void UnRegisterLocalizedEvent(const Delegate<>& callback);
    static void UnRegisterLocalizedEvent(ListenerId id);

    // ---- Files and manifest ----
    static const LocalizationConfiguration& Manifest();
    static void LoadManifest();
    static bool IsDownloadedFileExists(const std::string& path);
    static std::string LoadDownloadedFile(const std::string& path);
    static bool IsLocalFileExists(const std::string& path);
    static std::optional<std::string> LoadLocalFile(const std::string& path);
    static void LoadDefaultData();
    static std::map<std::string, std::string> LoadLocalizeData(const std::vector<LocalizeData>& sets,
                                                               const std::string& language);
    static void UpdateLibraryData(LanguageNames language);
    static bool IsDownloadRequiredForLanguage(LanguageNames language);
    /// With skipExisting, a file that exists is not fetched again (a language switch); without, every file is
    /// fetched and replaces its copy on success (a manifest refresh).
    /// The files are fetched from the roots of `rootsOf` and stored under its default root; without it, those of
    /// the manifest in use.
    static void StartDownloadingFilesForLanguage(LanguageNames language, const std::vector<LocalizeData>& sets,
                                                 std::function<void(bool)> onComplete, bool skipExisting = true,
                                                 const LocalizationConfiguration* rootsOf = nullptr);
    static void DownloadQueuedFiles(std::vector<DownloadFileInfo> queue, std::function<void(bool)> onComplete);
    static void DownloadAndSaveFile(const DownloadFileInfo& info, std::function<void(bool)> onComplete);
    static void DownloadFile(DownloadFileInfo info);
    static void FetchManifest();
    /// Puts a loaded language set into the library with the build's English texts (`englishJson`, possibly empty)
    /// standing in for the keys its file lacks, so that no label shows a raw key for a text the game has.
    static void AddLanguageDataToLibrary(const std::string& setKey, const std::string& json,
                                         const std::string& englishJson);
    static void OnManifestFetched(platform::HttpResult result, const std::optional<std::string>& text);

    // ---- Fonts ----
    static void LoadFontForLanguage(LanguageNames language,
                                    std::function<void(bool loaded, std::function<void()> onError)> onComplete);
    /// The English font of the build table, which every label draws with first.
    static std::string BaseFont();
    /// The fonts a label consults for characters the base font lacks: at most the chosen language's.
    static const std::vector<std::string>& FallbackFonts();

    static void Log(const std::string& message);
    static void LogError(const std::string& message);

private:
    static void LanguageChanged(LanguageNames language, std::function<void(bool)> callback);
    static void OnLanguageFilesDownlaodComplete(LanguageNames language, std::function<void(bool)> callback);
    static void UpdateGameLanguage(LanguageNames language, bool dataReady, std::function<void(bool)> callback,
                                   std::function<void()> errorAction);
    static void UpadateGameLanguageAndFont(LanguageNames language, bool fontLoaded, std::function<void(bool)> callback,
                                           std::function<void()> errorAction);
    static void ShowLocalizationPopup(const std::string& title, const std::string& message);
    static void HideLocalizationPopup(std::function<void()> onHidden);
    static std::string SetUpCurrentLanguageForNewUser();
    static void LoadFallbackFont(const std::string& font,
                                 std::function<void(bool loaded, std::function<void()> onError)> onComplete);
    static void UnloadFallbackFonts();
    static std::string LoadBuildInLocalizationFont(LanguageNames language);
    /// A font that is not in the build: the copy kept from its last download at start-up, else the content
    /// network's, which is kept for the next launch.
    static void
    LoadFontFromBundleAfterLoadingManifest(const LanguageData& entry, LanguageNames language,
                                           std::function<void(bool loaded, std::function<void()> onError)> onComplete);
    static const LanguageData* FindLanguage(const LocalizationConfiguration& manifest, LanguageNames language);
    /// The relative path "root/mainKey/subKey/language", or nothing when a part is not a safe name.
    static std::optional<std::string> LanguageFilePath(const std::string& root, const std::string& mainKey,
                                                       const std::string& subKey, const std::string& language);
    static void RefreshLanguages(const LocalizationConfiguration& fetched, const std::string& text);
};
