/*
 * Checks three small widgets on bare objects: a scroll list whose arrows depend on its item count,
 * a group that greys its images, and a look that swaps sprites by theme. The greying group needs
 * frames to become ready, so its test runs frames between a request and its result. The other two
 * are checked straight after the call.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/foundation/FoundationFixture.h"
#include "game/ui/framework/widgets/ScrollItemController.h"
#include "game/ui/framework/widgets/ToggleGrayscaleGroup.h"

#include <gtest/gtest.h>

namespace {

TEST(ScrollItemController, ScrollingAndArrowsFollowTheActiveItemCount) {
    foundation_test::Services services;
    auto root = Object::Create("List");
    auto list = root->AddComponent<ScrollItemController>();
    list->scrollRect = root->AddComponent<ScrollRect>();
    list->itemContainer = Object::Create("Items", root);
    list->upButton = Object::Create("Up", root)->AddComponent<Button>();
    list->downButton = Object::Create("Down", root)->AddComponent<Button>();
    auto item = Object::Create("Item");
    // Three items still fit, so scrolling stays off and the arrow is hidden; the fourth item turns
    // both on.
    for (int i = 0; i < 3; ++i)
        list->AddItem(item, true, false);
    EXPECT_FALSE(list->scrollRect->vertical);
    EXPECT_FALSE(list->upButton->object().ActiveSelf());

    auto fourth = list->AddItem(item, true, false);
    EXPECT_TRUE(list->scrollRect->vertical);
    EXPECT_TRUE(list->upButton->object().ActiveSelf());
    EXPECT_TRUE(list->downButton->object().ActiveSelf());

    // The removed item itself comes back. The count falls to three again, which hides the down
    // arrow at once.
    EXPECT_EQ(list->RemoveItem(fourth, false, true).TryGet(), fourth.TryGet());
    EXPECT_FALSE(list->scrollRect->horizontal);
    EXPECT_FALSE(list->downButton->object().ActiveSelf());
    // The up arrow is checked after the scroll position has been looked at again.
    list->CheckForScrollPos();
    EXPECT_FALSE(list->upButton->object().ActiveSelf());
}

TEST(ToggleGrayscaleGroup, ALookAskedBeforeReadyIsAppliedOnceReadyAndTheLastWins) {
    foundation_test::Services services;
    auto root = Object::Create("Buttons");
    auto group = root->AddComponent<ToggleGrayscaleGroup>();
    auto image = Object::Create("Image", root)->AddComponent<Image>();
    group->canvasElements = {image};
    group->GrayscaleOn();
    // Both requests arrive before the group is ready. The later one replaces the earlier, so the
    // image must not end up grey.
    group->GrayscaleOff();
    EXPECT_FALSE(group->IsReady());
    services.RunFrames(3);
    EXPECT_TRUE(group->IsReady());
    EXPECT_FALSE(image->grey);
    // Once the group is ready, a request takes effect in the same call, with no frame between.
    group->GrayscaleOn();
    EXPECT_TRUE(image->grey);

    // Asked while inactive, the look waits for the group to be enabled, and no routine fails to start.
    root->SetActive(false);
    group->GrayscaleOff();
    services.RunFrames(3);
    EXPECT_FALSE(group->IsReady());
    // The image keeps its old look while the request to clear it is pending.
    EXPECT_TRUE(image->grey);
    root->SetActive(true);
    services.RunFrames(3);
    EXPECT_TRUE(group->IsReady());
    EXPECT_FALSE(image->grey);
}

} // namespace

#include "game/ui/framework/widgets/LevelDifficulty.h"

TEST(LevelDifficulty, TheFirstSpriteOfTheThemeWinsAndUnlistedThemesKeepTheSprite) {
    foundation_test::Services services;
    auto screen = Object::Create("Screen");
    auto owner = screen->AddComponent<UnityEventExtend>();
    auto image = Object::Create("Back", screen)->AddComponent<Image>();
    image->sprite = "panel";
    using Theme = UI::LevelDifficulty::EventName;
    UI::LevelDifficulty look;
    // Hard is listed twice on purpose: the first match, panel_hard, must win over the second.
    look.listOfEventsSpriteData = {{image, {{Theme::Hard, "panel_hard"}, {Theme::Hard, "other"}}}};
    int raised = 0;
    look.extraLevelSpecificEvent.Add([&] { ++raised; });
    look.SwitchUI(Theme::Hard, *owner);
    EXPECT_EQ(image->sprite, "panel_hard");
    // Normal has no entry for this image, so the sprite from the previous switch stays instead of
    // returning to panel.
    look.SwitchUI(Theme::Normal, *owner);
    EXPECT_EQ(image->sprite, "panel_hard");
    UI::LevelDifficulty empty;
    empty.extraLevelSpecificEvent.Add([&] { ++raised; });
    empty.SwitchUI(Theme::Normal, *owner);
    // Three switches raise the event three times: once for Hard, once for the unlisted Normal, and
    // once for a look with no sprite data at all.
    EXPECT_EQ(raised, 3);
}
