#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/CustomizationSync.h"
#include "game/store/rewards/RewardHandler.h"

#include "support/SourceFile.h"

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

TEST(CatalogueSyncWear, WearsAreReportedPerSubCategoryOnceTheIntervalIsReached) {
    auto& sync = CatalogueSync::Instance();
    std::vector<std::string> sent;
    sync.onWearSent = [&](const std::string& path) { sent.push_back(path); };
    sync.wearApiCallIntervalOverride = 3;
    sync.CallWearItemApi();
    EXPECT_TRUE(sent.empty()) << "nothing waits";
    sync.WearItem("S_T_R_1", PC_SubCategoryEnum::Top);
    sync.WearItem("S_T_R_2", PC_SubCategoryEnum::Top);
    EXPECT_TRUE(sent.empty());
    sync.WearItem("a/b?..", PC_SubCategoryEnum::Shoes);
    // The second top replaced the first; the odd name stays one segment.
    EXPECT_EQ(sent, (std::vector<std::string>{"wearItem/S_T_R_2", "wearItem/a%2Fb%3F.."}));
    EXPECT_EQ(sync.wearApiCallCount, 0);
    EXPECT_TRUE(sync.wearItemDatasDic.empty());
    // Closing the screen flushes a wear the interval has not reached; an interval of 0 reports at once.
    sync.WearItem("S_S_R_3", PC_SubCategoryEnum::Shoes);
    sync.CallWearItemApi();
    sync.wearApiCallIntervalOverride = 0;
    sync.WearItem("F_H_R_4", PC_SubCategoryEnum::Hairstyle);
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent.back(), "wearItem/F_H_R_4");
    sync.onWearSent = {};
    sync.wearApiCallIntervalOverride.reset();
}

TEST(CatalogueSyncRequests, PagesBuysAndItemPathsAreBuiltAsTheServerReadsThem) {
    EXPECT_EQ(CustomizationAPIClient::WithPage("items/a/b/", -1), "items/a/b/");
    EXPECT_EQ(CustomizationAPIClient::WithPage("items/a/b/", 0), "items/a/b/?page=0");
    EXPECT_EQ(CustomizationAPIClient::WithPage("multipleOfferAndRewardItems", -1, true),
              "multipleOfferAndRewardItems?page=-1");
    auto& sync = CatalogueSync::Instance();
    std::vector<std::string> sent;
    sync.onRequestSent = [&](const std::string& path) { sent.push_back(path); };
    sync.buyItemIds.clear();
    sync.BuyItem("S_T_R_9", {});
    sync.BuyItemForRewardsAndOffers("S_T_R_9");
    sync.FetchInfoServiceDirectUrl("tab 1", "x/y", "Store", "Bottom wear", 3, {});
    // A second buy of one id in a run sends nothing; catalogue ids stay one segment each.
    EXPECT_EQ(sent, (std::vector<std::string>{"buyItem/S_T_R_9", "items/tab%201/x%2Fy/?page=3"}));
    sync.onRequestSent = {};
    sync.buyItemIds.clear();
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

namespace {

using namespace Customization;

/// The purchase queue over a store of one top, a wardrobe with the default top and the face's hair styles.
class PurchaseQueueTest : public testing::Test {
protected:
    PurchaseQueueTest() {
        sync.ResetData();
        sync.purchaseQueue = [this] { return &queue; };
        sync.savePurchaseQueue = [] {};
        sync.onBuySent = [this](const std::string& body) { sent.push_back(ParseJson(body)); };
        // No costume set has image data here: its buy goes out without pieces.
        AssetBundleDataHandler::Instance().readContent = [](const std::string&) {
            return std::optional<std::string>();
        };
        sync.storeDictonaryData["Store_Topwear"] = ParseJson(
            R"({"responseData":[{"_id":"it_8","name":"S_T_R_8","subCategory":"Topwear","rarityType":"Regular"}],
                         "purchaseData":[]})");
        sync.storeDictonaryData["Store_Hair style"] = ParseJson(
            R"({"responseData":[{"_id":"it_h3","name":"F_H_S_3","subCategory":"Hair style"}],"purchaseData":[]})");
        sync.storeDictonaryData["Store_Costume"] = ParseJson(R"({"responseData":[],"purchaseData":[]})");
        sync.storeDictonaryData["Store_Eyewear"] = ParseJson(R"({"responseData":[],"purchaseData":[]})");
        for (const char* key : {"Wardrobe_Topwear", "Wardrobe_Costume", "Face_Hair style"})
            sync.wardrobeDictonaryData[key] = ParseJson(R"({"responseData":[],"purchaseData":[]})");
    }
    ~PurchaseQueueTest() override {
        sync.purchaseQueue = {};
        sync.savePurchaseQueue = {};
        sync.onBuySent = {};
        AssetBundleDataHandler::Instance().readContent = {};
        sync.ResetData();
    }
    int Held(std::map<std::string, JsonValue>& map, const std::string& key) { return map[key]["responseData"].Size(); }

    CatalogueSync& sync = CatalogueSync::Instance();
    List<std::string> queue;
    std::vector<JsonValue> sent;
};

TEST_F(PurchaseQueueTest, ABoughtItemIsOwnedAtOnceQueuedOnceAndSent) {
    int done = 0;
    sync.OnBuySuccessForItems("S_T_R_8", "Topwear", [&] { ++done; });
    sync.OnBuySuccessForItems("S_T_R_8", "Topwear", [&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_EQ(queue, (List<std::string>{"S_T_R_8"}));
    EXPECT_EQ(sync.storeDictonaryData["Store_Topwear"]["purchaseData"].At(0).AsString(), "S_T_R_8");
    ASSERT_EQ(Held(sync.wardrobeDictonaryData, "Wardrobe_Topwear"), 1);
    EXPECT_EQ(sync.wardrobeDictonaryData["Wardrobe_Topwear"]["responseData"].At(0)["itemId"].AsString(), "it_8");
    ASSERT_EQ(sent.size(), 1u);
    const JsonValue& item = sent[0]["items"].At(0);
    EXPECT_EQ(item["subCategory"].AsString(), "Topwear");
    EXPECT_EQ(item["parentCategory"].AsString(), "Store");
    EXPECT_TRUE(item["costumeData"].IsNull());

    // A hair style sold in the store is kept under "Face".
    sync.OnBuySuccessForItems("F_H_S_3", "Hair style");
    EXPECT_EQ(Held(sync.wardrobeDictonaryData, "Face_Hair style"), 1);
    EXPECT_EQ(sent.back()["items"].At(0)["parentCategory"].AsString(), "Face");

    // The server's confirmation takes the names out of the queue.
    sync.OnBuyAnswer(R"({"success":true,"data":[{"statusCode":200,"item":{"name":"S_T_R_8","subCategory":"Topwear"}},
                        {"statusCode":"404","item":{"name":"F_H_S_3"}}]})");
    EXPECT_EQ(queue, (List<std::string>{"F_H_S_3"}));
}

TEST_F(PurchaseQueueTest, AnUnconfirmedRewardCostumeIsGrantedAgainByTheReplay) {
    sync.OnBuySuccesForRewardsCostume("SET_NOWHERE/v1/Cust_SET_qel", 2);
    sync.OnBuySuccesForRewardsCostume("SET_NOWHERE/v1/Cust_SET_qel", 2);
    sync.OnBuySuccesForRewardsCostume("TOO/SHORT", 1);
    EXPECT_EQ(queue, (List<std::string>{"SET_NOWHERE/v1/Cust_SET_qel/2"}));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["items"].At(0)["rarityType"].AsString(), "Special");
    EXPECT_FALSE(sent[0]["items"].At(0).Find("_id") && sent[0]["items"].At(0)["_id"].IsString());

    // The next synchronisation reads the catalogue anew, which lists no reward costume: the queue still grants it.
    sync.storeDictonaryData["Store_Costume"] = ParseJson(R"({"responseData":[],"purchaseData":[]})");
    sync.UpdatedUnPurchasedCostumesDataOnBackend();
    EXPECT_EQ(queue, (List<std::string>{"SET_NOWHERE/v1/Cust_SET_qel/2"}));
    EXPECT_EQ(sent.size(), 2u);
    // Once the server lists it, the replay drops it without a request.
    sync.storeDictonaryData["Store_Eyewear"] = ParseJson(R"({"responseData":[],"purchaseData":["SET_NOWHERE"]})");
    sync.UpdatedUnPurchasedCostumesDataOnBackend();
    EXPECT_TRUE(queue.empty());
    EXPECT_EQ(sent.size(), 2u);
}

// A costume set won as a reward is owned once, however often its reward is handed over (the offer's purchase and
// a replay of the pass's rewards), and the pieces that fly on the reward screens grant nothing of their own.
TEST_F(PurchaseQueueTest, ACostumeRewardHandedOverTwiceIsOwnedOnce) {
    RewardFramework::RewardItem reward;
    reward.type = RewardFramework::RewardType::Global_Customization_Item;
    reward.valID = "SET_FESTIVE/v1/Cust_SET_FESTIVE_qel";
    reward.val3 = 3;
    RewardFramework::RewardHandler::HandleGlobalCustomizationItem(reward);
    RewardFramework::RewardHandler::HandleGlobalCustomizationItem(reward);
    EXPECT_EQ(queue, (List<std::string>{"SET_FESTIVE/v1/Cust_SET_FESTIVE_qel/3"}));
    ASSERT_EQ(Held(sync.wardrobeDictonaryData, "Wardrobe_Costume"), 1);
    const JsonValue& owned = sync.wardrobeDictonaryData["Wardrobe_Costume"]["responseData"].At(0);
    EXPECT_EQ(owned["name"].AsString(), "SET_FESTIVE");
    EXPECT_EQ(owned["rarityType"].AsString(), "Exclusive");
    EXPECT_EQ(Held(sync.wardrobeDictonaryData, "Wardrobe_Topwear"), 0);
    EXPECT_EQ(sent.size(), 1u);
}

// The shipped colour codes reach the swatches by sub-category id; a document that does not read keeps them.
TEST(CatalogueColours, TheColourCodesAreKeptBySubCategory) {
    CatalogueSync sync;
    sync.OnColorDataReceived(testing_support::ReadSourceFile("content/PlayerCustomization/data_Live/colorCodes"));
    auto hair = sync.ColorCodesOf("sub_face_hairstyle");
    ASSERT_FALSE(hair.empty());
    EXPECT_EQ(hair.front(), "#7f3a1e") << "the default hair colour first";
    EXPECT_EQ(sync.ColorCodesOf("sub_face_headshape").front(), "#ffcaae");
    EXPECT_TRUE(sync.ColorCodesOf("sub_store_topwear").empty());
    sync.OnColorDataReceived("{not json");
    EXPECT_EQ(sync.ColorCodesOf("sub_face_hairstyle"), hair);
}

} // namespace
