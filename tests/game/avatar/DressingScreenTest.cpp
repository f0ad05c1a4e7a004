#include "base/Json.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Texture.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/screens/AvatarScreenshot.h"
#include "game/avatar/screens/ChangeNamePopupController.h"
#include "game/avatar/screens/OnboardManager.h"
#include "game/avatar/screens/PlayerCoustomizationProfileManager.h"
#include "game/avatar/screens/PlayerCustomisationSaveName.h"
#include "game/avatar/screens/PrimaryLayoutView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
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

TEST(DressingScreen, TheCostumeRowsListExclusiveSpecialThenRegularSetsEachBackwards) {
    // Unlike the grid, the regular sets run backwards too, and a set without a known rarity is not shown.
    std::vector<JsonValue> items{Item("R1", "Regular"),   Item("X1", "Exclusive"), Item("S1", "Special"),
                                 Item("X2", "Exclusive"), Item("R2", "Regular"),   Item("N", nullptr)};
    EXPECT_EQ(Names(PrimaryLayoutView::CostumeOrder(items)), (std::vector<std::string>{"X2", "X1", "S1", "R2", "R1"}));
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

namespace {

render::Image Filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
    render::Image image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.pixels.insert(image.pixels.end(), rgba.begin(), rgba.end());
    return image;
}

} // namespace

TEST(AvatarPhoto, TheFrameReplacesThePhotoWhereverItIsNotClearAndStaysInsideThePhoto) {
    // A 3x2 photo under a 4x3 frame: the frame's column 3 and its top row lie outside the photo and are left out.
    // Placed at the lower-left corners, the photo's bottom row (stored last) meets the frame's bottom row.
    render::Image photo = Filled(3, 2, {10, 10, 10, 255});
    render::Image frame = Filled(4, 3, {0, 0, 0, 0});
    frame.At(0, 2)[0] = 200, frame.At(0, 2)[3] = 1;   // lower left, barely there: still replaces
    frame.At(2, 1)[1] = 150, frame.At(2, 1)[3] = 255; // upper right of the photo
    frame.At(3, 2)[3] = 255;                          // right of the photo
    frame.At(0, 0)[3] = 255;                          // above the photo
    AvatarScreenshot::MergeOverlay(photo, frame);
    EXPECT_EQ(photo.At(0, 1)[0], 200);
    EXPECT_EQ(photo.At(0, 1)[3], 1);
    EXPECT_EQ(photo.At(2, 0)[1], 150);
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {0, 0}, {1, 1}, {2, 1}})
        EXPECT_EQ(photo.At(x, y)[0], 10) << x << "," << y;
}

// The screen is made anew at each opening: the photo of a later screen must not take the name of one still known,
// and a photo replaced or left with its screen is forgotten with its texture.
TEST(AvatarPhoto, EachPhotoTakesANewSpriteAndForgetsTheOneBefore) {
    // A picture's texture without a GPU behind it.
    struct Picture : render::Texture {
        Picture(int width, int height) : Texture(Deferred{}, width, height) {}
    };
    render::SpriteLibrary sprites;
    std::string first, second;
    AvatarScreenshot::PutPhoto(sprites, std::make_shared<Picture>(4, 2), first);
    std::string firstName = first;
    AvatarScreenshot::PutPhoto(sprites, std::make_shared<Picture>(4, 2), second); // the next screen's first photo
    EXPECT_NE(first, second);
    EXPECT_EQ(sprites.Count(), 2u);
    AvatarScreenshot::PutPhoto(sprites, std::make_shared<Picture>(6, 3), first);
    EXPECT_EQ(sprites.TryFind(firstName), nullptr);
    ASSERT_NE(sprites.TryFind(first), nullptr);
    EXPECT_EQ(sprites.Find(first).size.x, 6);
    AvatarScreenshot::ForgetPhoto(sprites, first);
    AvatarScreenshot::ForgetPhoto(sprites, second);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(sprites.Count(), 0u);
}

TEST(AvatarPhoto, GalleryNamesCountMillisecondsAndTheExportIsAJpegOfThePhoto) {
    // 100-nanosecond ticks: a second later the number is 1000 higher.
    std::int64_t ticks = 638'712'345'678'901'234;
    EXPECT_EQ(AvatarScreenshot::GalleryFileName(ticks), "QEL_63871234567890.jpg");
    EXPECT_EQ(AvatarScreenshot::GalleryFileName(ticks + 10'000'000), "QEL_63871234568890.jpg");
    render::Image photo = Filled(40, 24, {200, 60, 90, 255});
    std::string bytes = photo.EncodeJpeg(AvatarScreenshot::JpegQuality);
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    render::Image back = render::Image::Decode(bytes, "photo");
    EXPECT_EQ(back.width, 40);
    EXPECT_EQ(back.height, 24);
    EXPECT_NEAR(back.At(20, 12)[0], 200, 12);
    EXPECT_THROW(photo.EncodeJpeg(0), std::invalid_argument);
}

namespace {

TEST(DressingScreen, ASwatchTakesItsColourFromItsCodeAndACodeThatDoesNotReadOffersNone) {
    auto pink = Customization::View::Layout::PrimaryLayoutView::SwatchColour("#e0458f");
    ASSERT_TRUE(pink);
    EXPECT_NEAR(pink->r, 0xe0 / 255.0f, 1e-6f);
    EXPECT_NEAR(pink->g, 0x45 / 255.0f, 1e-6f);
    EXPECT_NEAR(pink->b, 0x8f / 255.0f, 1e-6f);
    for (const char* bad : {"", "#", "#e0458", "#e0458fz", "pink", "#gg458f"})
        EXPECT_FALSE(Customization::View::Layout::PrimaryLayoutView::SwatchColour(bad)) << bad;
}

} // namespace

namespace {

TEST(DressingScreen, AStoreSetStaysOnOfferUntilItsExpiryAndTheClockShowsItsTwoLargestUnits) {
    using Customization::View::Layout::PrimaryLayoutView;
    const DateTime now = DateTime::ParseIso8601("2026-06-01T12:00:00Z");
    auto set = [](const char* expiry) {
        JsonValue item = JsonValue::Object();
        if (expiry) item.Set("expiryTime", expiry);
        return item;
    };
    EXPECT_DOUBLE_EQ(PrimaryLayoutView::RemainingTime(set("2026-06-01T12:01:30Z"), now), 90);
    EXPECT_LE(PrimaryLayoutView::RemainingTime(set("2026-06-01T11:59:59Z"), now), 0);
    // Without an expiry, or with one that does not read, the offer ended long ago.
    EXPECT_LT(PrimaryLayoutView::RemainingTime(set(nullptr), now), -1e9);
    EXPECT_LT(PrimaryLayoutView::RemainingTime(set("soon"), now), -1e9);
    struct Case {
        double seconds;
        const char* text;
    };
    for (const Case c : {Case{2 * 86400 + 3 * 3600 + 5, "02d : 03h"}, Case{3600 + 120, "01h : 02m"},
                         Case{61, "01m : 01s"}, Case{59, "59s"}, Case{5, "05s"}})
        EXPECT_EQ(PrimaryLayoutView::OfferTimeText(c.seconds), c.text) << c.seconds;
    // A set on offer until the end of the century shows no clock; one that ends within the year keeps it.
    EXPECT_TRUE(PrimaryLayoutView::IsOpenEndedOffer(PrimaryLayoutView::RemainingTime(set("2099-12-31T23:59:59"), now)));
    EXPECT_FALSE(
        PrimaryLayoutView::IsOpenEndedOffer(PrimaryLayoutView::RemainingTime(set("2027-05-30T12:00:00Z"), now)));
}

} // namespace
