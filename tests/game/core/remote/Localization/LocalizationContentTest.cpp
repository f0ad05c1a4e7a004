#include "base/Json.h"
#include "game/core/remote/localization/LocalizationConfiguration.h"
#include "game/core/remote/localization/LocalizeTypes.h"

#include "support/SourceFile.h"

#include <gtest/gtest.h>
#include <set>

using testing_support::ReadSourceFile;

namespace {

std::set<std::string> Keys(const std::string& json) {
    std::set<std::string> keys;
    for (const auto& entry : FromJson<std::vector<TranslatedStruct>>(json)) {
        EXPECT_FALSE(entry.localizeValue.empty()) << entry.localizeKey;
        EXPECT_TRUE(keys.insert(entry.localizeKey).second) << "twice: " << entry.localizeKey;
    }
    return keys;
}

} // namespace

TEST(LocalizationContent, EveryEnabledLanguageHasEverySetWithTheKeysOfEnglish) {
    const std::string shipped = "content/text/Localization/";
    const std::string served = "content/served/cdn/common/localization/";
    auto manifest = FromJson<LocalizationConfiguration>(ReadSourceFile(shipped + "LocalizationManifest.json"));
    EXPECT_EQ(ReadSourceFile(served + "LocalizationManifest.json"),
              ReadSourceFile(shipped + "LocalizationManifest.json"))
        << "the served manifest is the shipped one until a newer version is published";
    ASSERT_FALSE(manifest.localizeDataList.empty());
    const std::string root = manifest.defaultData.rootDirectoryName;
    for (const auto& set : manifest.localizeDataList) {
        auto buildSet = FromJson<LocalizeData>(ReadSourceFile(shipped + root + "/" + set.mainKey + ".json"));
        for (const auto& entry : set.data) {
            const std::string folder = root + "/" + set.mainKey + "/" + entry.subKey + "/";
            auto english = Keys(ReadSourceFile(shipped + folder + "English.json"));
            EXPECT_FALSE(english.empty()) << folder;
            bool listed = false;
            for (const auto& build : buildSet.data)
                for (const auto& file : build.outputFiles)
                    listed = listed || (build.subKey == entry.subKey && file.name == "English");
            EXPECT_TRUE(listed) << folder << " lists its English file";
            for (const auto& language : manifest.languageData) {
                if (!language.isLangEnable || language.isInBuild) continue;
                std::string name = EnumName(language.languageName);
                EXPECT_EQ(Keys(ReadSourceFile(served + folder + name + ".json")), english) << folder << name;
            }
        }
    }
}
