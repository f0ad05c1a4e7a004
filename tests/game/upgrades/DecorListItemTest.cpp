// A decor list item's video bar: the share of the needed videos watched, full when none are needed.
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/upgrades/decor/DecorScrollItemController.h"

#include <gtest/gtest.h>

namespace {

using namespace UI;

TEST(DecorListItem, TheVideoBarShowsTheShareWatchedAndStandsFullWhenNoneAreNeeded) {
    // The last case is the edge: 0 / 0 has no share, and the bar is expected full at 1 instead.
    // The text still reads "0/0".
    const struct {
        int watched, needed;
        float fill;
    } cases[] = {{2, 3, 2.0f / 3}, {0, 3, 0}, {3, 3, 1}, {0, 0, 1}};
    for (const auto& c : cases) {
        // A fresh card per case keeps one case's fill from passing for the next one's result.
        auto root = Object::Create("Card");
        auto card = root->AddComponent<DecorScrollItemController>();
        card->progressBar = Object::Create("Bar", root)->AddComponent<Image>();
        card->_adWatchProgress = Object::Create("Count", root)->AddComponent<Label>();
        card->adWatch = Object::Create("Watch", root);
        DecorUpgrade item;
        // The item is marked as one earned by videos and not yet bought, the state in which the
        // bar and the count are checked.
        item.ifAd = true;
        item.adCount = c.needed;
        item.decorStatus = DecorStatus::NotBought;
        card->Init(0, item, c.watched, {});
        EXPECT_FLOAT_EQ(card->progressBar->fillAmount, c.fill) << c.watched << "/" << c.needed;
        EXPECT_EQ(card->_adWatchProgress->text, std::to_string(c.watched) + "/" + std::to_string(c.needed));
        DestroyImmediate(root);
    }
}

} // namespace
