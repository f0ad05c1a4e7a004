/*
 * Checks the translation files in the source tree, not the code that shows them. TranslationFaults
 * compares one language's texts with English's and returns a line for each fault; it uses Texts to
 * index a file by key and Markers to pull out what a translation has to preserve. The first test
 * tries this comparison on small samples, and the second applies it to the files that the manifest
 * leads to. The last one holds the German texts to a single word for a currency.
 */
#include "base/Json.h"
#include "game/core/remote/localization/LanguageNames.h"
#include "game/core/remote/localization/LocalizationConfiguration.h"
#include "game/core/remote/localization/LocalizeTypes.h"

#include "support/SourceFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <vector>

using testing_support::ReadSourceFile;

namespace {

// Indexes a file's entries by key. When a key comes twice the first text stays and the fault is
// added to the caller's list, so a repeated key is reported instead of silently overwriting.
std::map<std::string, std::string> Texts(const std::string& json, std::vector<std::string>& faults) {
    std::map<std::string, std::string> texts;
    for (const auto& entry : FromJson<std::vector<TranslatedStruct>>(json))
        if (!texts.emplace(entry.localizeKey, entry.localizeValue).second)
            faults.push_back(entry.localizeKey + ": twice");
    return texts;
}

/// The markers a translation must keep as they are: the placeholders ({[name]}, {0}, {value}, #Player#) and the
/// rich-text tags, each as often as in English.
std::vector<std::string> Markers(const std::string& text) {
    // The bracketed form has its own alternative, because the plain one allows only letters and
    // digits between the braces. "Level {[level]} of {0}" gives "{[level]}" and "{0}". Static, so
    // the expression is compiled once.
    static const std::regex marker(R"(\{\[[^\]]*\]\}|\{[0-9A-Za-z]+\}|#[A-Za-z]+#|<[^<>]*>)");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    // Sorting makes word order irrelevant, since languages place their placeholders differently,
    // while repeated markers stay in the list and still have to match in number.
    std::sort(found.begin(), found.end());
    return found;
}

/// What is wrong with one language's file beside English's: a key missing or extra, an empty text, a marker dropped
/// or added.
std::vector<std::string> TranslationFaults(const std::string& englishJson, const std::string& languageJson) {
    std::vector<std::string> faults;
    // Both files report into the same list, so a key repeated in the English file also counts as a
    // fault of each language compared with it.
    auto english = Texts(englishJson, faults);
    auto language = Texts(languageJson, faults);
    // A key gets at most one fault here: a missing or empty text is not also reported for its
    // markers. Faults come in key order with the extra keys last, and the expected lists in the
    // test rely on that.
    for (const auto& [key, text] : english) {
        auto it = language.find(key);
        if (it == language.end()) {
            faults.push_back(key + ": missing");
        } else if (it->second.empty()) {
            faults.push_back(key + ": empty");
        } else if (Markers(it->second) != Markers(text)) {
            faults.push_back(key + ": placeholders or tags differ from English");
        }
    }
    for (const auto& [key, text] : language)
        if (!english.contains(key)) faults.push_back(key + ": not an English key");
    return faults;
}

// One string with a line per fault, so a failed comparison prints a readable list; no faults give
// an empty string.
std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const auto& line : lines)
        all += line + "\n";
    return all;
}

} // namespace

TEST(LocalizationContent, ATranslationThatLosesAKeyATextOrAMarkerIsCaught) {
    const std::string english = R"([{"localizeKey":"A","localizeValue":"Level {[level]} of {0}"},
        {"localizeKey":"B","localizeValue":"<b>Hi</b> #Player#"},{"localizeKey":"C","localizeValue":"Go"}])";
    struct Case {
        const char* what;
        std::string language;
        std::vector<std::string> faults;
    };
    // The sound sample swaps the order of both placeholders and moves the player marker to the
    // front, which must pass. In the fourth sample "A" loses "{0}", and "B" has two pairs of bold
    // tags where English has one.
    const std::vector<Case> cases = {
        {"a sound one",
         R"([{"localizeKey":"A","localizeValue":"{0}: Stufe {[level]}"},
             {"localizeKey":"B","localizeValue":"#Player#, <b>hallo</b>"},{"localizeKey":"C","localizeValue":"Los"}])",
         {}},
        {"a key missing, one added",
         R"([{"localizeKey":"A","localizeValue":"{[level]} {0}"},{"localizeKey":"B","localizeValue":"<b>x</b> #Player#"},
             {"localizeKey":"D","localizeValue":"?"}])",
         {"C: missing", "D: not an English key"}},
        {"an empty text",
         R"([{"localizeKey":"A","localizeValue":"{[level]} {0}"},{"localizeKey":"B","localizeValue":"<b>x</b> #Player#"},
             {"localizeKey":"C","localizeValue":""}])",
         {"C: empty"}},
        {"a placeholder dropped, a tag added",
         R"([{"localizeKey":"A","localizeValue":"Stufe {[level]}"},
             {"localizeKey":"B","localizeValue":"<b>x</b> <b>#Player#</b>"},{"localizeKey":"C","localizeValue":"Los"}])",
         {"A: placeholders or tags differ from English", "B: placeholders or tags differ from English"}},
        {"a placeholder renamed",
         R"([{"localizeKey":"A","localizeValue":"{[stufe]} {0}"},{"localizeKey":"B","localizeValue":"<b>x</b> #Player#"},
             {"localizeKey":"C","localizeValue":"Los"}])",
         {"A: placeholders or tags differ from English"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TranslationFaults(english, c.language), c.faults) << c.what;
}

TEST(LocalizationContent, EveryLanguageWithItsFilesHasEveryEnglishTextWithItsMarkers) {
    const std::string shipped = "content/text/Localization/";
    const std::string served = "content/served/cdn/common/localization/";
    auto manifest = FromJson<LocalizationConfiguration>(ReadSourceFile(shipped + "LocalizationManifest.json"));
    // Compared as text, so even a difference in spacing fails.
    EXPECT_EQ(ReadSourceFile(served + "LocalizationManifest.json"),
              ReadSourceFile(shipped + "LocalizationManifest.json"))
        << "the served manifest is the shipped one until a newer version is published";
    ASSERT_FALSE(manifest.localizeDataList.empty());
    // Walks the enumeration by number from 0 up to Italian, so it expects values without gaps; a
    // language placed after Italian would not be asked for.
    for (int number = 0; number <= static_cast<int>(LanguageNames::Italian); ++number) {
        auto language = static_cast<LanguageNames>(number);
        EXPECT_TRUE(std::any_of(
            manifest.languageData.begin(), manifest.languageData.end(),
            [&](const LanguageData& entry) { return entry.languageName == language && entry.isLangEnable; }))
            << EnumName(language) << " is offered by the manifest";
    }
    const std::string root = manifest.defaultData.rootDirectoryName;
    for (const auto& set : manifest.localizeDataList) {
        // The build has one file per set, named after its main key, that lists the language files.
        // The texts themselves lie one folder per sub key below it.
        auto buildSet = FromJson<LocalizeData>(ReadSourceFile(shipped + root + "/" + set.mainKey + ".json"));
        for (const auto& entry : set.data) {
            const std::string folder = root + "/" + set.mainKey + "/" + entry.subKey + "/";
            const std::string english = ReadSourceFile(shipped + folder + "English.json");
            EXPECT_FALSE(FromJson<std::vector<TranslatedStruct>>(english).empty()) << folder;
            // True once an output file named English is found under the same sub key. A text file
            // that exists but is not listed in its set fails here.
            bool listed = false;
            for (const auto& build : buildSet.data)
                for (const auto& file : build.outputFiles)
                    listed = listed || (build.subKey == entry.subKey && file.name == "English");
            EXPECT_TRUE(listed) << folder << " lists its English file";
            for (const auto& language : manifest.languageData) {
                // Languages that ship with the build are not looked for among the served files.
                if (language.isInBuild) continue;
                const std::string name = EnumName(language.languageName);
                const std::string file = served + folder + name + ".json";
                // A language is offered once its files are all there; every file there is checked, offered or not.
                bool present = std::filesystem::exists(std::string(PANTROVA_SOURCE_DIR) + "/" + file);
                // A missing file of an offered language is a failure but does not end the test, so
                // one run names all the gaps. The next line then skips it, as there is nothing to
                // compare.
                if (language.isLangEnable) EXPECT_TRUE(present) << name << " is offered without " << file;
                if (!present) continue;
                EXPECT_EQ(Joined(TranslationFaults(english, ReadSourceFile(file))), "") << folder << name;
            }
        }
    }
}

TEST(LocalizationContent, GermanCallsGemsByOneNameInTheTableAndTheLetters) {
    // The shop, the counters and the offers say "Juwelen"; a text with another word reads as another currency.
    const std::string table = ReadSourceFile("content/served/cdn/common/localization/Default/Common/UI/German.json");
    const std::string letters = ReadSourceFile("content/served/inbox/letters.json");
    // An empty text contains no wrong word either, so without these two checks an empty file would
    // pass the search below.
    ASSERT_FALSE(table.empty());
    ASSERT_FALSE(letters.empty());
    EXPECT_NE(table.find("Juwelen"), std::string::npos);
    // The search matches parts of words, so plurals and compounds of the unwanted word are found
    // too, as long as the capital letter is kept.
    for (const std::string* text : {&table, &letters})
        EXPECT_EQ(text->find("Edelstein"), std::string::npos) << (text == &table ? "the German table" : "the letters");
}
