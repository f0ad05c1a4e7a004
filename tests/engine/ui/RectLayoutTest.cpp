/*
 * Builds small interface trees with the UiTest helpers and checks where anchors, scaling, layout
 * groups and hierarchy edits put their rectangles. The plain tests make a canvas and panels, run
 * frames or Canvas::UpdateAll, and compare the result with numbers worked out by hand. The table
 * tests edit a tree that has already been laid out or asked, when results kept from earlier may no
 * longer hold, and compare the answer with one worked out anew or named by the case. Panel and
 * Item do not list what they make in roots, so those objects go with the object above them.
 */
#include "engine/scene/World.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFixture.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace {

class RectLayoutTest : public UiTest {};

// Expected values are canvas units times the scale. With a pivot of (1, 1) the corner's position
// is that of its top right point: at 2400x1080 and a scale of 1.25 its left edge is 2400 - 120 *
// 1.25 = 2250 and its bottom 1080 - 60 * 1.25 = 1005. The tolerance is wider than RectNear's
// default, which leaves room for rounding where the scale is not exact in a float.
TEST_F(RectLayoutTest, AnchorsAndScalerPlaceCornersAndStretchesAtEveryScreen) {
    struct Case {
        float width, height, match;
        float scale;
    };
    // Matched to width: 2400 wide is 1.25; matched to height at 2048x1536 is 1536/1080.
    for (Case c : {Case{1920, 1080, 0, 1}, Case{2400, 1080, 0, 1.25f}, Case{2048, 1536, 1, 1536 / 1080.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        auto canvas = MakeCanvas(c.width, c.height, c.match);
        auto corner = Panel(canvas, "TopRight", {1, 1}, {1, 1}, {-20, -10}, {100, 50});
        corner->GetComponent<RectTransform>()->pivot = {1, 1};
        // On a stretched axis the size is added to the span between the anchors, so -40 leaves 20
        // units free at either side. On the other axis the anchors meet, so 60 is the height
        // itself, and a centre at 30 puts the bottom at 0.
        auto bar = Panel(canvas, "Bar", {0, 0}, {1, 0}, {0, 30}, {-40, 60});
        auto centre = Panel(canvas, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        float s = c.scale;
        EXPECT_TRUE(RectNear(ScreenRect(corner), {c.width - 120 * s, c.height - 60 * s, 100 * s, 50 * s}, 0.05f));
        EXPECT_TRUE(RectNear(ScreenRect(bar), {20 * s, 0, c.width - 40 * s, 60 * s}, 0.05f));
        EXPECT_TRUE(
            RectNear(ScreenRect(centre), {c.width / 2 - 100 * s, c.height / 2 - 50 * s, 200 * s, 100 * s}, 0.05f));
        // The next case makes another canvas for another screen size, so this one has to go first.
        // An event system made along with it stays in roots until the teardown.
        DestroyImmediate(canvas);
    }
}

// The first update gives the panel a laid-out place from which the move of 30 can be told. The
// second must then carry the moved localPosition back into the anchored position, 100 + 30 = 130,
// and not put the panel back at 100.
TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto canvas = MakeCanvas(1920, 1080);
    auto panel = Panel(canvas, "P", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    Canvas::UpdateAll();
    panel->transform().localPosition.x += 30;
    Canvas::UpdateAll();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->anchoredPosition, Vec2(130, 100));
}

// The holder's centre is at x = 960 and its x axis is reversed, so the child's 100 to the right
// becomes 100 to the left, 860 on the screen.
TEST_F(RectLayoutTest, MirroredParentMirrorsChildren) {
    auto canvas = MakeCanvas(1920, 1080);
    auto holder = Panel(canvas, "Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    holder->transform().localScale = {-1, 1, 1};
    auto child = Panel(holder, "Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {50, 50});
    Canvas::UpdateAll();
    EXPECT_NEAR(child->GetComponent<RectTransform>()->WorldCenter().x, 960 - 100, 0.01f);
}

// Makes a child with a rectangle but no image, leaving anchors and position at their defaults
// because a layout group is to place it. The size can be replaced too: the grid test passes 1x1
// and gets the cell size.
Ref<Object> Item(const Ref<Object>& parent, const char* name, Vec2 size) {
    auto o = Object::Create(name, parent);
    o->AddComponent<RectTransform>()->sizeDelta = size;
    return o;
}

// Offsets from the top add up: A starts at the padding of 20, B at 20 + 50 + 5 = 75 and C at 75 +
// 70 + 5 = 150. The hidden item between B and C takes neither height nor spacing. With forced
// expansion off, the room left over stays empty below C.
TEST_F(RectLayoutTest, VerticalGroupStacksFromTheTopWithPaddingAndSpacing) {
    auto canvas = MakeCanvas(1920, 1080);
    auto list = Panel(canvas, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 600});
    auto group = list->AddComponent<VerticalLayoutGroup>();
    group->padding = {10, 10, 20, 0};
    group->spacing = 5;
    group->childForceExpandWidth = false;
    group->childForceExpandHeight = false;
    group->childAlignment = Alignment::UpperCenter;
    auto a = Item(list, "A", {100, 50});
    auto b = Item(list, "B", {200, 70});
    auto hidden = Item(list, "Hidden", {100, 100});
    hidden->SetActive(false);
    auto c = Item(list, "C", {100, 30});
    Frames();
    // The list's top is at 540 + 300 = 840; items centre in the 280 px between the paddings.
    EXPECT_TRUE(RectNear(ScreenRect(a), {910, 840 - 20 - 50, 100, 50}));
    EXPECT_TRUE(RectNear(ScreenRect(b), {860, 840 - 75 - 70, 200, 70}));
    EXPECT_TRUE(RectNear(ScreenRect(c), {910, 840 - 150 - 30, 100, 30}));

    // Showing the hidden item is a change the group hears of and lays out again.
    hidden->SetActive(true);
    // The shown item now starts at 150, where C was, so C moves down by one height and one
    // spacing: 150 + 100 + 5 = 255.
    Frames();
    EXPECT_TRUE(RectNear(ScreenRect(c), {910, 840 - 255 - 30, 100, 30}));

    // Switched off, the group leaves its children where they are.
    group->SetEnabled(false);
    // B shrinks from 70 to 10, so a group still at work would start C at 195. An unchanged 255 is
    // what tells that it is off.
    b->GetComponent<RectTransform>()->SetSizeDelta({10, 10});
    Frames();
    EXPECT_TRUE(RectNear(ScreenRect(c), {910, 840 - 255 - 30, 100, 30}));
}

TEST_F(RectLayoutTest, HorizontalGroupSharesExtraRoomByFlexibleWidth) {
    auto canvas = MakeCanvas(1920, 1080);
    auto row = Panel(canvas, "Row", {0, 0}, {0, 0}, {0, 0}, {500, 100});
    row->GetComponent<RectTransform>()->pivot = {0, 0};
    auto group = row->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->spacing = 10;
    // The items have no size of their own, so the widths checked below can only come from their
    // LayoutElement values and the room in the row.
    auto fixed = Item(row, "Fixed", {0, 0});
    auto e = fixed->AddComponent<LayoutElement>();
    e->preferredWidth = 100;
    auto wide = Item(row, "Wide", {0, 0});
    wide->AddComponent<LayoutElement>()->flexibleWidth = 3;
    auto narrow = Item(row, "Narrow", {0, 0});
    narrow->AddComponent<LayoutElement>()->flexibleWidth = 1;
    Frames();
    // 500 - 100 - 2 * 10 = 380 shared 3:1.
    EXPECT_TRUE(RectNear(ScreenRect(fixed), {0, 0, 100, 100}));
    // Wide starts one spacing after Fixed and gets 380 * 3 / 4 = 285. Narrow starts at 110 + 285 +
    // 10 = 405 and gets the other 95, which ends exactly at the row's 500.
    EXPECT_TRUE(RectNear(ScreenRect(wide), {110, 0, 285, 100}));
    EXPECT_TRUE(RectNear(ScreenRect(narrow), {405, 0, 95, 100}));
}

// The panel starts with no size and hangs by its top left corner, so its whole extent comes from
// the fitter. Three columns ask for 3 * 100 + 2 * 10 = 320; five cells need two rows, 2 * 80 + 20
// = 180.
TEST_F(RectLayoutTest, GridFillsRowsAndFitterSizesTheContent) {
    auto canvas = MakeCanvas(1920, 1080);
    auto grid = Panel(canvas, "Grid", {0, 1}, {0, 1}, {0, 0}, {0, 0});
    grid->GetComponent<RectTransform>()->pivot = {0, 1};
    auto g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100, 80};
    g->spacing = {10, 20};
    g->constraint = GridConstraint::FixedColumnCount;
    g->constraintCount = 3;
    auto fitter = grid->AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
    std::vector<Ref<Object>> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Item(grid, "Cell", {1, 1}));
    Frames();
    EXPECT_TRUE(RectNear(ScreenRect(grid), {0, 1080 - 180, 320, 180}));
    // Cells fill a row before the next one begins. Index 2 is third in the first row, at x = 2 *
    // (100 + 10) = 220; index 4 is second in the second row, at x = 110, with its bottom on the
    // grid's own.
    EXPECT_TRUE(RectNear(ScreenRect(cells[2]), {220, 1080 - 80, 100, 80}));
    EXPECT_TRUE(RectNear(ScreenRect(cells[4]), {110, 1080 - 180, 100, 80}));
}

} // namespace

namespace {

// The template hangs under an inactive root without a canvas, so the copy meets its real parent
// rectangle only when it is moved under the holder. There its centre lies 100 left of and 50 below
// the top right corner, and a size of 200x100 reaches exactly into that corner.
TEST_F(RectLayoutTest, CopiesOfATemplateKeepTheirAnchoredPlaceUnderANewParent) {
    auto canvas = MakeCanvas(1920, 1080);
    auto holder = Panel(canvas, "Holder", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto templateRoot = Root("Template");
    templateRoot->SetActive(false);
    auto popup = Panel(templateRoot, "Popup", {1, 1}, {1, 1}, {-100, -50}, {200, 100});
    auto copy = Instantiate(popup);
    // The copy is not made through Root, so it is listed by hand. Once it has gone with the
    // canvas, the teardown's test of the reference skips it.
    roots.push_back(copy);
    copy->SetParent(holder, false);
    copy->SetActive(true);
    EXPECT_TRUE(RectNear(ScreenRect(copy), {1920 - 200, 1080 - 100, 200, 100}));
}

} // namespace

namespace {

/// A tree of rectangles under a canvas: a frame with a corner panel (and a child stretched in it), a stretched bar,
/// a list laid out by a group, and a spare holder to move things into.
void RectTree(const Ref<Object>& canvas) {
    auto frame = UiTest::Panel(canvas, "Frame", {0, 0}, {1, 1}, {0, 0}, {-100, -100});
    auto corner = UiTest::Panel(frame, "Corner", {0, 1}, {0, 1}, {50, -50}, {100, 60});
    corner->GetComponent<RectTransform>()->pivot = {0, 1};
    // Inside is anchored over the right half of the corner panel, 50 of its 100 units. 50 - 20
    // leaves a width of 30, centred at 75 + 10 = 85, so it covers 70 to 100. Edits to the frame or
    // the corner have to reach it through two levels of parents.
    UiTest::Panel(corner, "Inside", {0.5f, 0}, {1, 1}, {10, 0}, {-20, 0});
    UiTest::Panel(frame, "Bar", {0, 0}, {1, 0}, {0, 40}, {-60, 80});
    auto list = UiTest::Panel(frame, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 400});
    list->AddComponent<VerticalLayoutGroup>()->spacing = 5;
    Item(list, "First", {100, 50});
    Item(list, "Second", {120, 70});
    UiTest::Panel(canvas, "Spare", {1, 1}, {1, 1}, {-200, -200}, {300, 300});
}

// The path runs from the canvas down, its names joined by slashes. It has to exist, since the
// result of FindChild is used unchecked.
Ref<RectTransform> At(const Ref<Object>& canvas, const char* path) {
    return canvas->FindChild(path)->GetComponent<RectTransform>();
}

/// Every rectangle's placement under an object, in hierarchy order, as plain numbers.
void Placements(const Object& o, std::vector<float>& all) {
    // An object without a rectangle adds no numbers, yet its children are still visited. A
    // rectangle adds fourteen, so index 30 in the list is 2 * 14 + 2: the anchored x of the third
    // rectangle.
    if (auto rt = o.GetComponent<RectTransform>()) {
        Rect r = rt->GetRect();
        Affine2 m = o.transform().LocalToWorld();
        all.insert(all.end(), {o.transform().localPosition.x, o.transform().localPosition.y, rt->anchoredPosition.x,
                               rt->anchoredPosition.y, r.x, r.y, r.width, r.height, m.a, m.b, m.c, m.d, m.tx, m.ty});
    }
    for (auto& child : object_detail::ChildrenOf(o))
        Placements(*child, all);
}
std::vector<float> Placements(const Ref<Object>& root) {
    std::vector<float> all;
    Placements(*root, all);
    return all;
}

// Two equal trees get the same edit but are laid out in different ways, and the resulting numbers
// must agree exactly. No expected positions are written down, so a new case needs only an edit
// that can be applied to either tree.
TEST_F(RectLayoutTest, AKeptVisitLaysOutAsAFreshOneAfterEachEdit) {
    struct Case {
        const char* what;
        void (*edit)(const Ref<Object>& canvas);
    };
    // An edit runs once on each twin, so it has to find its objects by path from the canvas it is
    // handed and must give the same result both times.
    const Case cases[] = {
        {"anchor", [](const Ref<Object>& c) { At(c, "Frame/Corner")->anchorMin = {0.2f, 0.7f}; }},
        {"offset", [](const Ref<Object>& c) { At(c, "Frame/Bar")->SetOffsetMax({-15, 90}); }},
        {"anchored position", [](const Ref<Object>& c) { At(c, "Frame/Corner")->anchoredPosition = {70.5f, -33}; }},
        {"pivot", [](const Ref<Object>& c) { At(c, "Frame/Corner/Inside")->pivot = {0.25f, 0.8f}; }},
        {"size", [](const Ref<Object>& c) { At(c, "Frame/List/Second")->sizeDelta = {90, 110}; }},
        {"scale", [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->transform().localScale = {1.5f, 0.5f, 1}; }},
        {"moved transform", [](const Ref<Object>& c) { c->FindChild("Frame/Bar")->transform().localPosition.x += 12; }},
        {"parent resized", [](const Ref<Object>& c) { At(c, "Frame")->sizeDelta = {-300, -20}; }},
        {"reparented", [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->SetParent(c->FindChild("Spare")); }},
        {"disabled", [](const Ref<Object>& c) { c->FindChild("Frame/List/First")->SetActive(false); }},
        {"group child added", [](const Ref<Object>& c) { Item(c->FindChild("Frame/List"), "Third", {80, 30}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Twins: the one edited first is laid out by the visit kept from the frames before.
        auto kept = MakeCanvas(1920, 1080);
        auto fresh = MakeCanvas(1920, 1080);
        RectTree(kept);
        RectTree(fresh);
        Frames(3);
        // Without equal twins at the start, a difference after the edit would say nothing about
        // the kept visit, so the test stops here.
        ASSERT_EQ(Placements(kept), Placements(fresh));
        c.edit(kept);
        Canvas::UpdateAll();
        // These numbers have to be taken now: the next update covers both canvases and would
        // replace what the kept visit produced.
        auto expected = Placements(kept);
        // The other twin, edited alike, by a visit collected afresh.
        c.edit(fresh);
        object_detail::StructureChanged();
        Canvas::UpdateAll();
        EXPECT_EQ(Placements(fresh), expected);
        DestroyImmediate(kept);
        DestroyImmediate(fresh);
    }
}

} // namespace

namespace {

/// Checks every rectangle under an object, as it answers now, against a walk up its parents made here: the same
/// rectangle and map to the bit, and the same answer to whether a point on a grid over the screen falls inside.
void ExpectAsWalked(const Object& o, const Rect& parentRect) {
    auto rt = o.GetComponent<RectTransform>();
    // The descent ends at an object without a rectangle, since there is none to hand on to its
    // children.
    if (!rt) return;
    SCOPED_TRACE(o.Name());
    Rect walked = rt->RectIn(parentRect);
    Affine2 m = o.transform().LocalToWorld();
    // Comparing bits is stricter than comparing floats: 0 and -0 differ, while a NaN equals
    // another with the same bits, which == would deny.
    auto bits = [](std::initializer_list<float> values) {
        std::vector<std::uint32_t> out;
        for (float v : values)
            out.push_back(std::bit_cast<std::uint32_t>(v));
        return out;
    };
    Rect r = rt->GetRect();
    Affine2 k = rt->LocalToWorld();
    EXPECT_EQ(bits({r.x, r.y, r.width, r.height}), bits({walked.x, walked.y, walked.width, walked.height}));
    EXPECT_EQ(bits({k.a, k.b, k.c, k.d, k.tx, k.ty}), bits({m.a, m.b, m.c, m.d, m.tx, m.ty}));
    int differ = 0;
    // The grid has 53 columns and 38 rows. Its first column (-3), first row (-5) and last column
    // (-3 + 52 * 37 = 1921) lie just off a 1920x1080 screen, so points outside are asked too.
    // Mismatches are counted, so that a failure gives one number and not up to 2014 messages.
    for (float x = -3; x < 1930; x += 37)
        for (float y = -5; y < 1090; y += 29) {
            // A map with a determinant of 0, as from a zero scale, has no inverse, so no point may
            // count as inside. The test comes first to keep Inverse from being called on it.
            bool inside = m.Determinant() != 0 && walked.Contains(m.Inverse().Apply({x, y}));
            differ += rt->ContainsWorldPoint({x, y}) != inside;
        }
    EXPECT_EQ(differ, 0);
    // The walked rectangle is handed down, not the one the component answered, so a wrong kept
    // parent cannot slip into what is expected of its children.
    for (auto& child : object_detail::ChildrenOf(o))
        ExpectAsWalked(*child, walked);
}

// Each case is checked three times: as laid out, after the edit but before any new layout, and
// after the next layout. The middle check is the telling one, since a rectangle kept from the
// layout may no longer hold by then.
TEST_F(RectLayoutTest, RectanglesKeptFromTheLayoutAnswerAsAWalkAfterChangesSinceIt) {
    struct Case {
        const char* what;
        void (*edit)(const Ref<Object>& canvas);
    };
    const Case cases[] = {
        {"nothing changed", [](const Ref<Object>&) {}},
        {"moved",
         [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->transform().localPosition += {13.25f, -7}; }},
        {"parent scaled", [](const Ref<Object>& c) { c->FindChild("Frame")->transform().localScale = {0.5f, 2, 1}; }},
        {"scaled to nothing", [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->transform().localScale = {}; }},
        {"turned", [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->transform().localRotation = 30; }},
        {"parent resized", [](const Ref<Object>& c) { At(c, "Frame")->sizeDelta = {-300, -20}; }},
        {"anchor and pivot",
         [](const Ref<Object>& c) {
             At(c, "Frame/Corner/Inside")->anchorMin = {0.1f, 0.3f};
             At(c, "Frame/Corner/Inside")->pivot = {0.25f, 0.8f};
         }},
        {"canvas moved", [](const Ref<Object>& c) { c->transform().localPosition.y += 5; }},
        {"disabled and shown again",
         [](const Ref<Object>& c) {
             c->FindChild("Frame/Bar")->SetActive(false);
             c->FindChild("Frame/Bar")->SetActive(true);
         }},
        {"disabled", [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->SetActive(false); }},
        {"reparented", [](const Ref<Object>& c) { c->FindChild("Frame/Corner")->SetParent(c->FindChild("Spare")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto canvas = MakeCanvas(1920, 1080);
        RectTree(canvas);
        Frames(2);
        // Asked after the layout, so that what is kept is what the edit finds, each time in a stretch of hit tests
        // (in which nothing moves) as the pointer asks.
        {
            // The block ends this stretch before the edit, which moves things and so must not
            // happen inside one. The empty rectangle stands for the parent the canvas does not
            // have.
            rect_detail::Steady steady;
            ExpectAsWalked(*canvas, {});
        }
        c.edit(canvas);
        {
            rect_detail::Steady steady;
            ExpectAsWalked(*canvas, {});
        }
        // And again after the next layout, which places the edited rectangles anew.
        Canvas::UpdateAll();
        // Asked outside a steady stretch this time, so the answers have to agree there as well.
        ExpectAsWalked(*canvas, {});
        DestroyImmediate(canvas);
    }
}

// The inner canvas is asked once before the edit and again after it, so an answer remembered from
// the first time has to be dropped whenever the hierarchy above has changed. The nearest enabled
// canvas above is the one expected.
TEST_F(RectLayoutTest, ANestedCanvasFindsTheCanvasAboveItAsTheHierarchyChanges) {
    struct Case {
        const char* what;
        // Makes the change, and answers the object whose canvas is now above the inner one (none for none).
        std::function<Ref<Object>(const Ref<Object>& top, const Ref<Object>& holder)> edit;
    };
    // The object at `path` below the top moved under the other canvas's holder, whose canvas is then above.
    auto movedUnderHolder = [](const char* path) {
        // The lambda holds on to the path, which a plain function pointer could not, hence the
        // std::function in Case. Only the pointer is kept, which is enough for the string literals
        // passed here.
        return [path](const Ref<Object>& top, const Ref<Object>& holder) {
            top->FindChild(path)->SetParent(holder);
            return holder;
        };
    };
    const Case cases[] = {
        {"nothing changed", [](const Ref<Object>& top, const Ref<Object>&) { return top; }},
        {"the canvas above disabled",
         [](const Ref<Object>& top, const Ref<Object>&) {
             // A canvas that is switched off is passed over, and as there is no other above it the
             // answer is none.
             top->GetComponent<Canvas>()->SetEnabled(false);
             return Ref<Object>{};
         }},
        {"a canvas made between",
         [](const Ref<Object>& top, const Ref<Object>&) {
             auto panel = top->FindChild("Panel");
             panel->AddComponent<Canvas>();
             return panel;
         }},
        {"a canvas made between and destroyed",
         [](const Ref<Object>& top, const Ref<Object>&) {
             auto panel = top->FindChild("Panel");
             // The canvas between is gone again before anyone asks, so the answer must be back at
             // the top one.
             DestroyImmediate(panel->AddComponent<Canvas>());
             return top;
         }},
        {"moved under another canvas", movedUnderHolder("Panel/Inner")},
        {"moved to the top",
         [](const Ref<Object>& top, const Ref<Object>&) {
             top->FindChild("Panel/Inner")->SetParent(Ref<Object>{});
             return Ref<Object>{};
         }},
        {"the object between moved under another canvas", movedUnderHolder("Panel")},
        {"the canvas above destroyed",
         [](const Ref<Object>& top, const Ref<Object>&) {
             DestroyImmediate(top->GetComponent<Canvas>());
             return Ref<Object>{};
         }},
        {"a change elsewhere",
         [](const Ref<Object>& top, const Ref<Object>& holder) {
             Panel(holder, "Elsewhere", {0, 0}, {1, 1}, {}, {});
             holder->GetComponent<Canvas>()->SetEnabled(false);
             return top;
         }},
        {"a canvas made between while hidden, asked before and after a change elsewhere",
         [](const Ref<Object>& top, const Ref<Object>& holder) {
             auto panel = top->FindChild("Panel");
             // Hiding the panel does not cut the inner canvas off: it still finds the top one, and
             // later the canvas added to the hidden panel. The question in between gives a stale
             // answer the chance to be kept while hidden.
             panel->SetActive(false);
             auto inner = top->FindChild("Panel/Inner")->GetComponent<Canvas>();
             EXPECT_EQ(inner->ParentCanvas(), top->GetComponent<Canvas>());
             panel->AddComponent<Canvas>();
             holder->SetActive(false);
             return panel;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto top = MakeCanvas(1920, 1080);
        auto holder = Root("Holder");
        holder->AddComponent<RectTransform>();
        holder->AddComponent<Canvas>();
        auto panel = Panel(top, "Panel", {0, 0}, {1, 1}, {}, {});
        auto inner = Panel(panel, "Inner", {0, 0}, {1, 1}, {}, {});
        // Some edits take the inner object out from under the top, so it is listed to be destroyed
        // in its own right.
        roots.push_back(inner);
        auto canvas = inner->AddComponent<Canvas>();
        // Asked before the change, as each frame asks.
        ASSERT_EQ(canvas->ParentCanvas(), top->GetComponent<Canvas>());
        Ref<Object> above = c.edit(top, holder);
        EXPECT_EQ(canvas->ParentCanvas(), above ? above->GetComponent<Canvas>() : Ref<Canvas>{});
        // Cleared after each case, so that no canvas of one case is left for the next. An inner
        // object that went with its parent is skipped by the test of the reference.
        for (auto& r : roots)
            if (r) DestroyImmediate(r);
        roots.clear();
    }
}

} // namespace
