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

    static LocalizationState& Get();
};
