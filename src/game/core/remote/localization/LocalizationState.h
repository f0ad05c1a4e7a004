#pragma once
#include "base/Event.h"
#include "game/core/remote/localization/LocalizationManager.h"

#include <string>
#include <vector>

/// The service's state for the whole process, shared by its source files.
struct LocalizationState {
    LocalizationEnvironment environment;
    LocalizationConfiguration manifestConfig;
    std::vector<LocalizeLiraryData> localizeLibrary;
    Event<> onLocalizedDataModified;
    LocalizationFonts fontTable;
    bool fontTableLoaded = false;
    std::vector<std::string> fallbackFonts;
    /// Downloaded set files found damaged (their relative paths below the data folder's localization folder, with
    /// the set and language they hold), fetched again at the next manifest check.
    struct DamagedFile {
        std::string relative;
        LocalizeData set;
        std::string subKey;
        std::string language;
    };
    std::vector<DamagedFile> damagedFiles;

    static LocalizationState& Get();
};
