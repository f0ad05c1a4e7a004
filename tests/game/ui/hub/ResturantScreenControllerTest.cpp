/*
 * Checks what the hub does on arrival, on Play and while it is idle. Play leads to the low-life
 * popup, the power-up screen or the goals screen, depending on lives, event and level. Arrival
 * resets counters, refreshes the gem label, hides the nudge hand and may point a tooltip at the
 * upgrade button. Much of this is timed, and a frame lasts 0.05 s, so the frame counts in the
 * tests are part of what they check. Tests with several cases return to the hub for each one and
 * undo what the last case left behind.
 */
#include "HubFixture.h"
#include "base/Text.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/DisplayFixture.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/EconomyHandler.h"
#include "game/events/EventManager.h"
#include "game/kitchen/level/GameManager.h"
#include "game/ui/tooltips/Tooltip.h"
#include "game/upgrades/cta/CTAManager.h"
#include "game/upgrades/cta/CTAReference.h"
#include "platform/prefs/Preferences.h"

using hub_testing::HubTest;

namespace {

/// Counts its shows instead of asking the tooltip service.
class CountingTooltip : public Tooltip {
public:
    // Reset by the test before each case, so it counts the shows of one arrival.
    int shown = 0;
    void ShowTooltip() override { ++shown; }
    AUTHORED(CountingTooltip)
};
REGISTER(CountingTooltip)

} // namespace

TEST_F(HubTest, PlayNeedsALifeOrUnlimitedLivesAndSkipsThePowerUpsOnTheFirstLevels) {
    // The rows differ in lives, unlimited lives, event and level. Level 1 is 0-based and stands
    // for level 2, which the fixture lists among the levels without a power-up screen.
    struct Case {
        const char* name;
        int lives;
        bool unlimitedOn;
        const char* event;
        int level; // 0-based
        const char* screen;
        bool popup;
    } cases[] = {
        {"no lives", 0, false, "", 5, "ResturantScreen", true},
        {"no lives, unlimited", 0, true, "", 5, "PowerupSelectScreen", false},
        {"lives", 3, false, "", 5, "PowerupSelectScreen", false},
        {"a level that skips the power-ups", 3, false, "", 1, "LevelGoalsScreen", false},
        {"an event without lives counts the event's", 0, false, "Carnival", 1, "ResturantScreen", true},
    };
    for (const auto& c : cases) {
        // Cleared before the hub is shown, so that the event of one row does not reach the next.
        EventManager::CurrentEvent.clear();
        ShowHub();
        ASSERT_EQ(Current(), "ResturantScreen") << c.name;
        facade->setLevelNumber(c.level);
        // In an event row the player's own lives are full, so a refused Play can come only from
        // the event's count of 0.
        SetLives(c.event[0] ? 5 : c.lives);
        if (c.event[0]) {
            EventManager::CurrentEvent = c.event;
            SetLives(c.lives, c.event);
        }
        unlimited->_isUnlimitedLifeOn = c.unlimitedOn;
        hub->OpenKitchenScreen();
        Frames(3);
        EXPECT_EQ(Current(), c.screen) << c.name;
        // The popup column stands for exactly one open popup. A row without it also fails if Play
        // opens one beside the new screen.
        EXPECT_EQ(OpenNames().size() == 1, c.popup) << c.name;
        if (c.popup) EXPECT_EQ(vx->backScreenElement, nullptr) << c.name << ": nothing changed";
        // The power-up screen goes back to the hub; the goals screen reached past it has nothing to go back to.
        bool skipped = std::string(c.screen) == "LevelGoalsScreen";
        if (!c.popup && !skipped) EXPECT_EQ(vx->backScreenElement, vx->resturantScreen) << c.name;
        if (skipped) EXPECT_EQ(vx->backScreenElement, nullptr) << c.name;
        // Closes the low-life popup so that the next row starts with none open.
        popups->Clear();
        Frames(2);
    }
}

// The screens before a level may be passed at once: the level's HUD pages are read from the first frame of the
// screen after the hub's Play on, not from the goals board's opening, so that the level's first frame does not wait
// for them; and not beside the hub's own pages, which that frame has given back.
TEST_F(HubTest, PlayStartsReadingTheLevelHudsPagesOnlyWhenTheLevelIsOnItsWay) {
    const auto built = std::filesystem::path(PANTROVA_SOURCE_DIR) / "build" / "content";
    // The atlases exist only after a content build, so without them the test is skipped, not
    // failed.
    if (!std::filesystem::exists(built / "atlases")) GTEST_SKIP() << "the content build has not run";
    Display display(HeadlessDisplayOptions(built));
    auto kitchen = AddScreen("KitchenScreen");
    // One sprite on the kitchen screen is enough: the page that holds it is the one whose loading
    // is watched.
    Object::Create("Alert", kitchen->ObjectRef())->AddComponent<SpriteRenderer>()->sprite = "hud_alert";
    const auto* sprite = display.FindSprite("hud_alert");
    ASSERT_TRUE(sprite);
    auto page = std::dynamic_pointer_cast<const render::FileTexture>(sprite->texture);
    ASSERT_TRUE(page);
    // A read may be finished before the test looks, so a loaded page counts as well as one being
    // fetched.
    auto reading = [&] { return page->Prefetching() || page->Loaded(); };
    // Level 5 is not on the skip list, so Play leads to the power-up screen and not straight to
    // the goals.
    facade->setLevelNumber(5);
    ShowHub();
    SetLives(0);
    hub->OpenKitchenScreen();
    EXPECT_FALSE(reading()) << "no life: the low-life popup comes instead of the level";
    popups->Clear();
    Frames(2);
    SetLives(3);
    // No frame has run since Play, so the hub's own pages may still be held and reading must not
    // have begun.
    hub->OpenKitchenScreen();
    EXPECT_FALSE(reading()) << "not read beside the hub's pages";
    Frames(3);
    EXPECT_EQ(Current(), "PowerupSelectScreen");
    // The check follows a drawn frame of the new screen, not only the engine frames before it.
    display.DrawFrame();
    EXPECT_TRUE(reading()) << "read from the next screen's first frame on";
}

TEST_F(HubTest, ShowingTheHubResetsTheFailCountersAndFollowsTheGems) {
    auto& prefs = GameServices::Preferences();
    // Both counters start above zero, so the 0 read later shows a reset. The default of -1 tells a
    // stored 0 from a missing key.
    prefs.SetInt("MAINGOALFAILEDATTEMPT", 3);
    prefs.SetInt("SUBGOALFAILEDATTEMPT", 2);
    ShowHub();
    EXPECT_EQ(prefs.GetInt("MAINGOALFAILEDATTEMPT", -1), 0);
    EXPECT_EQ(prefs.GetInt("SUBGOALFAILEDATTEMPT", -1), 0);
    EXPECT_EQ(ResturantScreenController::resturant.TryGet(), hub.TryGet());

    int before = facade->economy->GetGems();
    EXPECT_EQ(gems->GetText(), ToText(before));
    facade->economy->AddGems(20);
    // Adding gems changes the balance; this notice is what makes the label count up to it.
    facade->OnGemUpdated();
    Frames(20); // the count-up takes half a second
    EXPECT_EQ(gems->GetText(), ToText(before + 20));

    vx->SwitchToScreen(vx->powerupSelectScreen);
    Frames(3);
    EXPECT_FALSE(hubScreen->ActiveSelf());
    facade->economy->AddGems(5);
    // The same notice and the same wait as before, with the hub hidden: the balance is 25 higher
    // than at the start, but the label stays at 20 higher.
    facade->OnGemUpdated();
    Frames(20);
    EXPECT_EQ(gems->GetText(), ToText(before + 20)) << "a hidden hub does not listen";
    EXPECT_EQ(ResturantScreenController::resturant.TryGet(), hub.TryGet()) << "the hidden hub stays registered";
}

TEST_F(HubTest, TheNudgeHandShowsForItsTimeOnceACycle) {
    auto hand = Object::Create("Hand", hubScreen);
    hub->nudgeHand = hand;
    hub->nudgeDuration = 1;
    // The hand shows for 1 s, and a gap of 2 s must pass before another cycle.
    hub->nudgeGap = 2;
    ShowHub();
    EXPECT_FALSE(hand->ActiveSelf());
    hub->IdleTimerListener(5, 6);
    EXPECT_TRUE(hand->ActiveSelf());
    // After 1.25 s the hand's second is over but the gap is not, so the next idle event must be
    // ignored.
    Frames(25); // 1.25 s
    EXPECT_FALSE(hand->ActiveSelf());
    hub->IdleTimerListener(7, 6);
    EXPECT_FALSE(hand->ActiveSelf()) << "inside the gap an idle event starts nothing";

    hub->IdleTimerListener(5, 6);
    vx->SwitchToScreen(vx->powerupSelectScreen);
    Frames(3);
    ShowHub();
    EXPECT_FALSE(hand->ActiveSelf()) << "coming back hides the hand";
    EXPECT_FALSE(hub->IsNudging());
    // Only about 0.3 s of frames have run since the gap was tested, too little for it to end by
    // itself. The new cycle is possible because arriving at the hub reset the old one.
    hub->IdleTimerListener(5, 6);
    EXPECT_TRUE(hand->ActiveSelf()) << "and a new cycle can start";
}

TEST_F(HubTest, TheUpgradeTooltipPointsAtTheButtonOnArrivalOnlyWhileItsBadgeIsOn) {
    auto button = Object::Create("Upgrade", hubScreen);
    // The controller reads the badge through this reference, whose type and icon are set here
    // because no template does it.
    hub->upgCTARef = button->AddComponent<CTA::CTAReference>();
    hub->upgCTARef->type = CTA::CTARefType::Upgrade;
    hub->upgCTARef->CTAIcon = Object::Create("Badge", button);
    auto tip = button->AddComponent<CountingTooltip>();
    // Marks the tooltip as one to hold back during a tutorial, which the last case relies on.
    tip->skipForTutorial = true;
    hub->upgradeToolTip = tip;
    auto manager = Object::Create("Kitchen")->AddComponent<GameManager>();
    auto& badges = CTA::CTAManager::Instance();
    badges.LoadSavedData();
    // Two ids are needed: the upgrade button's badge is what the hub looks at, and the kitchen
    // item's is the one the test removes. The button's badge comes and goes with the item's.
    const auto badgeId = CTA::CTAReference::IdFor(CTA::CTARefType::Upgrade, "", facade->GetCurrentCuisineID(), "", "");
    const auto itemBadge =
        CTA::CTAReference::IdFor(CTA::CTARefType::KitchenItem, "", facade->GetCurrentCuisineID(), "", "Grill$1$0");

    struct Case {
        const char* name;
        bool badge;
        bool popup;
        bool lessonHoldsBack;
        int shown;
    } cases[] = {
        {"a badge", true, false, false, 1},
        {"no badge", false, false, false, 0},
        {"a badge under a popup", true, true, false, 0},
        {"a badge while a lesson holds the back key", true, false, true, 0},
    };
    // The second case needs the badge of the first removed, and the later ones create it again.
    for (const auto& c : cases) {
        if (c.badge)
            badges.CreateTree(CTA::TreeType::Upgrade, facade->GetCurrentWorldID(), facade->GetCurrentCuisineID(), "",
                              CTA::UpgradeType::Kitchen, "Grill$1$0");
        else
            badges.Remove(itemBadge);
        // Confirms that the tree is in the state the row asks for, so a wrong tooltip count is not
        // blamed on the hub when the badges are at fault.
        ASSERT_EQ(badges.CheckExists(badgeId), c.badge) << c.name;
        manager->ignoreBackForTutorial = c.lessonHoldsBack;
        tip->shown = 0;
        // Starts at 2, so a value of 5 afterwards shows that the hub set it before the tooltip was
        // shown.
        tip->lifeTime = 2;
        ShowHub();
        // The popup opens after the hub has arrived but before the tooltip is due, so it must
        // still be able to hold the tooltip back during the wait.
        if (c.popup) popups->ShowPopup(records["lowLifePopup"]);
        EXPECT_EQ(hub->upgCTARef->CTAIcon->ActiveSelf(), c.badge) << c.name << ": the badge follows the trees";
        // With the three frames in ShowHub this makes nine, or 0.45 s, just short of the half
        // second.
        Frames(6);
        EXPECT_EQ(tip->shown, 0) << c.name << ": not before half a second";
        // Ten more frames bring it to 0.95 s, well past the moment when the tooltip is due.
        Frames(10);
        EXPECT_EQ(tip->shown, c.shown) << c.name;
        if (c.shown) EXPECT_EQ(tip->lifeTime, 5) << c.name;
        // Another 2 s on the hub must not show the tooltip a second time.
        Frames(40);
        EXPECT_EQ(tip->shown, c.shown) << c.name << ": once an arrival";
        popups->Clear();
        // Leaves the hub, so that ShowHub in the next case is a fresh arrival and starts a new
        // wait.
        vx->SwitchToScreen(vx->powerupSelectScreen);
        Frames(3);
    }
    // The badge manager is a singleton and the game manager's reference is static, so both are put
    // back for the tests that follow.
    badges.Remove(itemBadge);
    DestroyImmediate(manager->ObjectRef());
    GameManager::instance = {};
}
