/*
 * Checks how worn, tried, coloured and bought records are kept, and how new arrivals and reward
 * names become badge counts. The record tests use a LocalDataManager of their own, while the badge
 * tests go through the shared instances of LocalDataManager and CatalogueSync and rely on their
 * link: a name recorded as tried stops counting as new. That shared state outlives a test, so the
 * badge fixture and the catalogue update test reset it before and after. The JSON literals hold
 * all the names involved, so each expected count can be worked out by hand.
 */
#include "base/Containers.h"
#include "base/Json.h"
#include "game/avatar/CustomizationSync.h"
#include "game/avatar/LocalDataManager.h"

#include <gtest/gtest.h>

namespace {

using namespace Customization;
using namespace Customization::Data;

TEST(LocalRecords, WearingATopThatCoversTheLegsEmptiesTheBottomWear) {
    LocalDataManager records;
    records.AddWearItem("T1", "Topwear", std::vector<std::string>{"Bottom wear"});
    ASSERT_TRUE(records.FindWearItemExist("Topwear"));
    EXPECT_EQ(records.FindWearItemExist("Topwear")->itemName, "T1");
    ASSERT_TRUE(records.FindWearItemExist("Bottom wear"));
    EXPECT_EQ(records.FindWearItemExist("Bottom wear")->itemName, "null");
    // The placeholder holds no restriction list at all, which is different from holding an empty
    // one.
    EXPECT_FALSE(records.FindWearItemExist("Bottom wear")->restrictionNames.has_value());
    EXPECT_EQ(records.FindTryItemExist("Bottom wear")->itemName, "null");
    EXPECT_TRUE(records.isTried("T1"));
    EXPECT_TRUE(records.isTried("null"));

    // Another top, without the restriction, replaces the worn top and leaves the bottom wear as it is.
    records.AddWearItem("T2", "Topwear", std::vector<std::string>{"Headgear"});
    // B1 takes the place of the "null" placeholder, so the next line can show that T3, having no
    // restriction, leaves it alone.
    records.AddWearItem("B1", "Bottom wear", std::nullopt);
    records.AddWearItem("T3", "Topwear", std::nullopt);
    EXPECT_EQ(records.FindWearItemExist("Topwear")->itemName, "T3");
    EXPECT_EQ(records.FindWearItemExist("Bottom wear")->itemName, "B1");
    int worn = 0, triedIds = 0;
    // Counting the raw records shows that replaced ones are gone, which a lookup by sub-category
    // could not tell.
    for (const auto& r : records.data) {
        worn += r.type == LDataType::WEAR_ITEM;
        triedIds += r.type == LDataType::TRY_ITEM_IDONLY;
    }
    // T3 and B1 remain. T1, T2 and the placeholder were replaced, and T2's "Headgear" restriction
    // left no worn record behind.
    EXPECT_EQ(worn, 2);
    EXPECT_EQ(triedIds, 5); // T1, null, T2, B1, T3: each once
}

TEST(LocalRecords, ColoursPurchasesAndEmptiness) {
    LocalDataManager records;
    EXPECT_TRUE(records.IsWearItemDataEmpty());
    records.AddColorItem("Hair style", 0.1f, 0.2f, 0.3f, 0.5f);
    // A colour record alone is enough to make the wear data count as not empty.
    EXPECT_FALSE(records.IsWearItemDataEmpty());
    records.AddColorItem("Hair style", 0.4f, 0.5f, 0.6f, 1);
    // Colours are kept one per sub-category, so the second call replaces the first.
    ASSERT_EQ(records.data.size(), 1u);
    EXPECT_FLOAT_EQ(records.FindColorItemExist("Hair style")->colorBlue, 0.6f);
    records.AddBuyItem("S_T_R_8");
    records.AddBuyItem("S_T_R_8");
    // One colour record and two purchases: buying the same id twice adds two records, whereas a
    // tried id is kept once.
    EXPECT_EQ(records.data.size(), 3u);
    EXPECT_TRUE(records.IsBought("S_T_R_8"));
    EXPECT_FALSE(records.IsBought("s_t_r_8"));
    EXPECT_FALSE(records.isTried("S_T_R_8"));
}

TEST(LocalRecords, TheFileKeepsEveryRecordAndRefusesWhatDoesNotRead) {
    LocalDataManager records;
    records.AddWearItem("T1", "Topwear", std::vector<std::string>{"Bottom wear"});
    records.AddColorItem("Eye Style", 0.2f, 0.8f, 1, 1);
    std::string text = LocalDataManager::Write(records.data);
    JsonValue json = ParseJson(text);
    // Comparing whole vectors fixes the order of the keys as well as their names. The fourth
    // colour argument has no key.
    EXPECT_EQ(json.At(0).Keys(), (std::vector<std::string>{"itemName", "type", "subCategoryName", "restrictionNames",
                                                           "colorRed", "colorGreen", "colorBlue"}));
    auto back = LocalDataManager::Read(text);
    // The loop indexes both lists by the same i, so unequal sizes must end the test here.
    ASSERT_EQ(back.size(), records.data.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i].itemName, records.data[i].itemName);
        EXPECT_EQ(back[i].type, records.data[i].type);
        EXPECT_EQ(back[i].restrictionNames, records.data[i].restrictionNames);
        EXPECT_FLOAT_EQ(back[i].colorGreen, records.data[i].colorGreen);
    }
    // Unfinished text, an object in place of the list, a type number out of range, and a list
    // entry that is not an object.
    for (const char* bad : {"{", R"({"itemName":"x"})", R"([{"itemName":"x","type":9}])", "[3]"})
        EXPECT_ANY_THROW(LocalDataManager::Read(bad)) << bad;
}

/// New arrivals over a store page whose purchase list and the local records clear some of them.
class NewItemBadgeTest : public testing::Test {
protected:
    NewItemBadgeTest() {
        LocalDataManager::Instance().ResetLocalData();
        sync.ResetData();
        // The hook hands out the address of the fixture's own list, so clearing a reward badge
        // through sync changes rewards directly.
        sync.rewardBadges = [this] { return &rewards; };
        // The store lists A, B and C. B is bought and C is tried below, which leaves A as its one
        // new item.
        sync.newArrivalArray = ParseJson(R"({"parentCategories":[
            {"name":"Store","subCategories":[{"name":"Topwear","Names":["A","B","C"]},{"name":"Shoes","Names":[]}]},
            {"name":"Wardrobe","subCategories":[{"name":"Topwear","Names":["B"]}]}]})");
        sync.storeDictonaryData["Store_Topwear"] = ParseJson(R"({"responseData":[],"purchaseData":["B"]})");
        LocalDataManager::Instance().AddTryItemIDOnly("C");
    }
    ~NewItemBadgeTest() override {
        // The hook captures this fixture, so it must be gone from the shared instance before the
        // fixture is.
        sync.rewardBadges = {};
        sync.ResetData();
        LocalDataManager::Instance().ResetLocalData();
    }
    CatalogueSync& sync = CatalogueSync::Instance();
    List<std::string> rewards;
};

TEST_F(NewItemBadgeTest, OnlyItemsNeitherBoughtNorTriedCount) {
    sync.UpdateNewItemsCount();
    EXPECT_EQ(sync.GetNotificationCountForSubCategory("Store", "Topwear"), 1);
    EXPECT_EQ(sync.GetNotificationCountForCategory("Store"), 1);
    // The store's purchase list is not asked for a wardrobe arrival.
    EXPECT_EQ(sync.GetNotificationCountForCategory("Wardrobe"), 1);
    // A category that the arrivals do not list counts as zero.
    EXPECT_EQ(sync.GetNotificationCountForCategory("Face"), 0);
    EXPECT_TRUE(sync.IsNewItem("Store", "Topwear", "A"));
    EXPECT_FALSE(sync.IsNewItem("Store", "Topwear", "C"));

    // A badge stays cleared only once the item is tried; a name without a badge changes nothing.
    EXPECT_FALSE(sync.RemoveNewItemId("Store", "Topwear", "Z"));
    // True says that a badge was found, not that the count fell: A is still untried, so the store
    // stays at 1 until the second removal.
    EXPECT_TRUE(sync.RemoveNewItemId("Store", "Topwear", "A"));
    EXPECT_EQ(sync.GetNotificationCountForCategory("Store"), 1);
    LocalDataManager::Instance().AddTryItemIDOnly("A");
    EXPECT_TRUE(sync.RemoveNewItemId("Store", "Topwear", "A"));
    EXPECT_EQ(sync.GetNotificationCountForCategory("Store"), 0);
}

TEST_F(NewItemBadgeTest, RewardBadgesCountByNameAnywhereAndClearOneByOne) {
    rewards = {"Face_Hair style_F_H_S_3", "Wardrobe_Costume_SET_Face_Paint", "Wardrobe_Topwear_S_T_R_9"};
    // The second name belongs to the wardrobe but contains "Face", so it counts for both
    // categories.
    EXPECT_EQ(sync.GetNotificationCountForRewardsCategory("Face"), 2);
    EXPECT_EQ(sync.GetNotificationCountForRewardsCategory("Wardrobe"), 2);
    EXPECT_TRUE(sync.IsNewItem("Face", "Hair style", "F_H_S_3"));
    EXPECT_TRUE(sync.RemoveNewItemId("Face", "Hair style", "F_H_S_3"));
    EXPECT_EQ(rewards.Count(), 2);
    // The wardrobe's "Face_Paint" name still matches, so one is left.
    EXPECT_EQ(sync.GetNotificationCountForRewardsCategory("Face"), 1);
}

} // namespace

namespace {

TEST_F(NewItemBadgeTest, TheHubBadgeNeedsTheOpenMarketAndANewOrRewardedItem) {
    EXPECT_FALSE(sync.CustomisationBadgeShown(false));
    EXPECT_TRUE(sync.CustomisationBadgeShown(true)); // "A" is new in the store
    Customization::Data::LocalDataManager::Instance().AddTryItemIDOnly("A");
    EXPECT_FALSE(sync.CustomisationBadgeShown(true)); // the wardrobe's own new items do not count
    rewards = {"Face_Eye Style_F_E_A_2"};
    // A reward is enough by itself: A is tried by now and the store has nothing new.
    EXPECT_TRUE(sync.CustomisationBadgeShown(true));
    EXPECT_FALSE(sync.CustomisationBadgeShown(false));
}

} // namespace

namespace {

TEST(CatalogueModel, UpdatesReplaceByNameListPurchasesOnceAndDropUnknownEntries) {
    auto& sync = Customization::CatalogueSync::Instance();
    sync.ResetData();
    sync.storeDictonaryData["Store_Topwear"] =
        ParseJson(R"({"responseData":[{"name":"A","v":1},{"name":"B"},{"name":"A","v":2}],"purchaseData":[]})");
    sync.wardrobeDictonaryData["Wardrobe_Topwear"] = ParseJson(R"({"responseData":[],"purchaseData":[]})");
    // Dropping the first A and appending the new one turns [A1, B, A2] into [B, A2, A3] and then
    // [B, A3, A4], which fits the three entries, B in front and v 4 at the end.
    sync.UpdateStoreData("Store", "Topwear", ParseJson(R"({"name":"A","v":3})"));
    sync.UpdateStoreData("Store", "Topwear", ParseJson(R"({"name":"A","v":4})"));
    const JsonValue& items = (*sync.GetStoreData("Store", "Topwear"))["responseData"];
    ASSERT_EQ(items.Size(), 3);
    EXPECT_EQ(items.At(0)["name"].AsString(), "B");
    EXPECT_EQ(items.At(2)["v"].AsInt(), 4);
    EXPECT_EQ(WriteJson((*sync.GetStoreData("Store", "Topwear"))["purchaseData"]), R"(["A"])");
    sync.UpdateWardrobeData("Wardrobe", "Topwear", ParseJson(R"({"name":"A"})"));
    // Unlike a store update, a wardrobe update adds nothing to the purchase list.
    EXPECT_EQ((*sync.GetWardrobeData("Wardrobe", "Topwear"))["purchaseData"].Size(), 0);
    sync.UpdateStoreData("Store", "Shoes", ParseJson(R"({"name":"S"})"));
    // Updating a page that was never loaded does not create it.
    EXPECT_EQ(sync.GetStoreData("Store", "Shoes"), nullptr);
    sync.ResetData();
}

TEST(CatalogueModel, CategoriesAndNewArrivalCounts) {
    using Customization::CatalogueSync;
    using E = Customization::PC_SubCategoryEnum;
    EXPECT_EQ(CatalogueSync::GetCategoryBasedOnSubCategoryString(E::Hairstyle), "Face");
    EXPECT_EQ(CatalogueSync::GetCategoryBasedOnSubCategoryString(E::Nose), "Face");
    EXPECT_EQ(CatalogueSync::GetCategoryBasedOnSubCategoryString(E::BackgroundColor), "Avatar");
    EXPECT_EQ(CatalogueSync::GetCategoryBasedOnSubCategoryString(E::CostumeSets), "Wardrobe");
    JsonValue arrivals = ParseJson(R"({"parentCategories":[{"name":"Store","subCategories":[
        {"name":"Topwear","Names":["A","B"]},{"name":"Shoes","Names":["C"]}]}]})");
    EXPECT_EQ(Customization::NewArrival::GetTotalNewItemCountForCategory(arrivals, "Store"), 3);
    // An absent category gives -1, while an absent sub-category lookup gives 0, so a caller that
    // adds up category counts has to tell -1 apart.
    EXPECT_EQ(Customization::NewArrival::GetTotalNewItemCountForCategory(arrivals, "Face"), -1);
    EXPECT_EQ(Customization::NewArrival::GetTotalNewItemCountForSubcategory(arrivals, "Store", "Topwear"), 2);
    EXPECT_EQ(Customization::NewArrival::GetTotalNewItemCountForSubcategory(arrivals, "Face", "Topwear"), 0);
}

} // namespace
