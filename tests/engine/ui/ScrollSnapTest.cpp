/*
 * Drives a paged horizontal scroller with simulated pointer drags and direct calls, and checks the
 * chosen page, the scroll position and the page change events. The fixture's Drag spends one frame
 * per pointer step, so the step count sets the speed; Settled then lets the glide run out before
 * the position is read. The last test builds its own view with items narrower than the viewport.
 */
#include "engine/input/Input.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFixture.h"

namespace {

/// Four pages of 400 units behind a 400-unit viewport; a fifth, hidden page does not count.
class ScrollSnapTest : public UiTest {
protected:
    void SetUp() override {
        auto canvas = MakeCanvas(1920, 1080);
        auto view = Panel(canvas, "View", {0, 0}, {0, 0}, {0, 0}, {400, 400});
        view->GetComponent<RectTransform>()->pivot = {0, 0};
        view->AddComponent<Mask>();
        auto content = Panel(view, "Content", {0, 0}, {0, 1}, {0, 0}, {1600, 0});
        content->GetComponent<RectTransform>()->pivot = {0, 0.5f};
        // Page i is centred at 400 * i + 200. The content can scroll 1600 - 400 = 1200 units, so
        // page p rests at a normalized position of p / 3.
        for (int i = 0; i < 5; ++i)
            Panel(content, "Page", {0, 0}, {0, 1}, {400.0f * i + 200, 0}, {400, 0})->SetActive(i < 4);
        scroll = view->AddComponent<ScrollRect>();
        scroll->content = content->GetComponent<RectTransform>();
        scroll->vertical = false;
        snap = view->AddComponent<HorizontalScrollSnap>();
        snap->onSelectionPageChangedEvent.Add([this](int page) { changes.push_back(page); });
        Frames();
    }
    void Drag(float fromX, float toX, int steps) {
        Input::PressPointer(0, {fromX, 200});
        Frames();
        for (int i = 1; i <= steps; ++i) {
            // The cast keeps the division from being done in integers, which would hold the
            // pointer at the start until the last step.
            Input::MovePointer(0, {fromX + (toX - fromX) * (static_cast<float>(i) / steps), 200});
            Frames();
        }
        Input::ReleasePointer(0, {toX, 200});
        Frames();
    }
    float Settled() {
        Frames(120);
        EXPECT_FALSE(snap->Moving());
        return scroll->HorizontalNormalizedPosition();
    }
    Ref<ScrollRect> scroll;
    Ref<HorizontalScrollSnap> snap;
    std::vector<int> changes;
};

// The cases run on one scroller and each starts from the page the last one left, so their order
// matters. The same 80 units are 2 per frame over 40 steps but 40 per frame over 2, and only the
// latter turns a page. The drag that springs back adds nothing to the changes.
TEST_F(ScrollSnapTest, ADragEndsOnTheNearestPageOrTurnsOneOnAQuickSwipe) {
    EXPECT_EQ(snap->PageCount(), 4);
    struct Case {
        const char* what;
        float from, to;
        int steps;
        int page;
    } cases[] = {
        {"a slow drag past half a page", 350, 100, 40, 1},
        {"a slow short drag springs back", 300, 220, 40, 1},
        {"a quick short swipe turns one page", 300, 220, 2, 2},
        {"a quick swipe back", 100, 180, 2, 1},
    };
    for (const auto& c : cases) {
        Drag(c.from, c.to, c.steps);
        EXPECT_EQ(snap->CurrentPage(), c.page) << c.what;
        EXPECT_NEAR(Settled(), c.page / 3.0f, 1e-3f) << c.what;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 1}));
}

TEST_F(ScrollSnapTest, SentToAPageItGlidesThereAndStaysWithinThePages) {
    snap->GoToScreen(3);
    Frames(2);
    EXPECT_TRUE(snap->Moving());
    EXPECT_GT(scroll->HorizontalNormalizedPosition(), 0.01f);
    EXPECT_LT(scroll->HorizontalNormalizedPosition(), 0.99f);
    EXPECT_NEAR(Settled(), 1, 1e-3f);
    // Past the last page the request is held to page 3, which is already current, so no change is
    // reported.
    snap->GoToScreen(9);
    EXPECT_EQ(snap->CurrentPage(), 3);
    snap->SetPage(-2);
    EXPECT_EQ(snap->CurrentPage(), 0);
    // No frame has run since SetPage, which jumps at once where GoToScreen glides.
    EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), 0, 1e-3f);
    EXPECT_EQ(changes, (std::vector<int>{3, 0}));
}

using ScrollSnapNarrowItems = UiTest;

TEST_F(ScrollSnapNarrowItems, APageCentresItsItemAsFarAsTheContentReaches) {
    // Six items of 300 units, 100 apart and inset 100, behind a 1000-unit viewport: the content scrolls 1500.
    auto canvas = MakeCanvas(1920, 1080);
    auto view = Panel(canvas, "View", {0, 0}, {0, 0}, {0, 0}, {1000, 400});
    view->GetComponent<RectTransform>()->pivot = {0, 0};
    view->AddComponent<Mask>();
    auto content = Panel(view, "Content", {0, 0}, {0, 1}, {0, 0}, {2500, 0});
    content->GetComponent<RectTransform>()->pivot = {0, 0.5f};
    for (int i = 0; i < 6; ++i)
        Panel(content, "Item", {0, 0}, {0, 1}, {100 + 400.0f * i + 150, 0}, {300, 0});
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    scroll->vertical = false;
    auto snap = view->AddComponent<HorizontalScrollSnap>();
    Frames();
    // Item i has its centre at 250 + 400 * i, and centring it takes 500 off for half the viewport:
    // item 1 gives 150 and item 4 gives 1350. Item 0 would need -250 and item 5 would need 1750,
    // so they stop at the ends, 0 and 1500.
    struct Case {
        int page;
        float position;
    } cases[] = {{0, 0}, {1, 150 / 1500.0f}, {2, 550 / 1500.0f}, {3, 950 / 1500.0f}, {4, 1350 / 1500.0f}, {5, 1}};
    for (const auto& c : cases) {
        snap->SetPage(c.page);
        EXPECT_NEAR(scroll->HorizontalNormalizedPosition(), c.position, 1e-3f) << "page " << c.page;
    }
}

} // namespace
