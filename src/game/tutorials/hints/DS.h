#pragma once
#include "base/Containers.h"

#include <optional>
#include <string>

/// Functions on comma-separated lists of station names (recipes and progress lists). Items compare as exact,
/// case-sensitive text; a list is split at every comma.
class DS {
public:
    static List<std::string> Split(const std::string& list);
    static bool ArrayContains(const List<std::string>& items, const std::string& s);
    /// Every item of compare occurs among the items of base.
    static bool IsStringContainsInString(const std::string& base, const std::string& compare);
    /// The same stations, order ignored.
    static bool IsBaseAndCompareStringMatch(const std::string& base, const std::string& compare);
    /// The number of items of compare when base has at least as many and contains them all; else -1.
    static int StringContainsIndex(const std::string& base, const std::string& compare);
    /// The index of the best `StringContainsIndex` against base, the first on ties; -1 when none scores.
    static int GetBestMatchStringIndex(const std::string& base, const List<std::string>& list);
    /// The items of base that compare lacks, in base's order; none unless compare lies within base.
    static std::optional<List<std::string>> GetRemainingList(const std::string& base, const std::string& compare);
    static std::string StringListToCommaString(const List<std::string>& list);
};
