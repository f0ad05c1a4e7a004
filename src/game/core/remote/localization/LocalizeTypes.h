#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"

#include <string>
#include <vector>

/// One translated string of a language file.
struct TranslatedStruct {
    std::string localizeKey;
    std::string localizeValue;

    RECORD(TranslatedStruct, localizeKey, localizeValue)
};

/// A value for the placeholder "{[valueName]}" of a text.
struct Parameters {
    std::string valueName;
    std::string value;

    Parameters() = default;
    Parameters(std::string valueName, std::string value) : valueName(std::move(valueName)), value(std::move(value)) {}

    RECORD(Parameters, valueName, value)
};

/// The texts of one set for the current language. The first occurrence of a key wins.
class LocalizeLiraryData {
public:
    LocalizeLiraryData(std::string setKey, const std::vector<TranslatedStruct>& entries);

    std::string localizeSetKey;
    Dict<std::string, std::string> localizeData;
};
