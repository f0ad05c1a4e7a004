/*
 * Answers text lookups from a library of string sets held in one shared state, and keeps the
 * player's language in the preferences. Initialize loads the manifest first, because the language
 * of a new player is chosen from its entries, then the font and the default texts, and asks for a
 * newer manifest last. Sets enter the library through AddDataToLibrary, which keeps one set per
 * key, and lookups search it by that key. A text that cannot be found comes back as its own key,
 * so callers have something to show. Loading a scene's sets notifies the registered listeners;
 * unloading them does not.
 */
#include "game/core/remote/localization/LocalizationManager.h"

#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationState.h"
#include "platform/device/Device.h"
#include "platform/prefs/Preferences.h"

#include <algorithm>
#include <exception>

// The state is built at its first use, so it does not depend on the order in which static objects
// of different files are set up.
LocalizationState& LocalizationState::Get() {
    static LocalizationState state;
    return state;
}

// Leaves the library empty: until texts are loaded again, lookups give back their keys.
void LocalizationManager::Install(LocalizationEnvironment environment) {
    // A new environment starts the service afresh: nothing read from the last one's files stays. The listeners of
    // changed texts are kept; they belong to the labels, not to the files.
    auto& state = LocalizationState::Get();
    state.environment = std::move(environment);
    state.manifestConfig = {};
    state.localizeLibrary.clear();
    state.fontTable = {};
    state.fontTableLoaded = false;
    state.fallbackFonts.clear();
}

const LocalizationEnvironment& LocalizationManager::Environment() {
    return LocalizationState::Get().environment;
}

void LocalizationManager::Initialize() {
    LoadManifest();
    // CurrentLanguageCode throws when the stored name is no known language. Catching that here,
    // along with font errors, lets the default texts load all the same.
    try {
        LoadFontForLanguage(CurrentLanguageCode(), nullptr);
    } catch (const std::exception& e) {
        LogError(std::string("Font loading failed - ") + e.what());
    }
    LoadDefaultData();
    FetchManifest();
}

// A missing set is logged as an error, a missing key as a plain message. The search ends at the
// first set with the key and does not try other sets.
std::string LocalizationManager::GetTranslation(const std::string& localizeKey, const std::string& setKey) {
    for (const auto& set : LocalizationState::Get().localizeLibrary) {
        if (set.localizeSetKey != setKey) continue;
        if (const std::string* text = set.localizeData.Find(localizeKey)) return *text;
        QelDebug::Log("Key " + localizeKey + " not found in set - " + setKey, "");
        return localizeKey;
    }
    QelDebug::LogError("Set data missing - " + setKey);
    return localizeKey;
}

std::string LocalizationManager::GetTranslation(const std::string& localizeKey,
                                                const std::vector<Parameters>& parameters, const std::string& setKey) {
    return ReplacePrameters(parameters, GetTranslation(localizeKey, setKey));
}

// With valueName "count" and value "5", "{[count]} coins" becomes "5 coins", at every place the
// placeholder stands. The search goes on behind the inserted value, so a value that contains its
// own placeholder cannot loop forever. Parameters are applied in order, so a placeholder brought
// in by an earlier value is still filled by a later parameter.
std::string LocalizationManager::ReplacePrameters(const std::vector<Parameters>& parameters, std::string translated) {
    for (const auto& parameter : parameters) {
        std::string placeholder = GetConcatedName(parameter.valueName);
        for (std::size_t at = translated.find(placeholder); at != std::string::npos;
             at = translated.find(placeholder, at + parameter.value.size()))
            translated.replace(at, placeholder.size(), parameter.value);
    }
    return translated;
}

std::string LocalizationManager::GetConcatedName(const std::string& name) {
    return "{[" + name + "]}";
}

// The choice for a new player is not stored here, so it is worked out again on each call until
// SetCurrentLanguage writes one.
std::string LocalizationManager::CurrentLanguage() {
    auto& preferences = GameServices::Preferences();
    if (preferences.HasKey(currentLanguageKey)) return preferences.GetString(currentLanguageKey);
    return SetUpCurrentLanguageForNewUser();
}

// Writes the preference and nothing else: texts, font and listeners are left as they are. An empty
// name is ignored, so it cannot wipe out the earlier choice.
void LocalizationManager::SetCurrentLanguage(const std::string& language) {
    if (language.empty()) return;
    GameServices::Preferences().SetString(currentLanguageKey, language);
}

LanguageNames LocalizationManager::CurrentLanguageCode() {
    return ParseLanguageName(CurrentLanguage());
}

LanguageNames LocalizationManager::ParseLanguageName(const std::string& name) {
    return ParseEnum<LanguageNames>(name);
}

// The cast works because both enums use the same numbers: French and fr are both 1. A new language
// needs the same number in each.
LanguageCodes LocalizationManager::GetLanguageCode(LanguageNames language) {
    return static_cast<LanguageCodes>(static_cast<int>(language));
}

std::vector<LanguageNames> LocalizationManager::GetAllLanguages() {
    std::vector<LanguageNames> languages;
    for (const auto& entry : LocalizationState::Get().manifestConfig.languageData)
        if (entry.isLangEnable) languages.push_back(entry.languageName);
    return languages;
}

std::string LocalizationManager::SetUpCurrentLanguageForNewUser() {
    std::string system = GameServices::Device().SystemLanguage();
    LanguageNames language{};
    // Comparing the parsed value's name with the input admits just the exact spelling of a
    // language name, whatever other forms the parser may accept.
    if (system.empty() || !TryParseEnum(system, language) || EnumName(language) != system) return "English";
    const LanguageData* entry = FindLanguage(LocalizationState::Get().manifestConfig, language);
    // A new player gets the system language only if its texts and font ship with the build. A
    // system set to "Korean" whose entry has isInBuild false starts in "English".
    return entry && entry->isInBuild ? system : std::string("English");
}

// The pointer leads into the manifest's own list, so it must not be kept once that list changes.
// It is null for a language without an entry.
const LanguageData* LocalizationManager::FindLanguage(const LocalizationConfiguration& manifest,
                                                      LanguageNames language) {
    for (const auto& entry : manifest.languageData)
        if (entry.languageName == language) return &entry;
    return nullptr;
}

void LocalizationManager::LoadLocalizeSceneData(const LocalizeData& set) {
    auto texts = LoadLocalizeData({set}, CurrentLanguage());
    if (texts.empty()) return;
    for (const auto& [setKey, json] : texts)
        AddDataToLibrary(setKey, json);
    // Called once after all sets are in, so that listeners do not refresh against a half-loaded
    // scene. When nothing was loaded, the early return above spares them the call.
    LocalizationState::Get().onLocalizedDataModified();
}

void LocalizationManager::UnLoadLocalizeSceneData(const LocalizeData& set) {
    // The keys are built with GetKey and must match those the sets were added under. A sub-set
    // that is not loaded is simply passed over.
    for (const auto& entry : set.data)
        RemoveDataFromLibrary(entry.GetKey(set.mainKey));
}

void LocalizationManager::AddDataToLibrary(const std::string& setKey, const std::string& json) {
    std::vector<TranslatedStruct> entries;
    try {
        // Parsed into a local list first, so a broken text leaves the set already in the library
        // untouched.
        JsonMap<std::vector<TranslatedStruct>>::Read(entries, ParseJson(json));
    } catch (const std::exception& e) {
        LogError("Set " + setKey + " is not a list of texts: " + e.what());
        return;
    }
    // The old set has to go first: the new one is added at the end, and a lookup would stop at the
    // older entry with the same key.
    RemoveDataFromLibrary(setKey);
    LocalizationState::Get().localizeLibrary.emplace_back(setKey, entries);
}

bool LocalizationManager::RemoveDataFromLibrary(const std::string& setKey) {
    auto& library = LocalizationState::Get().localizeLibrary;
    auto it = std::find_if(library.begin(), library.end(),
                           [&](const LocalizeLiraryData& set) { return set.localizeSetKey == setKey; });
    if (it == library.end()) return false;
    library.erase(it);
    return true;
}

// This is the live list, not a copy. Adding or removing a set can invalidate references and
// iterators into it.
const std::vector<LocalizeLiraryData>& LocalizationManager::Library() {
    return LocalizationState::Get().localizeLibrary;
}

// The returned id can be kept to remove this listener later. The registration survives a new
// Install.
ListenerId LocalizationManager::RegisterLocalizedEvent(Delegate<> callback) {
    return LocalizationState::Get().onLocalizedDataModified.Add(std::move(callback));
}

void LocalizationManager::UnRegisterLocalizedEvent(const Delegate<>& callback) {
    LocalizationState::Get().onLocalizedDataModified.Remove(callback);
}

void LocalizationManager::UnRegisterLocalizedEvent(ListenerId id) {
    LocalizationState::Get().onLocalizedDataModified.Remove(id);
}

const LocalizationConfiguration& LocalizationManager::Manifest() {
    return LocalizationState::Get().manifestConfig;
}

void LocalizationManager::Log(const std::string& message) {
    QelDebug::Log(message, "Localization");
}

void LocalizationManager::LogError(const std::string& message) {
    QelDebug::LogError("Localization - " + message);
}
