/*
 * Checks how the world map treats a feature that is still being teased: its button opens the
 * teaser popup, and its slider shows the way to the unlock. The fixture answers the map's
 * questions through the static hooks of FeatureAnticipation, reading its own members, so a test
 * changes the answers by changing those members. The hooks outlive a test and are cleared when the
 * fixture goes.
 */
#include "engine/ui/Slider.h"
#include "game/ui/framework/FrameworkFixture.h"
#include "game/ui/worldmap/AnticipationPopupController.h"
#include "game/ui/worldmap/WorldScreenController.h"

#include <set>

using namespace framework_testing;
using GameRemoteData::FeatureName;

namespace {

/// The map with a daily-challenge teaser: 3 of 5 levels towards its unlock.
class WorldMapTeaserTest : public FrameworkTest {
protected:
    WorldMapTeaserTest() {
        std::ofstream file(content / "ui/Popups/FeatureAnticipationPopup.yaml");
        file << "name: FeatureAnticipationPopup\nactive: false\ntag: Popup\ncomponents:\n"
                "  AnticipationPopupController: {}\n";
        popups->_popupList.push_back({"FeatureAnticipationPopup", "FeatureAnticipationPopup", 20, false});
        FeatureAnticipation::checkAnticipation = [this](FeatureName f) { return teased.contains(f); };
        FeatureAnticipation::progress = [this](FeatureName) { return way; };
        auto object = Object::Create("Map");
        object->SetActive(false);
        map = object->AddComponent<WorldScreenController>();
        slider = Object::Create("Slider", object)->AddComponent<Slider>();
        icon = Object::Create("Icon", object);
        // Icon and effect start hidden, so finding them active later shows that the status call
        // switched them on.
        icon->SetActive(false);
        effect = Object::Create("Effect", object);
        effect->SetActive(false);
    }
    ~WorldMapTeaserTest() override {
        // The hooks hold a pointer to this fixture; left in place, a later test would call into a
        // destroyed object. The flag is static too and would carry over.
        FeatureAnticipation::checkAnticipation = nullptr;
        FeatureAnticipation::progress = nullptr;
        FeatureAnticipation::shouldUpdateAnticipation = false;
    }

    std::set<FeatureName> teased{FeatureName::DailyChallenge};
    // The last two numbers give the share: 3 / 5 = 0.6, the value the slider ends on.
    FeatureAnticipationProgress way{0.6f, 2, 0, 0, 3, 5};
    Ref<WorldScreenController> map;
    Ref<Slider> slider;
    Ref<Object> icon, effect;
};

} // namespace

TEST_F(WorldMapTeaserTest, ATeasedButtonOpensTheTeaserAndNeverItsScreen) {
    map->OpenDailyChallengeScreen();
    Frames(3);
    EXPECT_EQ(OpenNames(), std::vector<std::string>{"FeatureAnticipationPopup"});
    EXPECT_EQ(flow->currentScreen(), nullptr) << "no switch was asked for";
}

TEST_F(WorldMapTeaserTest, AfterAFinishedLevelTheSliderMovesOnFromTheStepBefore) {
    // With the flag set, the slider starts one step back at 0.5 and runs to 0.6 within the 30
    // frames. Without it, as in the second half, no step back is expected.
    FeatureAnticipation::shouldUpdateAnticipation = true;
    ASSERT_TRUE(map->SetAnticipationFeatureStatus(FeatureName::DailyChallenge, slider, icon, effect));
    EXPECT_FLOAT_EQ(slider->value, 0.5f) << "(3 - 1) / (5 - 1)";
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(icon->ActiveSelf());
    Frames(30);
    EXPECT_FLOAT_EQ(slider->value, 0.6f);
    EXPECT_FALSE(effect->ActiveSelf()) << "the effect ends with the slider";

    FeatureAnticipation::shouldUpdateAnticipation = false;
    way.progress = 1;
    ASSERT_TRUE(map->SetAnticipationFeatureStatus(FeatureName::DailyChallenge, slider, icon, effect));
    EXPECT_FALSE(slider->object().ActiveSelf()) << "a full way hides the slider";
    EXPECT_TRUE(icon->ActiveSelf());
    // Achievement is not in the teased set, so the hook answers false and so does the call.
    EXPECT_FALSE(map->SetAnticipationFeatureStatus(FeatureName::Achievement, slider, icon, effect));
}
