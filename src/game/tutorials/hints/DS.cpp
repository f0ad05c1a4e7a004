/*
 * Treats comma-joined text as a collection of items and compares two such texts. Split cuts the
 * text and the comparisons build on it: containment looks up each item through ArrayContains, the
 * full match adds a count check, and the best match ranks candidates by their item count. No state
 * is kept between calls.
 */
#include "game/tutorials/hints/DS.h"

List<std::string> DS::Split(const std::string& list) {
    List<std::string> items;
    std::size_t from = 0;
    while (true) {
        auto at = list.find(',', from);
        // The last item runs to the end of the text. "a,,b" gives "a", an empty item and "b", so
        // there is one item more than there are commas, even for empty text.
        items.Add(list.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) return items;
        from = at + 1;
    }
}

bool DS::ArrayContains(const List<std::string>& items, const std::string& s) {
    for (const auto& item : items)
        if (item == s) return true;
    return false;
}

bool DS::IsStringContainsInString(const std::string& base, const std::string& compare) {
    auto items = Split(base);
    // Each item is looked up on its own, so repeats are not counted: base "a,b" contains compare
    // "a,a".
    for (const auto& item : Split(compare))
        if (!ArrayContains(items, item)) return false;
    return true;
}

bool DS::IsBaseAndCompareStringMatch(const std::string& base, const std::string& compare) {
    return Split(base).size() == Split(compare).size() && IsStringContainsInString(base, compare);
}

int DS::StringContainsIndex(const std::string& base, const std::string& compare) {
    auto baseItems = Split(base);
    auto compareItems = Split(compare);
    if (baseItems.size() < compareItems.size() || !IsStringContainsInString(base, compare)) return -1;
    return static_cast<int>(compareItems.size());
}

int DS::GetBestMatchStringIndex(const std::string& base, const List<std::string>& list) {
    int best = -1, bestScore = -1;
    for (int i = 0; i < static_cast<int>(list.size()); ++i) {
        int score = StringContainsIndex(base, list[i]);
        // For base "a,b,c" the candidates "a", "a,b" and "d" score 1, 2 and -1, so index 1 wins.
        // Both start values are -1, so a candidate that does not fit never replaces them.
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return bestScore == -1 ? -1 : best;
}

std::optional<List<std::string>> DS::GetRemainingList(const std::string& base, const std::string& compare) {
    // No value means that compare does not fit; an empty list means that it fits and nothing is
    // left, as with "a,b" against "b,a".
    if (!IsStringContainsInString(base, compare)) return std::nullopt;
    auto compareItems = Split(compare);
    List<std::string> remaining;
    // Items are dropped by text, so every copy goes: "a,b,a" without "a" leaves just "b".
    for (const auto& item : Split(base))
        if (!ArrayContains(compareItems, item)) remaining.Add(item);
    return remaining;
}

std::string DS::StringListToCommaString(const List<std::string>& list) {
    std::string joined;
    for (std::size_t i = 0; i < list.size(); ++i)
        joined += (i ? "," : "") + list[i];
    return joined;
}
