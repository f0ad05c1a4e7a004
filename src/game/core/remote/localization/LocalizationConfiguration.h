#pragma once
#include "base/Reflect.h"
#include "game/core/remote/localization/LanguageNames.h"

#include <string>
#include <vector>

/// A text file that ships in the build, named as the asset it stands for (a language file is named by its
/// language). `path` is relative to the build's localization folder.
struct TextAssetRef {
    std::string name;
    std::string path;

    RECORD(TextAssetRef, name, path)
};

struct VersionData {
    float version = 0;
    std::string rootDirectoryName;

    RECORD(VersionData, version, rootDirectoryName)
};

/// The versioned data of one app version, written with "_" for every "." (1_4_2).
struct BuildVersioData {
    std::string buildVersion;
    VersionData versionData;

    RECORD(BuildVersioData, buildVersion, versionData)
};

/// One sub-set that changed with a manifest version.
struct UpdateManifestContent {
    std::string mainKey;
    std::string subKey;

    RECORD(UpdateManifestContent, mainKey, subKey)
};

struct LanguageData {
    LanguageNames languageName = LanguageNames::English;
    /// The font of the language, without extension.
    std::string fontAssetsPath;
    /// Offered in the language list.
    bool isLangEnable = false;
    /// Texts and font ship with the build.
    bool isInBuild = false;

    std::string GetRawFontPath() const { return fontAssetsPath + ".asset"; }

    RECORD(LanguageData, languageName, fontAssetsPath, isLangEnable, isInBuild)
};

/// One sub-set of a string set.
struct LocalizeStruct {
    std::string subKey;
    /// Used by the authoring tool only.
    std::string url;
    std::string rawFilePath;
    /// One text asset of the build per language, each named by the language.
    std::vector<TextAssetRef> outputFiles;

    /// The set key: mainKey + "_" + subKey.
    std::string GetKey(const std::string& mainKey) const;

    RECORD(LocalizeStruct, subKey, url, rawFilePath, outputFiles)
};

/// A string set: a main key and its sub-sets.
struct LocalizeData {
    static constexpr const char* seperatorForKey = "_";

    bool loadAlways = false;
    std::string mainKey;
    std::vector<LocalizeStruct> data;

    std::vector<std::string> GetAllSubDataFilePath() const;

    RECORD(LocalizeData, loadAlways, mainKey, data)
};

/// The localization manifest: versions, languages and string sets.
struct LocalizationConfiguration {
    std::string manifestFileName = "LocalizationManifest.json";
    VersionData defaultData;
    std::vector<BuildVersioData> buildVersionData;
    std::vector<UpdateManifestContent> updateContentList;
    std::vector<LanguageData> languageData;
    std::vector<LocalizeData> localizeDataList;
    /// The font table of the authoring project; not read at run time.
    std::string localizationFonts;

    /// The entry of the running app version, else the default.
    const VersionData& GetVersionData() const;
    std::string GetVersion() const;
    /// The local root when true, else the versioned root.
    std::string GetRootFolder(bool isDefaultFolder) const;
    /// The manifest as JSON; also logged.
    std::string GetJson() const;

    RECORD(LocalizationConfiguration, manifestFileName, defaultData, buildVersionData, updateContentList, languageData,
           localizeDataList, localizationFonts)
};
