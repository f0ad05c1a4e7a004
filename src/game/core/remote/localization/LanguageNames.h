#pragma once
#include "base/Reflect.h"

/// The languages the game knows, by their stored numbers. A language travels as its name ("French").
enum class LanguageNames {
    English = 0,
    French = 1,
    German = 2,
    Russian = 3,
    Japanese = 4,
    Spanish = 5,
    Korean = 6,
    Italian = 7
};
ENUM_NAMES(LanguageNames, English, French, German, Russian, Japanese, Spanish, Korean, Italian)

/// The code of each language; a code has the number of its language.
enum class LanguageCodes { en = 0, fr = 1, de = 2, ru = 3, ja = 4, es = 5, ko = 6, it = 7 };
ENUM_NAMES(LanguageCodes, en, fr, de, ru, ja, es, ko, it)

/// A language as its own speakers write it ("Deutsch", "日本語"): the same in every language of the game.
inline const char* OwnName(LanguageNames language) {
    switch (language) {
    case LanguageNames::English: return "English";
    case LanguageNames::French: return "Français";
    case LanguageNames::German: return "Deutsch";
    case LanguageNames::Russian: return "Русский";
    case LanguageNames::Japanese: return "日本語";
    case LanguageNames::Spanish: return "Español";
    case LanguageNames::Korean: return "한국어";
    case LanguageNames::Italian: return "Italiano";
    }
    return "";
}
