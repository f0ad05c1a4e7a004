#include "game/avatar/CustomizationSync.h"

#include <gtest/gtest.h>

namespace {

using namespace Customization;

/// The page download's merging and page rule, fed with answers as the server writes them.
class CatalogueSyncTest : public testing::Test {
protected:
    CatalogueSyncTest() {
        sync.ResetData();
        sync.paginatonCount = {{"Store_Topwear", 25}, {"Face_Hair style", 0}};
    }
    ~CatalogueSyncTest() override { sync.ResetData(); }

    static std::string Items(const std::string& prefix, int from, int count) {
        std::string list;
        for (int i = 0; i < count; ++i)
            list += (i ? "," : "") + std::string(R"({"name":")") + prefix + std::to_string(from + i) + R"("})";
        return "[" + list + "]";
    }
    static std::string Answer(const std::vector<std::tuple<std::string, std::string, std::string>>& entries) {
        std::string list;
        for (const auto& [category, sub, items] : entries)
            list += (list.empty() ? "" : ",") + std::string(R"({"parentCategory":")") + category +
                    R"(","subCategory":")" + sub + R"(","items":)" + items + "}";
        return R"({"success":true,"statusCode":"200","message":"","data":{"responseData":[)" + list +
               R"(],"purchaseData":["S_T_R_8"]}})";
    }
    int Held(const std::string& key) {
        auto& map = key.starts_with("Store") ? sync.storeDictonaryData : sync.wardrobeDictonaryData;
        return map.contains(key) ? map[key]["responseData"].Size() : -1;
    }
    /// Answers the pass as it was asked for now.
    void Answer(const std::string& text) { sync.ParseGetItemsData(text, sync.Generation(), sync.datasToFetchList); }

    CatalogueSync& sync = CatalogueSync::Instance();
};

TEST_F(CatalogueSyncTest, AStoreSubCategoryOfTwentyFiveFillsThreePagesEachItemOnce) {
    sync.datasToFetchList = {{"Store", "Topwear", 1}, {"Face", "Hair style", 1}};
    Answer(Answer({{"Store", "Topwear", Items("T", 0, 10)}, {"Face", "Hair style", Items("H", 0, 10)}}));
    ASSERT_EQ(sync.datasToFetchList.size(), 2u);
    EXPECT_EQ(sync.datasToFetchList[0].page, 2);
    // A wardrobe page of exactly ten asks for the next one.
    EXPECT_EQ(sync.datasToFetchList[1].page, 2);
    Answer(Answer({{"Store", "Topwear", Items("T", 10, 10)}, {"Face", "Hair style", "[]"}}));
    ASSERT_EQ(sync.datasToFetchList.size(), 1u);
    EXPECT_EQ(sync.datasToFetchList[0].page, 3);
    EXPECT_EQ(Held("Face_Hair style"), 10);
    Answer(Answer({{"Store", "Topwear", Items("T", 20, 5)}}));
    EXPECT_TRUE(sync.datasToFetchList.empty());
    EXPECT_EQ(Held("Store_Topwear"), 25);
    EXPECT_EQ(sync.storeDictonaryData["Store_Topwear"]["responseData"].At(24)["name"].AsString(), "T24");
    EXPECT_EQ(sync.storeDictonaryData["Store_Topwear"]["purchaseData"].At(0).AsString(), "S_T_R_8");
}

TEST_F(CatalogueSyncTest, ARefreshAsksForAKeyOnceAndAPageOneAnswerReplacesWhatWasHeld) {
    sync.datasToFetchList = {{"Store", "Topwear", 2}};
    sync.storeDictonaryData["Store_Topwear"] = ParseJson(R"({"responseData":)" + Items("T", 0, 10) + "}");
    // A confirmed costume with a hair piece asks for the hair twice: it is in the list once.
    sync.GetRequestedItemsData({{"Face", "Hair style", 1}, {"Face", "Hair style", 1}, {"Store", "Topwear", 1}});
    ASSERT_EQ(sync.datasToFetchList.size(), 2u);
    EXPECT_EQ(sync.datasToFetchList[0].page, 1);
    Answer(Answer({{"Store", "Topwear", Items("N", 0, 3)}, {"Face", "Hair style", Items("H", 0, 2)}}));
    EXPECT_EQ(Held("Store_Topwear"), 3);
    EXPECT_TRUE(sync.datasToFetchList.empty());
}

TEST_F(CatalogueSyncTest, LeftOutEntriesAreDroppedAndSupersededAnswersIgnored) {
    sync.datasToFetchList = {{"Store", "Topwear", 1}, {"Face", "Hair style", 1}};
    auto asked = sync.datasToFetchList;
    int old = sync.Generation();
    // A valid answer without the hair entry: the hair is not asked for again.
    sync.ParseGetItemsData(Answer({{"Store", "Topwear", Items("T", 0, 10)}}), old, asked);
    ASSERT_EQ(sync.datasToFetchList.size(), 1u);
    EXPECT_EQ(sync.datasToFetchList[0].subCategory, "Topwear");

    // After a new download began, the old one's late answer changes nothing.
    sync.GetAllItems();
    sync.datasToFetchList = {{"Store", "Topwear", 1}};
    sync.ParseGetItemsData(Answer({{"Store", "Topwear", Items("X", 0, 4)}}), old, asked);
    EXPECT_EQ(Held("Store_Topwear"), 10);
    EXPECT_EQ(sync.datasToFetchList.size(), 1u);
    // A refused answer ends the download and keeps the list for the next synchronisation.
    Answer(R"({"success":false,"message":"nope"})");
    EXPECT_EQ(sync.datasToFetchList.size(), 1u);
}

TEST(CustomizationAPIClient, WearNamesTravelAsOnePathSegment) {
    EXPECT_EQ(CustomizationAPIClient::EncodeSegment("S_T_R_7"), "S_T_R_7");
    EXPECT_EQ(CustomizationAPIClient::EncodeSegment("a/b?c#d e"), "a%2Fb%3Fc%23d%20e");
    EXPECT_EQ(CustomizationAPIClient::EncodeSegment(".."), "%2E%2E");
    EXPECT_FALSE(CustomizationAPIClient::IsValidResponseData("ERROR"));
    EXPECT_FALSE(CustomizationAPIClient::IsValidResponseData("[1]"));
    EXPECT_FALSE(CustomizationAPIClient::IsValidResponseData(R"({"success":false})"));
    EXPECT_TRUE(CustomizationAPIClient::IsValidResponseData(R"({"success":true,"data":{}})"));
}

} // namespace
