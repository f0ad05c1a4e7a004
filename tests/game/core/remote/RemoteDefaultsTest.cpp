/*
 * Checks the shipped default documents: each must load into its record, name no unknown members
 * and hold values the game can be played with. A document that is missing or cannot be read must
 * cost no more than its own record. All tests load through RemoteConfigControllerData::Load,
 * either from the content folder opened read-only or from a temporary store they fill themselves.
 * Field name, dataKey and file name must agree, since the path is config/remote/ plus the field
 * name plus .json.
 */
#include "RemoteFixture.h"
#include "base/Json.h"
#include "game/core/remote/config/RemoteConfigControllerData.h"
#include "platform/files/DiskFileStore.h"

#include <gtest/gtest.h>

using namespace GameRemoteData;
using com::tarvo::qel::backend::data::RemoteConfigControllerData;

namespace {

platform::DiskFileStore Shipped() {
    return platform::DiskFileStore(std::string(PANTROVA_SOURCE_DIR) + "/content",
                                   platform::DiskFileStore::Access::ReadOnly);
}

// Every member the authored document names must be a field the record writes back: a misspelt key would
// otherwise be ignored silently and leave its field at zero.
void ExpectKnownMembers(const JsonValue& authored, const JsonValue& written, const std::string& path) {
    // Plain values match neither branch, so names and shapes are compared but not the values
    // themselves.
    if (authored.IsObject()) {
        ASSERT_TRUE(written.IsObject()) << path;
        for (const auto& key : authored.Keys()) {
            const JsonValue* field = written.Find(key);
            // A failed ASSERT leaves this call alone. The remaining members of this object are
            // skipped, while the callers further up go on with theirs.
            ASSERT_NE(field, nullptr) << path << "." << key << " is not a field of its record";
            ExpectKnownMembers(authored[key], *field, path + "." + key);
        }
    } else if (authored.IsArray()) {
        ASSERT_TRUE(written.IsArray()) << path;
        // Stops at the shorter of the two arrays so that At stays in range on both sides. A
        // difference in length is not reported.
        for (int i = 0; i < authored.Size() && i < written.Size(); ++i)
            ExpectKnownMembers(authored.At(i), written.At(i), path + "[" + std::to_string(i) + "]");
    }
}

} // namespace

TEST(RemoteDefaults, EveryRecordLoadsUnderItsOwnKeyWithNoUnknownMembers) {
    remote_test::RemoteServices services;
    auto shipped = Shipped();
    auto data = RemoteConfigControllerData::Load(shipped);
    int records = 0;
    ForEachField(*data.remoteData, [&](std::string_view field, const auto& record) {
        ++records;
        // Returns from the lambda only, so one absent record does not keep the others from being
        // checked.
        ASSERT_TRUE(record) << field;
        EXPECT_EQ(record->dataKey, field);
        auto authored = ParseJson(*shipped.Read("config/remote/" + std::string(field) + ".json"));
        // Loading and writing back shows which members the record knows. This needs records to
        // write a field even when it holds its default value.
        ExpectKnownMembers(authored, ParseJson(ToJson(*record)), std::string(field));
    });
    // Catches a record that drops out of the field list, which the loop alone would not notice.
    // The number has to change when a record is added or removed.
    EXPECT_EQ(records, 56);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(services.errors.empty()) << services.errors.front();
}

TEST(RemoteDefaults, TwoWorldsOfFourCuisinesArePlayable) {
    remote_test::RemoteServices services;
    auto shipped = Shipped();
    auto data = RemoteConfigControllerData::Load(shipped).remoteData;
    const auto& cuisines = data->cuisineData->cuisineUnlockData;
    // Two worlds of four make 8. It is an ASSERT because entry 7 is read below, and the order
    // counts: W01_C01 must be first and W02_C04 last.
    ASSERT_EQ(cuisines.Count(), 8);
    EXPECT_EQ(cuisines[0].cuisineID, "W01_C01");
    EXPECT_EQ(cuisines[7].cuisineID, "W02_C04");
    EXPECT_EQ(data->cuisineData->locCuisineName.Count(), 8);
    for (const auto& cuisine : cuisines)
        EXPECT_GT(cuisine.numberOfLevels, 0);
    for (const auto& fame : data->cuisineData->fameData.cuisineFameData) {
        // The loop below reads indexes 0 to 4, so the length has to be settled first. The
        // thresholds must rise strictly, so two equal neighbours fail.
        ASSERT_EQ(fame.thresholdValues.Count(), 5) << fame.cuisineID;
        for (int i = 1; i < 5; ++i)
            EXPECT_LT(fame.thresholdValues[i - 1], fame.thresholdValues[i]) << fame.cuisineID;
    }
    EXPECT_EQ(data->cuisineData->idleEarning.fameConfig.cuisineFameConfig.Count(), 8);
    EXPECT_GT(data->lifeData->maximumLives.lifeValue, 0);
    EXPECT_GT(data->lifeData->lifeRespawnTimer.time, 0);
    EXPECT_EQ(data->comboBarData->comboTierListDefault.Count(), 3);
    EXPECT_FALSE(data->powerupData->powerUpDataJson.powerups.empty());
    EXPECT_EQ(data->globalGameData->gameBalancingData.worldInitialData.Count(), 2);
}

TEST(RemoteDefaults, AMissingDocumentLeavesOnlyItsRecordAbsent) {
    remote_test::RemoteServices services;
    platform::DiskFileStore store(services.folder.Path(), platform::DiskFileStore::Access::Writable);
    store.Write("config/remote/lifeData.json", R"({"dataKey":"lifeData","maximumLives":{"lifeValue":4}})");
    // A bare number stands where a list entry belongs, so the document exists but cannot be read.
    // Its record ends up null just like that of levelData, which has no file, and both file names
    // are logged.
    store.Write("config/remote/cuisineData.json", R"({"dataKey":"cuisineData","locCuisineName":[1]})");
    auto data = RemoteConfigControllerData::Load(store).remoteData;
    ASSERT_TRUE(data->lifeData);
    EXPECT_EQ(data->lifeData->maximumLives.lifeValue, 4);
    EXPECT_FALSE(data->cuisineData);
    EXPECT_FALSE(data->levelData);
    EXPECT_TRUE(services.Logged("levelData.json"));
    EXPECT_TRUE(services.Logged("cuisineData.json"));
}
