#include "base/Json.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/screens/ChangeNamePopupController.h"
#include "game/avatar/screens/OnboardManager.h"
#include "game/avatar/screens/PlayerCoustomizationProfileManager.h"
#include "game/avatar/screens/PlayerCustomisationSaveName.h"
#include "game/avatar/screens/PrimaryLayoutView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace Customization::View::Layout;

JsonValue Item(const std::string& name, const char* rarity) {
    JsonValue item = JsonValue::Object();
    item.Set("name", name);
    if (rarity) item.Set("rarityType", rarity);
    return item;
}

std::vector<std::string> Names(const std::vector<JsonValue>& items) {
    std::vector<std::string> names;
    for (const auto& item : items)
        names.push_back(item["name"].AsString());
    return names;
}

TEST(DressingScreen, TheWardrobeListsItemsWithoutRarityFirstThenExclusiveSpecialAndRegular) {
    // "none" has no rarity and leads; the rarer groups run backwards, the regular ones in catalogue order, and an
    // unknown rarity is not listed.
    std::vector<JsonValue> items{Item("R1", "Regular"), Item("none", ""),      Item("X1", "Exclusive"),
                                 Item("S1", "Special"), Item("R2", "Regular"), Item("X2", "Exclusive"),
                                 Item("N2", nullptr),   Item("S2", "Special"), Item("odd", "Legendary")};
    EXPECT_EQ(Names(PrimaryLayoutView::WardrobeOrder(items)),
              (std::vector<std::string>{"N2", "none", "X2", "X1", "S2", "S1", "R1", "R2"}));
}

TEST(DressingScreen, TheFirstTabFollowsTheOnboardingTheStoreAndTheWardrobe) {
    struct Case {
        bool onboarding, store, wardrobe;
        int headShape;
        int category, subTab;
    };
    const Case cases[] = {
        {true, true, true, 15, 3, 15},                                    // the onboarding opens on the head shapes
        {true, false, false, -1, 3, 15},                                  // with no "Head Shape" tab, position 15
        {false, true, true, 15, 0, 0},                                    // the store's costume sets
        {false, false, false, 15, 3, 15}, {false, false, true, 15, 1, 7}, // the wardrobe's costume sets
    };
    for (const auto& c : cases) {
        auto first = PrimaryLayoutView::ChooseFirstTab(c.onboarding, c.store, c.wardrobe, c.headShape);
        EXPECT_EQ(first.category, c.category);
        EXPECT_EQ(first.subTab, c.subTab);
    }
}

TEST(DressingScreen, TheDiceRunsThroughEveryFaceOnceInShuffledOrderThenRepeatsIt) {
    std::vector<RandomCostumeList> faces(4);
    for (int i = 0; i < 4; ++i)
        faces[i].faceId = "F" + std::to_string(i);
    auto order = OnboardManager::Shuffle(faces, 7);
    ASSERT_EQ(order.size(), 4u);
    std::vector<std::string> rolled;
    int index = -1;
    for (int roll = 0; roll < 8; ++roll) {
        index = OnboardManager::NextIndex(index, static_cast<int>(order.size()));
        rolled.push_back(order[index].faceId);
    }
    EXPECT_EQ(rolled[0], order[0].faceId);
    EXPECT_EQ(std::vector<std::string>(rolled.begin(), rolled.begin() + 4),
              std::vector<std::string>(rolled.begin() + 4, rolled.end()));
    std::vector<std::string> sorted(rolled.begin(), rolled.begin() + 4);
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<std::string>{"F0", "F1", "F2", "F3"}));
    EXPECT_EQ(OnboardManager::NextIndex(-1, 0), -1);
}

TEST(DressingScreen, AChefsNameNeedsAtLeastOneLetterWhateverTheMinimumSays) {
    EXPECT_FALSE(PlayerCustomisationSaveName::IsAcceptable("", 1));
    EXPECT_FALSE(PlayerCustomisationSaveName::IsAcceptable("", 0));
    EXPECT_TRUE(PlayerCustomisationSaveName::IsAcceptable("R", 0));
    EXPECT_FALSE(PlayerCustomisationSaveName::IsAcceptable("Ro", 3));
    EXPECT_TRUE(PlayerCustomisationSaveName::IsAcceptable("Robin", 3));
}

TEST(DressingScreen, ANewNameFromTheSettingsIsTrimmedAndMustDifferFromTheCurrentOne) {
    EXPECT_EQ(ChangeNamePopupController::Trim("  Rosa \t"), "Rosa");
    EXPECT_EQ(ChangeNamePopupController::Trim("   "), "");
    EXPECT_FALSE(ChangeNamePopupController::IsValid("Robin", "Robin", 1));
    EXPECT_FALSE(ChangeNamePopupController::IsValid("", "Robin", 0));
    EXPECT_TRUE(ChangeNamePopupController::IsValid("Rosa", "Robin", 1));
    EXPECT_FALSE(ChangeNamePopupController::IsValid("Al", "Robin", 3));
}

TEST(DressingScreen, TheFameIndicatorsFillUpToTheCurrentLevelAndStayInRangeWithoutData) {
    using View = PlayerCustomisationResturantDetailsView;
    // Level 3 with 50 of 200: two full, the third a quarter, the rest empty.
    EXPECT_EQ(View::FameFills(3, 50, 200, 5), (std::vector<float>{1, 1, 0.25f, 0, 0}));
    // Without fame data nothing is asked for yet; past the last threshold the current one is full.
    EXPECT_EQ(View::FameFills(1, 40, 0, 3), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(View::FameFills(2, 4000, -1, 3), (std::vector<float>{1, 1, 0}));
    EXPECT_EQ(View::RestaurantIndex(1, 2), 6);
}

TEST(DressingScreen, TheProfileTakesEachRestaurantsSmilesFromItsLeaderboardRecord) {
    List<CompletionData> completion;
    completion.Add(CompletionData{0, 0, 21});
    completion.Add(CompletionData{0, 1, 4});
    completion.Add(CompletionData{1, 0, -1});
    List<SaveSpace::LeaderboardStatus> boards;
    SaveSpace::LeaderboardStatus first;
    first.cuisineID = "W01_C01";
    first.lastSavedPatience = 12;
    boards.Add(first);
    auto id = [](int world, int cuisine) {
        return "W0" + std::to_string(world + 1) + "_C0" + std::to_string(cuisine + 1);
    };
    auto rows = PlayerCoustomizationProfileManager::Rows(completion, boards, id);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].smiles, 12);
    EXPECT_EQ(rows[1].smiles, 0);
    EXPECT_EQ(rows[2].world, 1);
    // A restaurant without a level adds no stars.
    EXPECT_EQ(PlayerCoustomizationProfileManager::Totals(rows), std::make_pair(12, 25));
}

TEST(DressingScreen, AStoredBackgroundNamesThePictureTheScreenShows) {
    EXPECT_EQ(Customization::AssetBundleDataHandler::GetAvatarBackgroundOfItem("bluebackground"),
              "playercustomization/character/common/v1/other/bluebackground.png");
}

} // namespace
