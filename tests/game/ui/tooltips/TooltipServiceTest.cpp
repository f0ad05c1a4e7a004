/*
 * Drives the tooltip service frame by frame, from a request to the bubble on its canvas and back
 * to the pool. A showing takes an idle bubble of its kind or makes one from that kind's template;
 * a closed bubble turns inactive but stays in the manager's list, which is why tests compare both
 * the list's size and the live ones. Closing takes effect over frames, so tests run a few before
 * checking. Further tests cover the components that ask for tooltips, the placement near canvas
 * edges, and the diners' barks with their keys and schedule.
 */
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/persistence/PlayerStateFixture.h"
#include "game/kitchen/level/GameManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/tooltips/Barks.h"
#include "game/ui/tooltips/ClickSources.h"
#include "game/ui/tooltips/HUDGoalToolTip.h"
#include "game/ui/tooltips/TooltipController.h"
#include "game/ui/tooltips/TooltipFromCode.h"
#include "game/ui/tooltips/TooltipManager.h"

#include <set>

namespace {

/// A tooltip service with its three canvases and a template per kind: a bubble image with a label.
class TooltipServiceTest : public player_state_testing::PlayerStateTest {
protected:
    TooltipServiceTest() {
        remote->ftueGlobalData = MakeShared<GameRemoteData::RFTUEGlobalData>();
        Launch();
        root = Object::Create("Tooltips");
        manager = root->AddComponent<TooltipManager>();
        // Member addresses let one loop fill each canvas reference together with its rect; tests
        // later compare a bubble's parent with these objects.
        for (auto [canvas, rect, name] :
             {std::tuple{&manager->tooltipCanvas, &manager->tooltipCanvasRectTrans, "Normal"},
              {&manager->tooltipCanvasUnderUI, &manager->tooltipCanvasUnderUIRectTrans, "Under"},
              {&manager->TooltipTutorialCanvas, &manager->TooltipTutorialCanvasUIRectTrans, "Tutorial"}}) {
            auto object = Object::Create(name, root);
            *canvas = object->AddComponent<Canvas>();
            *rect = object->AddComponent<RectTransform>();
        }
        manager->barkTooltipPrefab = Template(TooltipType::Bark);
        manager->uiTooltipPrefab = Template(TooltipType::UI);
        manager->tutTooltipPrefab = Template(TooltipType::Tutorial);
        manager->freeSpinWheelTooltipPrefab = Template(TooltipType::FreeSpinWheel);
        target = Object::Create("Target");
    }
    ~TooltipServiceTest() override {
        DestroyImmediate(root);
        DestroyImmediate(target);
        // The time scale is global, and one test leaves it at 0.
        Time::SetTimeScale(1);
    }

    static Ref<Object> Template(TooltipType type) {
        auto object = Object::CreateTemplate(std::string(EnumName(type)) + "Tooltip");
        object->AddComponent<RectTransform>();
        auto controller = object->AddComponent<TooltipController>();
        controller->tooltipType = type;
        auto bubble = Object::Create("Bubble", object);
        controller->backgroundRect = bubble->AddComponent<RectTransform>();
        controller->backgroundImage = bubble->AddComponent<Image>();
        // Eight distinct names, so the sprite on a bubble tells which index its direction picked.
        controller->tooltipSprites = {"s0", "s1", "s2", "s3", "s4", "s5", "s6", "s7"};
        controller->tooltipText = Object::Create("Text", bubble)->AddComponent<Label>();
        return object;
    }

    // By default a tooltip closes on a touch but not when another opens. It is untimed unless the
    // test sets that itself.
    TooltipArgs Args(TooltipType type, bool closeOnOtherOpen = false, bool closeOnClick = true) {
        TooltipArgs args;
        args.type = type;
        args.trans = target;
        args.key = "Hint";
        args.ifCloseOnOtherOpen = closeOnOtherOpen;
        args.ifCloseOnClick = closeOnClick;
        return args;
    }
    // Returns the last live tooltip, so it stands for the one just asked for only while that one
    // ends the list.
    Ref<TooltipController> Show(const TooltipArgs& args) {
        manager->ShowTooltip(args);
        return manager->LiveTooltips().back();
    }
    // Steps of a sixtieth of a second, so the counts in the tests convert to time: 20 frames are a
    // third of a second, 63 just over one second.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::RunFrame(1.0f / 60);
    }
    static bool Live(const Ref<TooltipController>& tooltip) { return tooltip->ObjectRef()->ActiveInHierarchy(); }

    Ref<Object> root, target;
    Ref<TooltipManager> manager;
};

TEST_F(TooltipServiceTest, OpeningOneClosesOnlyTheOthersThatCloseOnOtherOpen) {
    auto first = Show(Args(TooltipType::Bark, true));
    auto plain = Show(Args(TooltipType::Bark));
    auto second = Show(Args(TooltipType::Bark, true));
    Frames(2);
    EXPECT_FALSE(Live(first));
    EXPECT_TRUE(Live(plain));
    EXPECT_TRUE(Live(second));
    // Closing one did not shrink the list, and the third showing did not take over the first one's
    // bubble.
    EXPECT_EQ(manager->tooltips.size(), 3u);
}

TEST_F(TooltipServiceTest, ShowingsPutOffInOneFrameComeTogetherInALaterOne) {
    // Guests served at once bark at once: one bubble a frame would close each with the next.
    std::vector<std::pair<std::string, std::int64_t>> shown;
    // The inner lambda copies the name, a parameter that is gone once note returns, and refers to
    // the list, which outlives the frames run below.
    auto note = [&](const char* name) { return [&shown, name] { shown.emplace_back(name, Time::FrameCount()); }; };
    manager->ShowLater(note("a"));
    manager->ShowLater(note("b"));
    auto asked = Time::FrameCount();
    Frames(1);
    // Asked one frame after the others, so it must not join their batch even though it is put off
    // in the same way.
    manager->ShowLater(note("c"));
    Frames(3);
    ASSERT_EQ(shown.size(), 3u);
    // Joined, the names also prove that the showings ran in the order they were asked for.
    EXPECT_EQ(shown[0].first + shown[1].first + shown[2].first, "abc");
    EXPECT_GT(shown[0].second, asked);
    EXPECT_EQ(shown[1].second, shown[0].second);
    EXPECT_GT(shown[2].second, shown[1].second) << "a later frame's showings wait for a frame of their own";
}

TEST_F(TooltipServiceTest, ATouchClosesTooltipsThatCloseOnClickAndTellsTheOthers) {
    int told = 0;
    manager->TriggerHideToolTips.Add([&] { ++told; });
    auto closing = Show(Args(TooltipType::UI));
    auto staying = Show(Args(TooltipType::UI, false, false));
    // The press is held for three frames and then released; the event is still expected once for
    // the whole touch.
    Input::PressPointer(0, {10, 10});
    Frames(3);
    Input::ReleasePointer(0, {10, 10});
    Frames(2);
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(Live(closing));
    EXPECT_TRUE(Live(staying));
}

TEST_F(TooltipServiceTest, AnOpeningPopupClosesTheScreensTooltipsAndKeepsTheLessons) {
    auto screen = Show(Args(TooltipType::UI));
    auto bark = Show(Args(TooltipType::Bark));
    auto lesson = Show(Args(TooltipType::Tutorial));
    // Kinds decide here, not the close flags: the three have the same arguments apart from their
    // type, and only the tutorial one stays.
    manager->HideScreenTooltips();
    Frames(3);
    EXPECT_FALSE(Live(screen));
    EXPECT_FALSE(Live(bark));
    EXPECT_TRUE(Live(lesson));
}

TEST_F(TooltipServiceTest, AClosedTooltipReturnsToThePoolAndRunsItsCallbacksOnce) {
    int starts = 0, closes = 0, managerCloses = 0;
    manager->RegisterTooltipClosed([&] { ++managerCloses; });
    auto args = Args(TooltipType::UI);
    args.toolTipCloseStartCallback = [&] { ++starts; };
    args.tooltipClosedCallback = [&] { ++closes; };
    auto tooltip = Show(args);
    // Two requests to hide the same bubble before a frame has run: the second meets a tooltip that
    // is already closing.
    manager->HideAllTooltipForcefully();
    manager->HideTooltip(TooltipType::UI);
    Frames(3);
    EXPECT_FALSE(Live(tooltip));
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(managerCloses, 1);
    // The start callback answers each request to hide, hence two, while the closed callbacks wait
    // for the one actual close.
    EXPECT_EQ(starts, 2);
    auto again = Show(Args(TooltipType::UI));
    EXPECT_TRUE(again.SameAs(tooltip));
    EXPECT_EQ(manager->tooltips.size(), 1u);
}

TEST_F(TooltipServiceTest, ReservedBubblesWaitIdleAndServeTheShowingsWithoutMakingMore) {
    Show(Args(TooltipType::UI));
    manager->Reserve(TooltipType::Bark, 2);
    // A reservation tops the kind up to the number given: 1 UI bubble plus 2 barks makes 3, and
    // asking for 2 barks again finds them there.
    manager->Reserve(TooltipType::Bark, 2);
    ASSERT_EQ(manager->tooltips.size(), 3u) << "the kinds count apart, and a second reservation adds none";
    EXPECT_EQ(manager->LiveTooltips().size(), 1u) << "reserved bubbles are idle";
    auto first = Show(Args(TooltipType::Bark));
    auto second = Show(Args(TooltipType::Bark));
    EXPECT_FALSE(first.SameAs(second));
    EXPECT_EQ(manager->tooltips.size(), 3u);
    // The two barks took the reserved bubbles, so the list stays at 3 and all of them are now
    // live.
    EXPECT_EQ(manager->LiveTooltips().size(), 3u);
}

// A size given to one showing (a tour's bubble on the map) is that showing's alone: the next bubble, of whatever kind,
// is drawn at its own size, not blown up by the tour's.
TEST_F(TooltipServiceTest, TheSizeGivenToOneTooltipIsForThatShowingAlone) {
    auto tooltip = root->AddComponent<Tooltip>();
    tooltip->type = TooltipType::UI;
    tooltip->trans = target;
    tooltip->localizationKey = "Hint";
    // The two factors go to x and y; z keeps its 1, as checked below.
    tooltip->ShowTooltip(1.2f, 1.2f, Vec3{0, 1, 0});
    auto sized = manager->LiveTooltips();
    ASSERT_EQ(sized.size(), 1u);
    EXPECT_FLOAT_EQ(sized[0]->ObjectRef()->transform().localScale.x, 1.2f);
    EXPECT_FLOAT_EQ(sized[0]->ObjectRef()->transform().localScale.z, 1);
    auto later = Show(Args(TooltipType::Bark));
    EXPECT_FLOAT_EQ(later->ObjectRef()->transform().localScale.x, 1);
    EXPECT_FLOAT_EQ(later->ObjectRef()->transform().localScale.y, 1);
    // Barks hang on the tutorial canvas, whereas the showing before was of the UI kind.
    EXPECT_TRUE(later->ObjectRef()->Parent().SameAs(manager->TooltipTutorialCanvasUIRectTrans->ObjectRef()));
}

// A pooled bubble stays on the canvas it was last shown on; shown again, it still comes over the bubbles shown since.
TEST_F(TooltipServiceTest, ABubbleShownAgainComesOverTheOnesStillShown) {
    auto first = Show(Args(TooltipType::Bark));
    auto second = Show(Args(TooltipType::Bark));
    first->ForcedClose();
    Frames(3);
    ASSERT_FALSE(Live(first));
    // Asked of the manager directly and checked through the kept references, since the reused
    // bubble need not be the last in the live list.
    manager->ShowTooltip(Args(TooltipType::Bark));
    ASSERT_TRUE(Live(first)) << "the idle bubble is taken again";
    EXPECT_EQ(manager->tooltips.size(), 2u);
    auto canvas = manager->TooltipTutorialCanvasUIRectTrans->ObjectRef();
    EXPECT_TRUE(first->ObjectRef()->Parent().SameAs(canvas));
    EXPECT_TRUE(second->ObjectRef()->Parent().SameAs(canvas));
    // Later siblings are drawn over earlier ones. The reused bubble already has this canvas as its
    // parent, so it has to be moved to the end explicitly or it would stay below the second.
    EXPECT_EQ(first->ObjectRef()->SiblingIndex(), canvas->ChildCount() - 1) << "drawn over the one still shown";
}

TEST_F(TooltipServiceTest, TheBubbleHangsOnTheSideOfItsDirection) {
    auto args = Args(TooltipType::UI);
    args.direction = Direction(DirectionEnum::BottomLeft);
    auto tooltip = Show(args);
    // Pivot (1, 1) is the bubble's top right corner, so its body extends to the left of the point
    // and below it.
    EXPECT_EQ(tooltip->backgroundRect->pivot, (Vec2{1, 1}));
    EXPECT_EQ(tooltip->backgroundImage->sprite, "s5");

    auto wheel = manager->freeSpinWheelTooltipPrefab->GetComponent<TooltipController>();
    // Set on the template, which the shown bubble copies. This kind keeps its own picture where
    // the UI kind gets a sprite by direction, although the direction is the same.
    wheel->backgroundImage->sprite = "wheel";
    args.type = TooltipType::FreeSpinWheel;
    auto spin = Show(args);
    EXPECT_EQ(spin->backgroundImage->sprite, "wheel");
}

TEST_F(TooltipServiceTest, AnEmptyKeyShowsAnInvisibleBubble) {
    auto args = Args(TooltipType::UI);
    args.key = "";
    auto tooltip = Show(args);
    EXPECT_TRUE(Live(tooltip));
    // The tooltip is live as an object; just its image and its text are switched off.
    EXPECT_FALSE(tooltip->backgroundImage->IsEnabled());
    EXPECT_FALSE(tooltip->tooltipText->IsEnabled());
}

TEST_F(TooltipServiceTest, ATutorialTextShowsTheTapLineOnlyWhenItsPlaceAllowsIt) {
    // The multipliers reach the text as percentages: 1.1 becomes size=110% and 0.8 becomes
    // size=80%.
    remote->ftueGlobalData->tutorialTooltipTextSizeMultiplier = 1.1f;
    remote->ftueGlobalData->tapToContinueTextSizeMultiplier = 0.8f;
    auto args = Args(TooltipType::Tutorial);
    args.tapToContinue = true;
    for (bool allowed : {false, true}) {
        // The arguments ask for the tap line in both rounds; this flag in the remote record
        // decides, and it is read at each showing.
        remote->ftueGlobalData->tapToContinueTextTutorialSteps = allowed;
        auto text = Show(args)->tooltipText->text;
        EXPECT_EQ(text.find("<#664532><size=110%>Hint</size></color>"), 0u) << text;
        EXPECT_EQ(text.find("<#bbafa9><size=80%>") != std::string::npos, allowed) << text;
        manager->HideAllTooltipForcefully();
        Frames(2);
    }
}

TEST_F(TooltipServiceTest, ATimedTooltipOutsideALevelClosesInRealTimeWhileTheGameStands) {
    auto args = Args(TooltipType::UI);
    args.ifTimed = true;
    args.lifeTime = 0.5f;
    auto tooltip = Show(args);
    // With the scale at 0 no game time passes, so a lifetime counted in game time would never run
    // out.
    Time::SetTimeScale(0);
    // 20 frames are 0.33 seconds, short of the 0.5 given; the next 20 bring it to 0.67.
    Frames(20);
    EXPECT_TRUE(Live(tooltip));
    Frames(20);
    EXPECT_FALSE(Live(tooltip));
}

TEST_F(TooltipServiceTest, TheGoalTooltipNeedsAGoalType) {
    auto goal = root->AddComponent<HUDGoalToolTip>();
    goal->type = TooltipType::UI;
    goal->trans = target;
    goal->locKeys = {{GOALTYPE::COINS, "Goal_Coins"}};
    goal->ShowTooltip();
    EXPECT_TRUE(manager->LiveTooltips().empty());

    goal->SetGoalType(GOALTYPE::COINS);
    goal->ShowTooltip();
    ASSERT_EQ(manager->LiveTooltips().size(), 1u);
    EXPECT_EQ(manager->LiveTooltips()[0]->tooltipText->text, "Goal_Coins");

    // This goal has no entry in locKeys, so a bubble is shown with its image disabled, unlike the
    // case without a goal, where none is shown.
    goal->SetGoalType(GOALTYPE::TRASH);
    goal->ShowTooltip();
    EXPECT_FALSE(manager->LiveTooltips().back()->backgroundImage->IsEnabled());
}

TEST_F(TooltipServiceTest, AMarkedTooltipIsNotShownByATapWhileATutorialIgnoresBack) {
    auto kitchen = Object::Create("Kitchen");
    auto game = kitchen->AddComponent<GameManager>();
    game->ignoreBackForTutorial = true;
    auto tooltip = root->AddComponent<Tooltip>();
    tooltip->type = TooltipType::UI;
    tooltip->localizationKey = "Hint";
    tooltip->skipForTutorial = true;
    PointerEvent tap;
    // Both conditions hold here: the tooltip carries the mark and the level ignores back for its
    // tutorial.
    root->AddComponent<UIClickShowTooltip>()->tooltip = tooltip;
    root->GetComponent<UIClickShowTooltip>()->OnPointerClick(tap);
    EXPECT_TRUE(manager->LiveTooltips().empty());
    // The same marked tooltip tapped through the sprite source does show: the mark holds back the
    // UI source alone.
    root->AddComponent<SpriteClickShowTooltip>()->tooltip = tooltip;
    root->GetComponent<SpriteClickShowTooltip>()->OnPointerClick(tap);
    EXPECT_EQ(manager->LiveTooltips().size(), 1u);
    DestroyImmediate(kitchen);
    // The instance is static and would otherwise still refer to the destroyed kitchen in later
    // tests.
    GameManager::instance = {};
}

} // namespace

TEST(TooltipShiftInside, MovesABoxBackInsideItsBoundsWithTheMargin) {
    // With the margin of 16 a box may span -704 to 704 across and -524 to 524 up. The second case
    // ends at 600 + 560 = 1160, so it moves by 704 - 1160 = -456. The wide one starts at 500 and
    // moves to -704, a shift of -1204, letting its right end stick out; the tall one has its top
    // brought from 1200 to 524, a shift of -676.
    const Rect bounds{-720, -540, 1440, 1080};
    struct Case {
        Rect box;
        Vec2 shift;
    } cases[] = {
        {{-100, -50, 200, 100}, {0, 0}},     // inside: stays
        {{600, -50, 560, 100}, {-456, 0}},   // past the right edge
        {{-800, -50, 200, 100}, {96, 0}},    // past the left edge
        {{-100, 500, 200, 100}, {0, -76}},   // past the top
        {{-100, -600, 200, 100}, {0, 76}},   // past the bottom
        {{500, -50, 1600, 100}, {-1204, 0}}, // wider than the bounds: the left edge stays in
        {{-100, 0, 200, 1200}, {0, -676}},   // taller than the bounds: the top edge stays in
    };
    for (const auto& [box, shift] : cases) {
        auto got = ShiftInside(box, bounds, 16);
        EXPECT_FLOAT_EQ(got.x, shift.x) << box.x << "," << box.y;
        EXPECT_FLOAT_EQ(got.y, shift.y) << box.x << "," << box.y;
    }
}

TEST_F(TooltipServiceTest, ABubbleNearTheEdgeKeepsInsideTheCanvas) {
    auto tooltip = Show(Args(TooltipType::UI));
    auto canvasRect = tooltip->ObjectRef()->Parent()->GetComponent<RectTransform>();
    // Sized after the showing, so the placement has to read the canvas when the frame runs, not
    // when the tooltip opens.
    canvasRect->SetSizeDelta({1440, 1080});
    auto point = tooltip->GetComponent<RectTransform>();
    tooltip->backgroundRect->SetSizeDelta({560, 100});
    tooltip->ObjectRef()->transform().localScale = Vec3{1.5f, 1.5f, 1.5f};
    point->SetAnchoredPosition({600, 0}); // the bubble hangs centred above its point
    Frames(1);
    auto corners = tooltip->backgroundRect->GetWorldCorners();
    auto rootCorners = canvasRect->GetWorldCorners();
    // Corner 2 is the top right and corner 0 the bottom left, so these compare the right and the
    // left edges.
    EXPECT_LE(corners[2].x, rootCorners[2].x);
    EXPECT_GE(corners[0].x, rootCorners[0].x);
    // Half the width is 280, or 420 once scaled, so the right edge would lie at 1020 against a
    // limit of 704. The shift of -316 is in canvas units; the bubble's own position lies inside
    // the scaled tooltip, hence the division by 1.5, about -210.7.
    EXPECT_FLOAT_EQ(tooltip->backgroundRect->anchoredPosition.x, (720 - 16 - (600 + 280 * 1.5f)) / 1.5f);

    // Back in the middle the bubble fits, and the earlier shift must be gone: it is worked out
    // afresh rather than added to the last one.
    point->SetAnchoredPosition({0, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(tooltip->backgroundRect->anchoredPosition.x, 0);
}

TEST_F(TooltipServiceTest, ATailedBubbleStandsOffItsPointAndItsTailStaysOverThePoint) {
    auto wheel = manager->freeSpinWheelTooltipPrefab->GetComponent<TooltipController>();
    auto tailObject = Object::Create("Tail", wheel->backgroundRect->ObjectRef());
    wheel->tail = tailObject->AddComponent<RectTransform>();
    // The height of 24 gives the distance of 20 expected below, leaving 4 units where the tail
    // overlaps the border.
    wheel->tail->SetSizeDelta({40, 24});
    for (auto direction : {DirectionEnum::Bottom, DirectionEnum::Top}) {
        bool below = direction == DirectionEnum::Bottom;
        auto args = Args(TooltipType::FreeSpinWheel);
        args.direction = Direction(direction);
        auto tooltip = Show(args);
        auto canvasRect = tooltip->ObjectRef()->Parent()->GetComponent<RectTransform>();
        canvasRect->SetSizeDelta({1440, 1080});
        tooltip->backgroundRect->SetSizeDelta({300, 100});
        auto point = tooltip->GetComponent<RectTransform>();
        // Near the right edge the bubble moves left to keep inside; its tail moves right by as much, over the point.
        point->SetAnchoredPosition({650, 0});
        Frames(1);
        float shift = tooltip->backgroundRect->anchoredPosition.x;
        // The right edge would be at 800 and the limit is 704, so the bubble moves by -96 and its
        // tail by 96.
        EXPECT_FLOAT_EQ(shift, 720 - 16 - (650 + 150));
        EXPECT_FLOAT_EQ(tooltip->tail->anchoredPosition.x, -shift);
        // On the side of its direction, a tail's length (less the overlap with the border) off its point, the tail
        // on the edge that faces the point and turned to point at it.
        EXPECT_EQ(tooltip->backgroundRect->pivot, (Vec2{0.5f, below ? 1.0f : 0.0f}));
        EXPECT_FLOAT_EQ(tooltip->backgroundRect->anchoredPosition.y, below ? -20 : 20);
        EXPECT_EQ(tooltip->tail->anchorMin, (Vec2{0.5f, below ? 1.0f : 0.0f}));
        // Unturned, the tail points down, as a bubble above its point needs; below the point it is
        // turned half round to point up.
        EXPECT_FLOAT_EQ(tooltip->tail->object().transform().localRotation, below ? 180 : 0);
        // Closes this round's bubble so that the next direction starts with none shown.
        manager->HideAllTooltipForcefully();
        Frames(2);
    }
}

// The first of the worldwise counts belongs to the shared lines, W00; the entries after it belong
// to the worlds in order.
static RandomBark Bark(const std::string& prefix, int simple, List<int> worldwise) {
    RandomBark bark;
    bark.keyPrefix = prefix;
    bark.simpleBarkCount = simple;
    bark.worldwiseBarkCounts = std::move(worldwise);
    return bark;
}

TEST_F(TooltipServiceTest, BarkKeysMixTheSharedLinesWithTheCurrentWorldsOnes) {
    // Progression counts worlds from 0, so world index 1 uses entry 2 and its 3 lines. The 6 lines
    // of entry 1, the first world, must not appear.
    facade->SetCurrentProgression(1, 0); // the second world
    auto bark = Bark("Bark_", 0, {4, 6, 3});
    std::set<std::string> seen;
    // Seven keys are possible, and 400 draws make it practically certain that each turns up when
    // none is very rare.
    for (int i = 0; i < 400; ++i)
        seen.insert(bark.GetRandomBark());
    std::set<std::string> expected{"Bark_W00_01", "Bark_W00_02", "Bark_W00_03", "Bark_W00_04",
                                   "Bark_W02_01", "Bark_W02_02", "Bark_W02_03"};
    EXPECT_EQ(seen, expected);
    // A world without an entry of its own gets no line rather than a key past the list.
    facade->SetCurrentProgression(0, 0);
    // Just the shared count is given, so the first world, which would need entry 1, has nothing to
    // look up.
    auto shared = Bark("Bark_", 0, {2});
    for (int i = 0; i < 50; ++i) {
        auto key = shared.GetRandomBark();
        EXPECT_TRUE(key.empty() || key == "Bark_W00_01" || key == "Bark_W00_02") << key;
    }
    // Simple keys have no world part: the prefix is followed directly by a two-digit number that
    // starts at 01.
    EXPECT_EQ(Bark("Bark_Happy_", 1, {}).GetSimpleRandomBark(), "Bark_Happy_01");
}

TEST_F(TooltipServiceTest, DinersBarkOnScheduleKeepQuietWithinTheirBubblesLifeAndDuringATour) {
    auto hub = Object::Create("Hub");
    auto schedule = hub->AddComponent<GameSceneTooltipManager>();
    // Equal limits take the chance out of the wait: a run comes one second after the last.
    schedule->minTime = schedule->maxTime = 1;
    auto tours = hub->AddComponent<UITutorialManager>();
    auto diner = Object::Create("Diner", hub);
    auto bubble = diner->AddComponent<Tooltip>();
    bubble->type = TooltipType::Bark;
    bubble->trans = diner;
    bubble->lifeTime = 3;
    auto guest = diner->AddComponent<ResturantCustomer>();
    guest->tooltip = bubble;
    guest->randomBark = Bark("Bark_", 0, {1});
    // The guest has put itself on the schedule's list without a frame being run.
    ASSERT_EQ(schedule->_customers.Count(), 1);

    auto barks = [&] { return manager->LiveTooltips().Count(); };
    GameSceneTooltipManager::StartRestaurantBarks();
    // 63 frames are 1.05 seconds, just past the first run.
    Frames(63);
    EXPECT_EQ(barks(), 1);
    EXPECT_FALSE(guest->ifShowTooltip);
    // Its only diner is still within its bubble's life: the next run finds nobody and the chain ends.
    manager->HideAllTooltipForcefully();
    // Together these 93 frames reach about 2.6 seconds after the start. The run at about 2 seconds
    // comes while the diner's 3 seconds, counted from the first bark, are still going; hiding the
    // bubble early does not cut them short.
    Frames(30);
    Frames(63);
    EXPECT_FALSE(schedule->IsInvoking());
    // Now about 5.6 seconds after the start, past the end of the diner's quiet time at about 4.
    Frames(180);
    EXPECT_TRUE(guest->ifShowTooltip);

    // During a tour the drawn diner keeps quiet, and the schedule goes on.
    tours->ifUITutActive = true;
    int before = barks();
    GameSceneTooltipManager::StartRestaurantBarks();
    Frames(63);
    EXPECT_EQ(barks(), before);
    // Unlike a run that finds nobody free, one silenced by a tour sets up the next, so barks can
    // resume once the tour is over.
    EXPECT_TRUE(schedule->IsInvoking());
    GameSceneTooltipManager::StopRestaurantBarks();
    EXPECT_FALSE(schedule->IsInvoking());

    // The last diner leaving stops the diners' schedule.
    tours->ifUITutActive = false;
    GameSceneTooltipManager::StartRestaurantBarks();
    // Switching the diner off takes it from the list at once, and the emptied list ends the
    // schedule; the checks below run without a frame between.
    diner->SetActive(false);
    EXPECT_TRUE(schedule->_customers.empty());
    EXPECT_FALSE(schedule->IsInvoking());
    DestroyImmediate(hub);
}
