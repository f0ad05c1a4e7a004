/*
 * Builds a two-page book with its button player on a canvas made in code, then checks the turn's
 * geometry, the choice made on release and the pages left open. The fixture lays everything out
 * before it initializes the book, and each turn test opens a pair of pages with Open. A turn then
 * starts from a button or a drag and moves on only as the test runs frames, so the frame counts
 * are part of what is checked. CornerFor and FallsBack are static and are called with the book's
 * own measured points, without a turn in progress.
 */
#include "game/meta/story/book/Book.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace StoryModule;

namespace {

// Depth is left out, since the circles that limit a page corner lie in the plane of the canvas.
float Distance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

/// A book of two 650 x 720 pages on an overlay canvas, with its button player, and `pages` content pages.
class BookTest : public testing::Test {
protected:
    explicit BookTest(int pages = 6) {
        root = Object::Create("Canvas");
        root->AddComponent<RectTransform>()->sizeDelta = {1920, 1080};
        root->AddComponent<Canvas>();
        auto panel = Object::Create("Book", root);
        auto rect = panel->AddComponent<RectTransform>();
        rect->sizeDelta = {1300, 720};
        book = panel->AddComponent<Book>();
        book->BookPanel = rect;
        auto image = [&](const char* name, Vec2 pivot, Vec2 at) {
            auto o = Object::Create(name, panel);
            auto r = o->AddComponent<RectTransform>();
            r->sizeDelta = {650, 720};
            r->pivot = pivot;
            r->anchoredPosition = at;
            return o->AddComponent<Image>();
        };
        // With pivots at the lower left, the two images cover x from -650 to 0 and from 0 to 650,
        // and both cover y from -360 to 360, so they meet at the spine at x = 0.
        book->LeftNext = image("LeftNext", {0, 0}, {-650, -360});
        book->RightNext = image("RightNext", {0, 0}, {0, -360});
        book->NextPageClip = image("NextPageClip", {0, 0.12f}, {});
        book->ClippingPlane = image("ClippingPlane", {1, 0.35f}, {});
        book->Left = image("Left", {0, 0}, {});
        book->Right = image("Right", {0, 0}, {});
        book->positionOfPage = {325, 360, 0};
        for (int i = 0; i < pages; ++i)
            book->content.Add(Object::Create("Page" + std::to_string(i), panel));
        flip = panel->AddComponent<AutoFlip>();
        flip->AutoStartFlip = false;
        flip->PageFlipTime = 0.4f;
        // The frame and the canvas update come before init, so the layout is settled when the book
        // is set up.
        Frames(1);
        Canvas::UpdateAll();
        book->init();
    }
    ~BookTest() override { DestroyImmediate(root); }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Engine::RunFrame(1 / 60.0f);
    }
    void Open(int left, int right) { book->initBookPages(left, right); }

    Ref<Object> root;
    Ref<Book> book;
    Ref<AutoFlip> flip;
};

} // namespace

TEST_F(BookTest, GeometryFollowsTheTwoPages) {
    // The panel is 1300 x 720 around the origin, so the edges lie at 650 and -650 and the spine
    // runs from -360 to 360. The second radius is the diagonal of one page, hypot(650, 720) = 970.
    EXPECT_NEAR(book->sb.x, 0, 1);
    EXPECT_NEAR(book->sb.y, -360, 1);
    EXPECT_NEAR(book->ebr.x, 650, 1);
    EXPECT_NEAR(book->ebl.x, -650, 1);
    EXPECT_NEAR(book->st.y, 360, 1);
    EXPECT_NEAR(book->radius1, 650, 1);
    EXPECT_NEAR(book->radius2, std::hypot(650.0f, 720.0f), 1);
}

TEST_F(BookTest, AFingerFarOutsideKeepsTheCornerOnBothCircles) {
    // The four fingers lie right, left, below and above, each beyond both circles, so neither
    // limit can be met by chance.
    for (Vec3 finger : {Vec3{3000, -2000}, Vec3{-3000, 2500}, Vec3{0, -5000}, Vec3{100, 4000}}) {
        Vec3 c = Book::CornerFor(finger, book->sb, book->st, book->radius1, book->radius2);
        EXPECT_LE(Distance(c, book->sb), book->radius1 + 0.5f);
        EXPECT_LE(Distance(c, book->st), book->radius2 + 0.5f);
    }
    // Inside both circles the corner is the finger itself.
    Vec3 near{500, -300};
    // The finger is about 504 from the spine's bottom, under 650, and about 828 from its top,
    // under 970.
    Vec3 c = Book::CornerFor(near, book->sb, book->st, book->radius1, book->radius2);
    EXPECT_NEAR(c.x, near.x, 1e-3);
    EXPECT_NEAR(c.y, near.y, 1e-3);
}

TEST_F(BookTest, AReleaseNearTheStartingCornerFallsBackAndFartherCompletes) {
    struct Case {
        FlipMode mode;
        float away;
        bool back;
    };
    // The limit differs by direction: 125 units from the start still falls back for a right page
    // but completes for a left one.
    for (auto [mode, away, back] : {Case{FlipMode::RightToLeft, 100, true}, Case{FlipMode::RightToLeft, 125, true},
                                    Case{FlipMode::RightToLeft, 200, false}, Case{FlipMode::LeftToRight, 100, true},
                                    Case{FlipMode::LeftToRight, 125, false}, Case{FlipMode::LeftToRight, 200, false}}) {
        Vec3 from = mode == FlipMode::RightToLeft ? book->ebr : book->ebl;
        Vec3 corner = from + Vec3{mode == FlipMode::RightToLeft ? -away : away, 0};
        EXPECT_EQ(Book::FallsBack(mode, corner, book->ebl, book->ebr), back) << away;
    }
}

TEST_F(BookTest, TheButtonsStopAtTheEndsAndFlipInFortySteps) {
    Open(4, 5);
    // Pages 4 and 5 are the last of six, so neither the button nor a drag may start a turn to the
    // right.
    book->turnRight();
    EXPECT_FALSE(book->switched);
    book->OnMouseDragRightPage();
    EXPECT_FALSE(book->pageDragging);

    book->turnleft();
    EXPECT_TRUE(book->switched);
    EXPECT_FALSE(book->UniversalInteractable);
    // The drag start and 40 curl updates at 0.4 / 40 s each, then the 0.15 s release tween.
    Frames(20);
    // Twenty frames are a third of a second, still inside the 0.4 s of curling. Forty more make
    // one second, past the 0.55 s the whole turn takes.
    EXPECT_FALSE(book->UniversalInteractable);
    Frames(40);
    EXPECT_TRUE(book->UniversalInteractable);
    EXPECT_EQ(book->currentleft, 2);
    EXPECT_EQ(book->currentright, 3);
    EXPECT_FALSE(flip->isFlipping);
    EXPECT_TRUE(book->content[2]->ActiveSelf());
    EXPECT_FALSE(book->content[4]->ActiveSelf());
}

TEST_F(BookTest, ALeftCornerPressedWhileATurnSettlesIsIgnored) {
    Open(2, 3);
    // A right page dragged far and let go completes; pressing the left corner meanwhile must not turn it back.
    book->DragRightPageToPoint1({-400, -300}, 4, 5, 3);
    // The corner was dragged to x = -400, about 1050 from its start at 650, so this release
    // completes the turn.
    book->ReleasePage();
    book->OnMouseDragLeftPage();
    EXPECT_EQ(book->mode, FlipMode::RightToLeft);
    Frames(30);
    EXPECT_EQ(book->currentleft, 4);
    EXPECT_EQ(book->currentright, 5);

    // Nor during a left button turn.
    book->turnleft();
    book->OnMouseDragLeftPage();
    Frames(60);
    EXPECT_EQ(book->currentleft, 2);
    EXPECT_EQ(book->currentright, 3);
}
