/*
 * Checks the rules behind costume rewards, costume restrictions and the put-on dialog. Most cases
 * call static functions with plain values or small JSON catalogues and compare what comes back, so
 * they need no scene. The slider case is the exception: it builds a small object tree by hand and
 * sends several set sizes through one dialog, because the state left by the previous set matters
 * there.
 */
#include "base/Json.h"
#include "game/avatar/screens/CostumeSetsForRewards.h"

#include <gtest/gtest.h>

namespace {

using Customization::View::Layout::CostumeSetsForRewards;

// Times count from the start of the whole flight, and the flights overlap. The third piece grows
// at 0.15, sets off at 0.25, starts shrinking at 1.5 and is gone at 1.55, while the fourth has
// already begun at 0.225.
TEST(CostumeRewards, PiecesFlyOneAfterAnotherSeventyFiveThousandthsApart) {
    auto times = CostumeSetsForRewards::FlightTimes(4);
    // The loop below indexes four entries, so a wrong count has to end the test here.
    ASSERT_EQ(times.size(), 4u);
    const float starts[] = {0, 0.075f, 0.15f, 0.225f};
    for (int i = 0; i < 4; ++i) {
        const auto& t = times[static_cast<std::size_t>(i)];
        EXPECT_NEAR(t.grow, starts[i], 1e-5f);
        // Grown, it sets off a tenth later, arrives after 1.25 s and is gone 1.4 s after its own start.
        EXPECT_NEAR(t.move - t.grow, 0.1f, 1e-5f);
        EXPECT_NEAR(t.shrink - t.grow, 1.35f, 1e-5f);
        EXPECT_NEAR(t.gone - t.grow, 1.4f, 1e-5f);
    }
    EXPECT_TRUE(CostumeSetsForRewards::FlightTimes(0).empty());
}

// The id is read as name/version/key, split at the slashes. The rarity comes from the separate
// number, not from the id.
TEST(CostumeRewards, TheIdGivesNameVersionAndKeyAndTheNumberItsRarity) {
    auto set = CostumeSetsForRewards::ParseCostumeId("SET_FESTIVE/v2/Cust_SET_FESTIVE_qel", 2);
    EXPECT_EQ(set.name, "SET_FESTIVE");
    EXPECT_EQ(set.assestBundleUrl, "v2");
    EXPECT_EQ(set.localisationKey, "Cust_SET_FESTIVE_qel");
    EXPECT_EQ(set.rarityType, "Special");
    struct Case {
        int number;
        const char* rarity;
    };
    // 1 and 2 have their own words; 0 and 3 both fall to "Exclusive".
    for (const Case c : {Case{1, "Regular"}, Case{2, "Special"}, Case{0, "Exclusive"}, Case{3, "Exclusive"}})
        EXPECT_EQ(CostumeSetsForRewards::RarityName(c.number), c.rarity) << c.number;
    // An id without its version and key still names the set.
    EXPECT_EQ(CostumeSetsForRewards::ParseCostumeId("SET_ONLY", 1).name, "SET_ONLY");
    EXPECT_EQ(CostumeSetsForRewards::ParseCostumeId("SET_ONLY", 1).assestBundleUrl, "");
}

} // namespace

namespace {

using Customization::View::Layout::CustomSkinApplier;

// Runs one catalogue through the reset choice and returns the chosen name as its own string, since
// the parsed entry ends with this call. The brackets in "(none)" keep "no item chosen" apart from
// an item that is really named "none".
std::string ResetName(const char* catalogue, const char* sub) {
    JsonValue entry = ParseJson(catalogue);
    auto item = CustomSkinApplier::ResetItemOf(&entry, sub);
    return item ? (*item)["name"].AsString() : std::string("(none)");
}

// Order decides between the flags: in the second case B1 is free and stands before the default B2,
// so B1 wins.
TEST(CostumeRestrictions, AForbiddenSubCategoryResetsToItsNeutralItem) {
    struct Case {
        const char *catalogue, *sub, *reset;
    };
    const Case cases[] = {
        // The empty item leads, in any letter case.
        {R"({"responseData":[{"name":"None"},{"name":"B1","isDefault":true}]})", "Bottom wear", "None"},
        // Else the first default or free item, in catalogue order.
        {R"({"responseData":[{"name":"B0"},{"name":"B1","isFree":true},{"name":"B2","isDefault":true}]})",
         "Bottom wear", "B1"},
        // Neither: nothing is reset.
        {R"({"responseData":[{"name":"B0"},{"name":"B1","isFree":false}]})", "Bottom wear", "(none)"},
        // Hair always takes the default hair, also behind a leading "none"; without it nothing is reset.
        {R"({"responseData":[{"name":"none"},{"name":"F_H_R_2"}]})", "Hair style", "F_H_R_2"},
        {R"({"responseData":[{"name":"F_H_R_1","isDefault":true}]})", "Hair style", "(none)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResetName(c.catalogue, c.sub), c.reset) << c.catalogue;
    const JsonValue upper = ParseJson(R"({"responseData":[{"name":"NONE"}]})");
    const JsonValue empty = ParseJson(R"({"responseData":[]})");
    // A missing catalogue and an empty one both answer false, so callers may pass null.
    EXPECT_TRUE(CustomSkinApplier::HasFirstEmptyItem(&upper));
    EXPECT_FALSE(CustomSkinApplier::HasFirstEmptyItem(&empty));
    EXPECT_FALSE(CustomSkinApplier::HasFirstEmptyItem(nullptr));
}

} // namespace

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/avatar/screens/PutOnDialog_View.h"

namespace {

using Customization::View::Layout::PutOnDialog_View;

// The space after the costume name belongs to the expected text and sits inside the second colour
// tag.
TEST(PutOnDialog, TheTitleColoursTheHeadingAndTheCostumeNameApart) {
    EXPECT_EQ(PutOnDialog_View::Title("New outfit", "Baker"),
              "<color=#CC463D>New outfit</color> <color=#E76049>Baker </color>");
}

// The same dialog serves every case, so anything a small set switches off has to be switched on
// again by the next larger one.
TEST(PutOnDialog, EachSetDecidesWhetherItsListSlidesSoALargerSetAfterASmallOneScrollsAgain) {
    auto root = Object::Create("Dialog");
    root->AddComponent<RectTransform>();
    auto dialog = root->AddComponent<PutOnDialog_View>();
    auto list = Object::Create("List", root);
    list->AddComponent<RectTransform>();
    dialog->scroll = list->AddComponent<ScrollRect>();
    dialog->SliderView = Object::Create("Slider", root);
    dialog->SliderView->AddComponent<RectTransform>();
    dialog->SliderBgImage = dialog->SliderView->AddComponent<Image>();
    struct Case {
        int pieces;
        bool slides;
    };
    // 3 pieces fit; 4 slide, also right after a set of 3 had switched the slider off.
    for (const Case c : {Case{4, true}, Case{3, false}, Case{4, true}, Case{1, false}, Case{5, true}}) {
        dialog->ApplyListScrolling(c.pieces);
        // Slider object, horizontal scrolling and background image must change together; the image
        // has its own enabled flag, checked apart from the object's active state.
        EXPECT_EQ(dialog->SliderView->ActiveSelf(), c.slides) << c.pieces;
        EXPECT_EQ(dialog->scroll->horizontal, c.slides) << c.pieces;
        EXPECT_EQ(dialog->SliderBgImage->IsEnabled(), c.slides) << c.pieces;
    }
    DestroyImmediate(root);
}

} // namespace
