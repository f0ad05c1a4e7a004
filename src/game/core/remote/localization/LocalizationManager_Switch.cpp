/*
 * Carries a language change from the request to the refilled text library: find the texts,
 * download them if needed, load a matching font, and only then switch the language. Control passes
 * through callbacks, since downloads and font loads may finish later, and the caller's callback
 * reports whether the switch took place. A processing popup opens at the start, and error popups
 * are handed to the step that hides it. Font state lives in LocalizationState: a table read once
 * and a list with at most one fallback font. A font that cannot be loaded during a change leads to
 * a switch to English.
 */
#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/addressables/AddressableService.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/LocalizationState.h"
#include "platform/files/FileStore.h"
#include "platform/net/Reachability.h"

#include <cctype>
#include <exception>
#include <fstream>
#include <sstream>

namespace {

std::string Lower(std::string text) {
    // The cast to unsigned char matters: std::tolower is undefined for negative values other than
    // EOF, which bytes outside ASCII have where char is signed.
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// "fonts/asia/Noto" gives "Noto", and a path without a slash comes back whole.
std::string LastPathElement(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

const LocalizationFonts& FontTable() {
    auto& state = LocalizationState::Get();
    if (state.fontTableLoaded) return state.fontTable;
    // Set before the read, so a missing or broken table is not read again on later calls and the
    // empty table serves.
    state.fontTableLoaded = true;
    try {
        if (auto text = LocalizationManager::LoadLocalFile("fonts/LocalizationFonts"))
            state.fontTable = FromJson<LocalizationFonts>(*text);
    } catch (const std::exception& e) {
        LocalizationManager::LogError(std::string("Font table unreadable - ") + e.what());
    }
    return state.fontTable;
}

/// Copies a downloaded font into the localization folder of the data, for the next start-up.
void KeepFont(const std::string& downloaded, const std::string& kept) {
    try {
        if (GameServices::Files().Exists(kept)) return;
        std::ifstream in(downloaded, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // A source that could not be opened has its fail bit set, so neither test holds and no
        // file is written.
        if (in.good() || in.eof()) GameServices::Files().Write(kept, bytes.str());
    } catch (const std::exception& e) {
        LocalizationManager::LogError(std::string("Cannot keep the font - ") + e.what());
    }
}

// Builds the popup call without running it, so it can be handed along and shown once the
// processing popup is gone.
std::function<void()> ErrorPopup(std::string message) {
    return [message = std::move(message)] {
        if (auto& show = LocalizationManager::Environment().popups.showError) show("", message);
    };
}

} // namespace

// The callback gets its answer on the early exits too: true when the language is already current,
// false for an unknown name. Both come before the popup opens, so nothing has to be hidden there.
void LocalizationManager::OnLanguageChanged(const std::string& changedLang,
                                            std::function<void(bool)> onChangedLanguageLoaded) {
    if (changedLang == CurrentLanguage()) {
        if (onChangedLanguageLoaded) onChangedLanguageLoaded(true);
        return;
    }
    LanguageNames language{};
    try {
        language = ParseLanguageName(changedLang);
    } catch (const std::exception&) {
        LogError("Unknown language - " + changedLang);
        if (onChangedLanguageLoaded) onChangedLanguageLoaded(false);
        return;
    }
    ShowLocalizationPopup("", "Translating Data...");
    LanguageChanged(language, std::move(onChangedLanguageLoaded));
}

void LocalizationManager::SwitchToDefaultLanguage() {
    // A switch to English that fails (no English font) asks for English again; one at a time ends that circle.
    static bool switching = false;
    if (switching) return;
    switching = true;
    OnLanguageChanged(EnumName(LanguageNames::English), [](bool changed) {
        switching = false;
        Log(Format("Language changed -> {0}", changed));
    });
}

// A language shipped in the build needs no check for downloads. For the others, files missing on
// disk call for a network, and without one the change ends with false and the no-internet popup.
void LocalizationManager::LanguageChanged(LanguageNames language, std::function<void(bool)> callback) {
    const LanguageData* entry = FindLanguage(Manifest(), language);
    const std::string name = EnumName(language);
    if (entry && entry->isInBuild) {
        Log(Format("Build in language - {0} ", name));
        UpdateGameLanguage(language, true, std::move(callback), nullptr);
    } else if (IsDownloadRequiredForLanguage(language)) {
        if (GameServices::Reachability().Status() != platform::NetworkReach::None) {
            // The download's own result is left unused, because OnLanguageFilesDownlaodComplete
            // checks which files are on disk.
            StartDownloadingFilesForLanguage(language, Manifest().localizeDataList,
                                             [language, callback = std::move(callback)](bool) {
                                                 OnLanguageFilesDownlaodComplete(language, callback);
                                             });
        } else {
            Log("Internet Required for translation");
            UpdateGameLanguage(language, false, std::move(callback), [] {
                if (auto& show = Environment().popups.showNoInternet) show();
            });
        }
    } else {
        Log(Format("All files already Download - {0}", name));
        UpdateGameLanguage(language, true, std::move(callback), nullptr);
    }
}

void LocalizationManager::OnLanguageFilesDownlaodComplete(LanguageNames language, std::function<void(bool)> callback) {
    if (IsDownloadRequiredForLanguage(language)) {
        LogError(Format("Download failed - {0} ", EnumName(language)));
        UpdateGameLanguage(language, false, std::move(callback), ErrorPopup("Error In Translating"));
    } else {
        Log(Format("All files Downloaded - {0}", EnumName(language)));
        UpdateGameLanguage(language, true, std::move(callback), nullptr);
    }
}

// Texts come before the font: without them the change stops here, with the current language left
// as it was.
void LocalizationManager::UpdateGameLanguage(LanguageNames language, bool dataReady, std::function<void(bool)> callback,
                                             std::function<void()> errorAction) {
    if (!dataReady) {
        HideLocalizationPopup([errorAction] {
            if (errorAction) errorAction();
        });
        if (callback) callback(false);
        return;
    }
    LoadFontForLanguage(language, [language, callback](bool loaded, std::function<void()> fontError) {
        UpadateGameLanguageAndFont(language, loaded, callback, std::move(fontError));
    });
}

void LocalizationManager::UpadateGameLanguageAndFont(LanguageNames language, bool fontLoaded,
                                                     std::function<void(bool)> callback,
                                                     std::function<void()> errorAction) {
    if (fontLoaded) {
        // The order matters: the notification comes last, when the language name is set and the
        // library has been refilled. Without the font none of this runs, so the old language stays
        // in place.
        SetCurrentLanguage(EnumName(language));
        UpdateLibraryData(language);
        LocalizationState::Get().onLocalizedDataModified();
    }
    HideLocalizationPopup([errorAction] {
        if (errorAction) errorAction();
    });
    if (callback) callback(fontLoaded);
}

void LocalizationManager::ShowLocalizationPopup(const std::string& title, const std::string& message) {
    if (auto& show = Environment().popups.showProcessing) show(title, message);
}

// Without a popup hook onHidden runs at once, so an error message that waits for the hiding is
// still shown.
void LocalizationManager::HideLocalizationPopup(std::function<void()> onHidden) {
    if (auto& hide = Environment().popups.hideProcessing)
        hide(std::move(onHidden));
    else if (onHidden)
        onHidden();
}

void LocalizationManager::LoadFontForLanguage(LanguageNames language,
                                              std::function<void(bool, std::function<void()>)> onComplete) {
    const LanguageData* entry = FindLanguage(Manifest(), language);
    const LanguageData* english = FindLanguage(Manifest(), LanguageNames::English);
    bool inBuild = entry && entry->isInBuild;
    // A language that shares English's font path uses the English font, so it takes the built-in
    // route if English is in the build, even when its own entry is not.
    if (entry && english && entry->fontAssetsPath == english->fontAssetsPath) {
        language = LanguageNames::English;
        inBuild = english->isInBuild;
    }
    // A language unknown to the manifest also tries the built-in table; if that has no font
    // either, the empty path makes LoadFallbackFont report failure.
    if (inBuild || !entry) {
        LoadFallbackFont(LoadBuildInLocalizationFont(language), std::move(onComplete));
        return;
    }
    LoadFontFromBundleAfterLoadingManifest(*entry, language, std::move(onComplete));
}

// An empty onComplete marks a load outside a language change. Only then is the kept copy used, and
// a failed download is just logged. With a callback, failure goes through LoadFallbackFont with an
// empty path, which reports false.
void LocalizationManager::LoadFontFromBundleAfterLoadingManifest(
    const LanguageData& entry, LanguageNames language, std::function<void(bool, std::function<void()>)> onComplete) {
    const std::string key = Lower("localization/fonts/" + entry.GetRawFontPath());
    // A fontAssetsPath of "Fonts/Asia" gives the bundle "asia" and the kept file downloadedDirPath
    // + "/fonts/asia.font".
    const std::string bundle = Lower(LastPathElement(entry.fontAssetsPath));
    // The copy kept from the last download serves at start-up, before the content catalog is read (and offline).
    const std::string kept = downloadedDirPath + "/fonts/" + bundle + ".font";
    if (!onComplete) {
        try {
            if (GameServices::Files().Exists(kept)) {
                LoadFallbackFont(GameServices::Files().FullPath(kept), nullptr);
                return;
            }
        } catch (const std::exception& e) {
            LogError(std::string("Kept font unreadable - ") + e.what());
        }
    }
    Log(Format("Font lable - {0} :: Bundle - {1} :: L - {2}", key, bundle, EnumName(language)));
    AddressableService::LoadAssetFromAddresables(
        key, [language, kept, onComplete = std::move(onComplete)](const AddressableAssetHandle& handle) {
            if (handle.status == AsyncOperationStatus::Succeeded) {
                KeepFont(handle.localPath, kept);
                LoadFallbackFont(handle.localPath, onComplete);
                return;
            }
            LogError(Format("Font loading failed - {0}", EnumName(language)));
            if (onComplete) LoadFallbackFont({}, onComplete);
        });
}

std::string LocalizationManager::LoadBuildInLocalizationFont(LanguageNames language) {
    for (const auto& entry : FontTable().languageFontData)
        if (entry.languageName == language) return entry.fontAsset;
    return {};
}

void LocalizationManager::LoadFallbackFont(const std::string& font,
                                           std::function<void(bool, std::function<void()>)> onComplete) {
    if (font.empty()) {
        LogError("Font loading error");
        if (onComplete) onComplete(false, ErrorPopup("Error In Translating"));
        SwitchToDefaultLanguage();
        return;
    }
    // The fallback list is replaced, not extended. The base font is not listed as its own
    // fallback, so for English the list ends up empty and useFonts receives no entries.
    UnloadFallbackFonts();
    if (font != BaseFont()) LocalizationState::Get().fallbackFonts.push_back(font);
    if (auto& use = Environment().useFonts) use(LocalizationState::Get().fallbackFonts);
    Log("Font loaded successfully");
    if (onComplete) onComplete(true, nullptr);
}

void LocalizationManager::UnloadFallbackFonts() {
    LocalizationState::Get().fallbackFonts.clear();
}

std::string LocalizationManager::BaseFont() {
    return LoadBuildInLocalizationFont(LanguageNames::English);
}

// The reference leads to shared state, so its contents change with the next font load.
const std::vector<std::string>& LocalizationManager::FallbackFonts() {
    return LocalizationState::Get().fallbackFonts;
}
