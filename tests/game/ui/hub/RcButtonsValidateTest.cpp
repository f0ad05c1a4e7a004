/*
 * Checks the gates that lock hub buttons until the player has come far enough. The comparison of
 * progress with a gate is tested alone, then the whole effect on buttons, images and labels.
 * Constructing the validator applies the gates, so the tests make no further call and look at the
 * widgets straight away.
 */
#include "game/ui/hub/RcButtonsValidate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/FoundationFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Progress = RcButtonsValidate::Progress;

TEST(RcButtonsValidate, AGateIsReachedByWorldThenCuisineThenLevel) {
    // The gate stands at world 1, cuisine 2, level 5. A later cuisine passes even at level 0
    // (1/3/0), while 1/1/99 fails because the cuisine decides before the level. Equal progress,
    // 1/2/5, counts as reached.
    RButtonConfigData gate{"shop", 1, 2, 5};
    struct Case {
        Progress latest;
        bool reached;
    };
    for (auto c : {Case{{2, 0, 0}, true}, Case{{1, 3, 0}, true}, Case{{1, 2, 5}, true}, Case{{1, 2, 4}, false},
                   Case{{1, 1, 99}, false}, Case{{0, 9, 99}, false}})
        EXPECT_EQ(RcButtonsValidate::IsReached(gate, c.latest), c.reached)
            << c.latest.world << "/" << c.latest.cuisine << "/" << c.latest.level;
}

struct GateFixture : testing::Test {
    foundation_test::Services services;
    // The entry holds references, so a copy handed to the validator still changes the same button,
    // icon and label that the test looks at.
    ButtonValidateList Gateable(const std::string& id) {
        ButtonValidateList entry;
        entry.buttonId = id;
        auto object = Object::Create(id);
        entry.buttonRef = object->AddComponent<Button>();
        entry.imageToGrey.Add(Object::Create(id + "Icon")->AddComponent<Image>());
        entry.textToGrey.Add(Object::Create(id + "Text")->AddComponent<Label>());
        entry.lockColor = Color{0.5f, 0.5f, 0.5f, 1};
        return entry;
    }
    Shared<GameRemoteData::RButtonsConfig> Config(bool on, List<RButtonConfigData> gates) {
        auto config = MakeShared<GameRemoteData::RButtonsConfig>();
        config->enableButtonConfig = on;
        config->buttonConfigData = std::move(gates);
        return config;
    }
};

TEST_F(GateFixture, GreysOnlyTheButtonsWhoseGateHolds) {
    auto shop = Gateable("shop");
    auto events = Gateable("events");
    // At level 4 the shop's gate of 10 still holds and the events gate of 3 is passed. The gate
    // named "none" belongs to no button and must do no harm.
    RcButtonsValidate gates({shop, events}, Config(true, {{"shop", 0, 0, 10}, {"events", 0, 0, 3}, {"none", 5, 0, 0}}),
                            [] { return Progress{0, 0, 4}; });
    EXPECT_FALSE(shop.buttonRef->interactable);
    EXPECT_TRUE(shop.imageToGrey[0]->grey);
    EXPECT_EQ(shop.textToGrey[0]->color, shop.lockColor);
    EXPECT_TRUE(events.buttonRef->interactable);
    EXPECT_FALSE(events.imageToGrey[0]->grey);
}

TEST_F(GateFixture, SwitchedOffOrUnreadableProgress) {
    auto shop = Gateable("shop");
    // The gate of 9/9/9 is far beyond the progress, so it would lock the shop if the switch were
    // ignored.
    RcButtonsValidate off({shop}, Config(false, {{"shop", 9, 9, 9}}), [] { return Progress{}; });
    EXPECT_TRUE(shop.buttonRef->interactable) << "gates switched off touch nothing";

    // Any readable progress would pass a gate of 0/0/0, so the lock can come only from the
    // exception, which must not leave the constructor.
    RcButtonsValidate broken({shop}, Config(true, {{"shop", 0, 0, 0}}),
                             []() -> Progress { throw std::out_of_range("no progress"); });
    EXPECT_FALSE(shop.buttonRef->interactable) << "a gate holds when the progress cannot be read";
}

} // namespace
