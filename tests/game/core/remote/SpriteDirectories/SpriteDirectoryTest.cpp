/*
 * Checks the authored sprite directories against the art folder and then the lookup rules of the
 * two directory types. The authored JSON is read from the source tree, its sprite names are
 * gathered recursively and each one must have an SVG. The later tests replace lists or the current
 * world in memory, to pin down which entry is chosen, what the fallback is and when the result is
 * empty.
 */
#include "game/core/remote/spritedirs/SpriteDirectory.h"
#include "base/Json.h"
#include "game/kitchen/level/PowerupData.h"
#include "game/meta/challenges/daily/DailyChallengeData.h"

#include "support/SourceFile.h"
#include <filesystem>

#include <gtest/gtest.h>
#include <set>

using namespace SpriteReference;

using testing_support::ReadSourceFile;

namespace {

/// Every sprite name of the art: one SVG per sprite.
std::set<std::string> ArtSprites() {
    std::set<std::string> names;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(std::string(PANTROVA_SOURCE_DIR) + "/content/art"))
        if (file.path().extension() == ".svg") names.insert(file.path().stem().string());
    return names;
}

/// Every text member named "sprite" or "sp", or any text at the top level, of an authored directory.
void CollectSprites(const JsonValue& json, const std::string& key, std::vector<std::string>& out) {
    // Keys that contain "Image" or "Sprite" count too, whatever stands around the word. Empty text
    // is collected as well, so a blank sprite in an authored file fails the comparison with the
    // art.
    if (json.IsString() && (key == "sprite" || key == "sp" || key.find("Image") != std::string::npos ||
                            key.find("Sprite") != std::string::npos))
        out.push_back(json.AsString());
    for (int i = 0; i < json.Size() && (json.IsArray() || json.IsObject()); ++i)
        CollectSprites(json.At(i), json.IsObject() ? json.KeyAt(i) : key, out);
}

CommonSpriteDirectory Common(std::string world) {
    auto common = FromJson<CommonSpriteDirectory>(ReadSourceFile("content/config/CommonSpriteDirectory.json"));
    // The world is captured by value, because the returned directory calls this function after the
    // parameter is gone.
    common.currentWorldID = [world] { return world; };
    return common;
}

} // namespace

TEST(SpriteDirectories, AuthoredDirectoriesNameOnlySpritesOfTheArt) {
    const auto art = ArtSprites();
    for (const char* file : {"content/config/SpriteDirectory.json", "content/config/CommonSpriteDirectory.json"}) {
        std::vector<std::string> sprites;
        CollectSprites(ParseJson(ReadSourceFile(file)), "", sprites);
        // A minimum is demanded so that the loop below cannot pass on an empty list, for instance
        // after the keys in the file were renamed.
        EXPECT_GT(sprites.size(), 20u) << file;
        for (const auto& sprite : sprites)
            EXPECT_TRUE(art.contains(sprite)) << file << ": " << sprite;
    }
    auto level = FromJson<SpriteDirectory>(ReadSourceFile("content/config/SpriteDirectory.json"));
    for (int goal = 1; goal <= 12; ++goal)
        EXPECT_FALSE(level.GetGoalSprite(static_cast<GOALTYPE>(goal)).empty()) << goal;
    auto common = Common("W02");
    for (const char* cuisine : {"W01_C01", "W01_C04", "W02_C01", "W02_C04"})
        EXPECT_NE(
            FirstOf(common.enterCuisineButtonImageList, &EnterCuisineButtonImages::cuisineID, std::string(cuisine)),
            nullptr);
}

// A quest card shows its category's icon in every restaurant: a food or a station of one kitchen (the grill's fish on
// a donut quest) reads as the wrong quest.
TEST(SpriteDirectories, DailyQuestCategoryIconsBelongToNoKitchen) {
    auto common = Common("W01");
    // Walks the categories by number from 0 up to SNACKS, so a category added after SNACKS would
    // not be covered until this bound is moved.
    for (int category = 0; category <= static_cast<int>(DAILYQUEST_CATEGORIES::SNACKS); ++category) {
        auto sprite = common.GetDailyQuestCatogaryIcon(static_cast<DAILYQUEST_CATEGORIES>(category));
        EXPECT_FALSE(sprite.empty()) << category;
        for (const char* kitchen : {"c01_fish", "c01_cake", "c01_drink", "w1c", "w2c"})
            EXPECT_FALSE(sprite.starts_with(kitchen)) << category << ": " << sprite;
    }
}

TEST(SpriteDirectories, RewardCoinsFollowTheItemTypeElseTheCurrentWorld) {
    auto common = Common("W02");
    // Replaces the authored coins with two made-up names, so the expected results do not depend on
    // the content files.
    common.WorldHUDCoinImage = {{"W01", "coin_one"}, {"W02", "coin_two"}};
    struct Case {
        int itemType;
        // Item type 1 gives the coin of W01 and 2 that of W02, whatever the current world is.
        // Types 0 and 3 name no listed world and follow the current one, so 3 in W02 gives
        // "coin_two".
        std::string world, expected;
    } cases[] = {{1, "W02", "coin_one"}, {2, "W01", "coin_two"}, {0, "W01", "coin_one"}, {3, "W02", "coin_two"}};
    for (const auto& c : cases) {
        common.currentWorldID = [w = c.world] { return w; };
        EXPECT_EQ(common.GetNewRewardSprite(static_cast<RewardFramework::RewardType>(1), c.itemType), c.expected)
            << c.itemType << c.world;
    }
    EXPECT_EQ(common.GetNewRewardSprite(static_cast<RewardFramework::RewardType>(14), 1), "hud_powerup_freeze");
    EXPECT_EQ(common.GetNewRewardSprite(static_cast<RewardFramework::RewardType>(2), 0), "icon_gem");
    EXPECT_EQ(common.GetNewRewardSprite(static_cast<RewardFramework::RewardType>(5), 1), "") << "no catalog";
    // Reward type 5 takes its sprite from the powerup catalog, with the item type choosing the
    // powerup. Before the catalog is set, the same question gives empty text instead of failing.
    common.powerupCatalog =
        MakeShared<PowerupData>(PowerupData::FromJson(ReadSourceFile("content/config/powerups.json")));
    EXPECT_EQ(common.GetNewRewardSprite(static_cast<RewardFramework::RewardType>(5), 1), "hud_powerup_shoes");
    EXPECT_EQ(common.GetNewRewardSprite(static_cast<RewardFramework::RewardType>(5), 6), "hud_powerup_noburn");
    EXPECT_EQ(common.GetRerollCostSprite(DailyChallengeSystem::RerollCostType::Gem), "icon_gem");
    // The gem sprite for a reroll depends on the current world, so a world without an entry gives
    // empty text. The milestone sprite checked after it is found even so.
    common.currentWorldID = [] { return std::string("W09"); };
    EXPECT_EQ(common.GetRerollCostSprite(DailyChallengeSystem::RerollCostType::Gem), "");
    EXPECT_EQ(common.GetDailyQuestMilestoneSprite(static_cast<RewardFramework::RewardType>(3), 0), "icon_coin")
        << "falls back to the first reward sprite";
}

TEST(SpriteDirectories, NamedSpritesSubGoalFallbackAndTheCoinGoal) {
    SpriteDirectory level;
    level.GenericList = {{"a", "sprite_a"}};
    level.PowerupsList = {{"NOBURN", "sprite_noburn"}};
    level.subgoalList = {{GOALTYPE::TRASH, "trash"}, {GOALTYPE::PATIENCE, "patience"}};
    level.comboBarIcons = {{"x2", "combo2"}};
    level.commonDirectory = MakeShared<CommonSpriteDirectory>(Common("W01"));
    // GetSpriteFor and GetSprite search one table merged from GenericList and PowerupsList. This
    // first lookup builds it, so both lists must be complete by then; the entry added further down
    // is not found.
    EXPECT_EQ(level.GetSpriteFor("a"), "sprite_a");
    EXPECT_EQ(level.GetSprite(POWERUP::NOBURN), "sprite_noburn");
    EXPECT_EQ(level.GetSpriteFor("missing"), "");
    level.GenericList.push_back({"late", "later"});
    EXPECT_EQ(level.GetSpriteFor("late"), "") << "the merged table is built once";
    EXPECT_EQ(level.GetSubgoalSprite(GOALTYPE::PATIENCE), "patience");
    // BURNEDITEMS has no entry of its own and gets the "trash" sprite, the first in the list.
    EXPECT_EQ(level.GetSubgoalSprite(GOALTYPE::BURNEDITEMS), "trash");
    EXPECT_EQ(level.GetComboBarIconFor("x2"), "combo2");
    EXPECT_EQ(level.GetComboBarIconFor("x9"), "");
    // No goal sprites were filled in for this level, yet the coin goal still has an icon.
    EXPECT_EQ(level.GetGoalSprite(GOALTYPE::COINS), "icon_coin");

    // Both lists are valid on their own. The clash of "a" shows when they are merged, so the error
    // comes from the first lookup and not from filling the lists.
    SpriteDirectory twice;
    twice.GenericList = {{"a", "one"}};
    twice.PowerupsList = {{"a", "two"}};
    EXPECT_THROW(twice.GetSpriteFor("a"), KeyError) << "an id in both lists is a data error";
}
