/*
 * Turns the entries of one language file into the lookup table of a set, keyed by text key.
 */
#include "game/core/remote/localization/LocalizeTypes.h"

#include "game/core/foundation/logging/QelDebug.h"

LocalizeLiraryData::LocalizeLiraryData(std::string setKey, const std::vector<TranslatedStruct>& entries)
    : localizeSetKey(std::move(setKey)) {
    for (const auto& entry : entries) {
        // Entries (a, 1) then (a, 2) leave a = 1; the second is logged and dropped.
        if (localizeData.Contains(entry.localizeKey))
            QelDebug::Log(entry.localizeKey + "is already present in dictionary", "");
        else
            localizeData.Set(entry.localizeKey, entry.localizeValue);
    }
}
