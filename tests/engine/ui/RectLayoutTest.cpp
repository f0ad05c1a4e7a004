#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFixture.h"

namespace {

class RectLayoutTest : public UiTest {};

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
        auto bar = Panel(canvas, "Bar", {0, 0}, {1, 0}, {0, 30}, {-40, 60});
        auto centre = Panel(canvas, "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100});
        float s = c.scale;
        EXPECT_TRUE(RectNear(ScreenRect(corner), {c.width - 120 * s, c.height - 60 * s, 100 * s, 50 * s}, 0.05f));
        EXPECT_TRUE(RectNear(ScreenRect(bar), {20 * s, 0, c.width - 40 * s, 60 * s}, 0.05f));
        EXPECT_TRUE(
            RectNear(ScreenRect(centre), {c.width / 2 - 100 * s, c.height / 2 - 50 * s, 200 * s, 100 * s}, 0.05f));
        DestroyImmediate(canvas);
    }
}

TEST_F(RectLayoutTest, MovingTheTransformMovesTheAnchoredPosition) {
    auto canvas = MakeCanvas(1920, 1080);
    auto panel = Panel(canvas, "P", {0, 0}, {0, 0}, {100, 100}, {50, 50});
    Canvas::UpdateAll();
    panel->transform().localPosition.x += 30;
    Canvas::UpdateAll();
    EXPECT_EQ(panel->GetComponent<RectTransform>()->anchoredPosition, Vec2(130, 100));
}

TEST_F(RectLayoutTest, MirroredParentMirrorsChildren) {
    auto canvas = MakeCanvas(1920, 1080);
    auto holder = Panel(canvas, "Holder", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    holder->transform().localScale = {-1, 1, 1};
    auto child = Panel(holder, "Child", {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 0}, {50, 50});
    Canvas::UpdateAll();
    EXPECT_NEAR(child->GetComponent<RectTransform>()->WorldCenter().x, 960 - 100, 0.01f);
}

Ref<Object> Item(const Ref<Object>& parent, const char* name, Vec2 size) {
    auto o = Object::Create(name, parent);
    o->AddComponent<RectTransform>()->sizeDelta = size;
    return o;
}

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
    Frames();
    EXPECT_TRUE(RectNear(ScreenRect(c), {910, 840 - 255 - 30, 100, 30}));

    // Switched off, the group leaves its children where they are.
    group->SetEnabled(false);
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
    EXPECT_TRUE(RectNear(ScreenRect(wide), {110, 0, 285, 100}));
    EXPECT_TRUE(RectNear(ScreenRect(narrow), {405, 0, 95, 100}));
}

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
    EXPECT_TRUE(RectNear(ScreenRect(cells[2]), {220, 1080 - 80, 100, 80}));
    EXPECT_TRUE(RectNear(ScreenRect(cells[4]), {110, 1080 - 180, 100, 80}));
}

} // namespace

namespace {

TEST_F(RectLayoutTest, CopiesOfATemplateKeepTheirAnchoredPlaceUnderANewParent) {
    auto canvas = MakeCanvas(1920, 1080);
    auto holder = Panel(canvas, "Holder", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto templateRoot = Root("Template");
    templateRoot->SetActive(false);
    auto popup = Panel(templateRoot, "Popup", {1, 1}, {1, 1}, {-100, -50}, {200, 100});
    auto copy = Instantiate(popup);
    roots.push_back(copy);
    copy->SetParent(holder, false);
    copy->SetActive(true);
    EXPECT_TRUE(RectNear(ScreenRect(copy), {1920 - 200, 1080 - 100, 200, 100}));
}

} // namespace
