/*
 * Exercises a scrolling list that shows many records with a fixed set of ten rows. InitilizeScroll
 * makes the rows and fills those that have a record. As the list scrolls, a ScrollItem asks for a
 * move and ScrollItemMove carries a row from one end to the other and fills it again, with
 * topIndex and bottomIndex marking the records on show. The last test covers a separate helper
 * that scrolls a chosen item to the middle of the viewport.
 */
#include "game/core/foundation/scroll/ScrollRectPooler.h"
#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/scroll/ScrollRectExtension.h"

#include <gtest/gtest.h>

using com::tarvo::qel::tools::ScrollItem;
using com::tarvo::qel::tools::ScrollRectPooler;

namespace {
// A scroll view with a pooler whose rows are 100 high and 10 apart, so neighbouring records lie
// 110 apart. `filled` records the index of each fill in order.
struct Screen {
    Ref<ScrollRect> scroll;
    ScrollRectPooler pooler;
    std::vector<int> filled;
    bool setUp = false;

    Screen() {
        auto view = Object::Create("Scroll");
        view->AddComponent<RectTransform>();
        scroll = view->AddComponent<ScrollRect>();
        auto content = Object::Create("Content", view);
        scroll->content = content->AddComponent<RectTransform>();
        auto row = Object::CreateTemplate("Row");
        pooler.rowTemplate = row->AddComponent<RectTransform>();
        pooler.scrollrect = scroll;
        pooler.scrollLayout.scrollItemheight = 100;
        pooler.scrollLayout.spacing = 10;
    }
    void Init(int records) {
        // The callbacks hold `this`, so the Screen must stay where it is for as long as the pooler
        // can call them.
        pooler.InitilizeScroll(
            records, [this](int index, const Ref<RectTransform>&) { filled.push_back(index); },
            [this] { setUp = true; });
    }
    int ActiveRows() const {
        int active = 0;
        for (const auto& row : pooler.itemPoolerList)
            active += row->object().ActiveSelf() ? 1 : 0;
        return active;
    }
};
} // namespace

TEST(ScrollRectPooler, RowsPastTheLastRecordStayHiddenAndAreNeverFilled) {
    Screen screen;
    screen.Init(3);
    EXPECT_TRUE(screen.setUp);
    // Ten rows are made even for three records, and the surplus ones stay in the list but
    // inactive.
    EXPECT_EQ(screen.pooler.itemPoolerList.size(), 10u);
    EXPECT_EQ(screen.filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(screen.ActiveRows(), 3);
    // The content is as high as the records need, not the ten rows: three rows of 100 with two
    // gaps of 10 make 320.
    EXPECT_EQ(screen.scroll->content->sizeDelta.y, 100 + 110 * 2);
    screen.filled.clear();
    screen.pooler.RefreshListFromCurrentIndexToBottom(0);
    EXPECT_EQ(screen.filled, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(screen.ActiveRows(), 3);
}

// A screen shown again sets its list up again: the rows made before leave no listener on the scroll.
TEST(ScrollRectPooler, AListSetUpAgainKeepsOneScrollListenerPerRow) {
    Screen screen;
    screen.Init(3);
    for (int shown = 0; shown < 3; ++shown)
        screen.Init(12);
    // Four set-ups have each made ten rows. If the earlier rows kept listening there would be 40
    // listeners, each able to move rows.
    EXPECT_EQ(screen.scroll->onValueChanged.listeners.Count(), 10);
    // A hidden screen lets its rows go; shown again, the list is whole.
    screen.pooler.ClearRows();
    Engine::RunFrame(0.01f);
    EXPECT_TRUE(screen.pooler.itemPoolerList.empty());
    EXPECT_EQ(screen.scroll->content->ObjectRef()->ChildCount(), 0);
    EXPECT_EQ(screen.scroll->onValueChanged.listeners.Count(), 0);
    screen.Init(3);
    EXPECT_EQ(screen.ActiveRows(), 3);
}

TEST(ScrollRectPooler, RowsMoveBetweenTheEndsWithinTheRecords) {
    Screen screen;
    screen.Init(12);
    screen.filled.clear();
    // Ten rows start on records 0 to 9, so only two moves are possible among 12 records. The other
    // three calls change nothing and fill nothing.
    for (int i = 0; i < 5; ++i)
        screen.pooler.ScrollItemMove(true);
    EXPECT_EQ(screen.filled, (std::vector<int>{10, 11}));
    EXPECT_EQ(screen.pooler.topIndex, 2);
    EXPECT_EQ(screen.pooler.bottomIndex, 11);
    // Rows are placed by record index, downwards from the top: record 11 lies at -110 × 11 =
    // -1210.
    EXPECT_EQ(screen.pooler.itemPoolerList.back()->anchoredPosition.y, -110 * 11);
    // Moving back takes the row from the bottom to the top, where it is filled with record 1.
    screen.pooler.ScrollItemMove(false);
    EXPECT_EQ(screen.filled.back(), 1);
    EXPECT_EQ(screen.pooler.topIndex, 1);
    // Record 0 has no row at this point, so asking from it returns nothing, while record 1 is in
    // the first row.
    EXPECT_EQ(screen.pooler.GetItemFromPoller(0, 1).size(), 0u);
    EXPECT_EQ(screen.pooler.GetItemFromPoller(1, 2)[0], screen.pooler.itemPoolerList[0]);
}

TEST(ScrollItem, AsksForAMoveOnlyFarOutsideTheViewportInTheDirectionOfTravel) {
    Screen screen;
    auto row = Object::Create("Row", screen.scroll->content->ObjectRef())->AddComponent<RectTransform>();
    std::vector<bool> moves;
    ScrollItem item;
    item.Init(screen.scroll, row, [&moves](bool down) { moves.push_back(down); });
    // A row far above with the content moving down is on its way back, so it is left alone. Once
    // the velocity turns upwards it asks for a move to the bottom. At 900 it is still near enough
    // to stay, and at -1200 with downward velocity it asks for the top.
    row->transform().SetPosition({0, 1200, 0});
    screen.scroll->SetVelocity({0, -5});
    item.OnScroll();
    screen.scroll->SetVelocity({0, 5});
    item.OnScroll();
    row->transform().SetPosition({0, 900, 0});
    item.OnScroll();
    row->transform().SetPosition({0, -1200, 0});
    screen.scroll->SetVelocity({0, -5});
    item.OnScroll();
    EXPECT_EQ(moves, (std::vector<bool>{true, false}));
}

TEST(ScrollRectExtension, CentresATargetAtOnceOrSmoothly) {
    Screen screen;
    auto viewport = Object::Create("Viewport", screen.scroll->ObjectRef())->AddComponent<RectTransform>();
    viewport->SetSizeDelta({400, 400});
    screen.scroll->viewport = viewport;
    auto content = screen.scroll->content;
    content->object().SetParent(viewport->ObjectRef(), false);
    content->anchorMin = content->anchorMax = {0.5f, 1};
    content->pivot = {0.5f, 1};
    content->SetSizeDelta({400, 1400});
    content->SetAnchoredPosition({0, 0});
    auto target = Object::Create("Item", content->ObjectRef())->AddComponent<RectTransform>();
    target->anchorMin = target->anchorMax = {0.5f, 1};
    target->SetSizeDelta({100, 100});
    // The content can scroll 1400 - 400 = 1000. Centring a point 700 from the top needs an offset
    // of 700 - 200 = 500, so the normalized position is 1 - 500 / 1000 = 0.5.
    target->SetAnchoredPosition({0, -700});
    ScrollRectExtension::ScrollDecorToCenter(screen.scroll, target);
    EXPECT_NEAR(screen.scroll->VerticalNormalizedPosition(), 0.5f, 0.01f);
    float final = 0;
    int current = 0, finalt = 0;
    ScrollRectExtension::GetCenterPosition(screen.scroll, target, final, current, finalt);
    // The target is already centred, so the current and final positions agree.
    EXPECT_EQ(current, finalt);
    // The Label only serves as a component on which the routine can run.
    auto runner = Object::Create("Runner")->AddComponent<Label>();
    // Back to the top, so that the smooth scroll has a distance to cover.
    screen.scroll->SetVerticalNormalizedPosition(1);
    auto moving = runner->StartRoutine(ScrollRectExtension::ScrollToCeneter(screen.scroll, target));
    for (int i = 0; i < 40 && moving.IsRunning(); ++i)
        Engine::RunFrame(0.02f);
    EXPECT_FALSE(moving.IsRunning());
    EXPECT_NEAR(screen.scroll->VerticalNormalizedPosition(), 0.5f, 0.01f);
}
