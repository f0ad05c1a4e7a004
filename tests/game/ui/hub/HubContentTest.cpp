/*
 * Plays through the hub with the real content templates instead of bare objects, so a renamed
 * child or a lost binding in a template shows up here. Labels are read and buttons pressed by
 * their path in the template. Limits and prices come from the fixture's remote data.
 */
#include "HubFixture.h"
#include "engine/ui/Button.h"
#include "game/core/persistence/lives/AddHeartController.h"

using hub_testing::HubTest;

namespace {

std::string TextOf(const Ref<Object>& root, const std::string& path) {
    return root->FindChild(path)->GetComponent<Label>()->GetText();
}

// Raises the button's event directly, without going through pointer input.
void Click(const Ref<Object>& root, const std::string& path) {
    auto button = root->FindChild(path)->GetComponent<Button>();
    button->onClick.Invoke(*button);
}

} // namespace

// The hub's and the low-lives popup's templates, bound to their controllers: the display fills, Play without lives
// opens the popup, and its refill buys the lives once and closes it.
TEST_F(HubTest, TheHubTemplateLeadsFromPlayWithoutLivesToARefill) {
    auto screen = UseContentHub();
    // Adds the difference, so the balance is exactly 30 whatever the player started with.
    facade->economy->AddGems(30 - facade->economy->GetGems());
    ShowHub();
    SetLives(0);
    timers->GetComponent<LifeManager>()->FireLifeUpdate();
    Frames(10);
    ASSERT_EQ(Current(), "ResturantScreen");
    EXPECT_EQ(TextOf(screen, "Level/Value"), "1");
    EXPECT_EQ(TextOf(screen, "Lives/Value"), "0");
    EXPECT_EQ(TextOf(screen, "Gems/Value"), "30");
    EXPECT_NE(TextOf(screen, "Lives/Timer"), "");

    Click(screen, "Play");
    Frames(10);
    ASSERT_EQ(OpenNames(), std::vector<std::string>{"lowLifePopup"});
    auto popup = AddHeartPopupController::Instance;
    ASSERT_TRUE(popup);
    auto root = popup->ObjectRef();
    EXPECT_EQ(popup->shownHeadingKey, "AddHeart_Heading_Empty");
    EXPECT_EQ(TextOf(root, "Panel/Heart/Count"), "0");
    // The price is the fixture's sink amount of 12, which leaves 30 - 12 = 18 gems after one
    // purchase.
    EXPECT_EQ(TextOf(root, "Panel/Refill/Buy/Label"), "12");
    EXPECT_TRUE(root->FindChild("Panel/Refill")->ActiveSelf());
    EXPECT_FALSE(root->FindChild("Panel/Done")->ActiveSelf());

    Click(root, "Panel/Refill/Buy");
    // Tapped again with no frame between, while the popup is still open: the lives are already
    // full at 5.
    Click(root, "Panel/Refill/Buy");
    EXPECT_EQ(facade->economy->GetLife(), 5);
    EXPECT_EQ(facade->economy->GetGems(), 18) << "the second tap pays nothing";
    Frames(60);
    EXPECT_TRUE(OpenNames().empty()) << "the popup hides once the lives are full";
    EXPECT_EQ(TextOf(screen, "Lives/Value"), "5");
}
