// Interface scenes drawn headless: pixel checks of layouts at the three reference screens, and a
// showcase of the kit written to build/shots/ for looking at.
#include "engine/animation/data/YamlData.h"
#include "engine/animation/skeleton/SkeletonRenderer.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Display.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DisplayFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

/// A content folder of one white 16x16 atlas page for each name, each holding one sprite of that name.
std::filesystem::path WhitePages(const std::string& prefix, std::initializer_list<const char*> names) {
    auto folder = std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "atlases");
    for (const char* name : names) {
        render::Image image{16, 16, std::vector<std::uint8_t>(16 * 16 * 4, 255)};
        image.Save((folder / "atlases" / (std::string(name) + ".png")).string());
        std::ofstream(folder / "atlases" / (std::string(name) + ".json"))
            << R"({"texture":")" << name << R"(.png","scale":1,"sprites":{")" << name
            << R"(":{"x":0,"y":0,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16]}}})";
    }
    return folder;
}

class DrawSceneTest : public DisplayTest {
protected:
    /// The display opened again on a folder of white pages of those names in place of the built content; the
    /// folder is removed once the test's display is gone.
    std::filesystem::path OpenWhitePages(const std::string& prefix, std::initializer_list<const char*> names) {
        display.reset();
        auto folder = WhitePages(prefix, names);
        pageFolders.insert(folder);
        display = std::make_unique<Display>(HeadlessDisplayOptions(folder));
        return folder;
    }
    void TearDown() override {
        DisplayTest::TearDown();
        for (const auto& folder : pageFolders)
            std::filesystem::remove_all(folder);
    }
    /// The page holding the sprite of that name.
    const render::FileTexture* Page(const char* name) {
        return dynamic_cast<const render::FileTexture*>(display->Sprites().Find(name).texture.get());
    }
    /// A root object drawing the sprite of that name; with `shown` false it is not active, as a screen about to be
    /// shown.
    Ref<Object> Drawing(const char* name, const char* sprite, bool shown = true) {
        auto root = Root(name);
        root->AddComponent<SpriteRenderer>()->sprite = sprite;
        if (!shown) root->SetActive(false);
        return root;
    }
    /// The pages "left" and "stays" drawn by two roots, the one of "left" returned for the test to hide.
    Ref<Object> DrawLeftBesideStays() {
        auto left = Drawing("Left", "left");
        Drawing("Stays", "stays");
        display->DrawFrame();
        return left;
    }

private:
    std::set<std::filesystem::path> pageFolders;
};

TEST_F(DrawSceneTest, AnchoredPanelsLandWhereTheScalerPutsThem) {
    struct Case {
        int width, height;
        float match, scale;
    };
    for (Case c : {Case{1920, 1080, 0, 1}, Case{2400, 1080, 1, 1}, Case{2048, 1536, 0, 2048 / 1920.0f}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        auto canvas = MakeCanvas(static_cast<float>(c.width), static_cast<float>(c.height), c.match);
        Panel(canvas, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 1, 1});
        auto corner = Panel(canvas, "Corner", {1, 0}, {1, 0}, {-100, 100}, {200, 200}, {1, 0, 0, 1});
        auto masked = Panel(canvas, "Window", {0, 1}, {0, 1}, {150, -150}, {200, 200}, {0, 1, 0, 1});
        masked->AddComponent<Mask>()->showMaskGraphic = false;
        Panel(masked, "Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000}, {1, 1, 0, 1});
        render::Image image = display->DrawToImage(c.width, c.height);
        float s = c.scale;
        auto near = [](std::array<int, 4> got, std::array<int, 4> want) {
            for (int i = 0; i < 4; ++i)
                if (std::abs(got[i] - want[i]) > 3) return false;
            return true;
        };
        int cx = c.width - static_cast<int>(100 * s), cy = static_cast<int>(100 * s);
        EXPECT_TRUE(near(At(image, cx, cy), {255, 0, 0, 255})) << "the corner panel's centre";
        EXPECT_TRUE(near(At(image, c.width - static_cast<int>(205 * s), cy), {0, 0, 255, 255})) << "just left of it";
        EXPECT_TRUE(
            near(At(image, static_cast<int>(150 * s), c.height - static_cast<int>(150 * s)), {255, 255, 0, 255}))
            << "the masked child shows inside the window";
        EXPECT_TRUE(near(At(image, static_cast<int>(300 * s), c.height - static_cast<int>(150 * s)), {0, 0, 255, 255}))
            << "and is clipped outside it";
        DestroyImmediate(canvas);
    }
}

TEST_F(DrawSceneTest, AMaskFollowsItsGraphicFromFrameToFrame) {
    // A mask's shape is kept from one drawing to the next: it must follow the graphic as its rectangle and colour
    // change.
    auto canvas = MakeCanvas(1920, 1080);
    Panel(canvas, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 1, 1});
    auto window = Panel(canvas, "Window", {0, 1}, {0, 1}, {100, -100}, {100, 100}, {0, 1, 0, 1});
    window->AddComponent<Mask>()->showMaskGraphic = false;
    Panel(window, "Inside", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1000, 1000}, {1, 1, 0, 1});
    auto yellow = [&](const render::Image& image, int x, int y) {
        return At(image, x, y)[1] > 200 && At(image, x, y)[2] < 50;
    };
    render::Image before = display->DrawToImage(1920, 1080);
    EXPECT_TRUE(yellow(before, 100, 980));
    EXPECT_FALSE(yellow(before, 180, 980)) << "outside the window as it first was";
    auto rect = window->GetComponent<RectTransform>();
    rect->sizeDelta = {200, 100};
    render::Image wider = display->DrawToImage(1920, 1080);
    EXPECT_TRUE(yellow(wider, 180, 980)) << "inside the window grown wider";
    EXPECT_FALSE(yellow(wider, 220, 980));
    rect->sizeDelta = {60, 60};
    window->GetComponent<Image>()->color = {0, 1, 0, 0.5f};
    render::Image smaller = display->DrawToImage(1920, 1080);
    EXPECT_TRUE(yellow(smaller, 100, 980));
    EXPECT_FALSE(yellow(smaller, 140, 980)) << "outside the window shrunk again";
    DestroyImmediate(canvas);
}

TEST_F(DrawSceneTest, WorldSpritesAndCanvasesShareOneOrder) {
    if (!display->FindSprite("panel")) GTEST_SKIP() << "the content build has not run";
    auto cameraObject = Root("Camera");
    cameraObject->AddComponent<Camera>()->backgroundColor = {0, 0, 0, 1};
    auto canvas = MakeCanvas(640, 360);
    Panel(canvas, "Veil", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 1, 1});
    auto sprite = Root("Sprite")->AddComponent<SpriteRenderer>();
    sprite->sprite = "panel";
    sprite->color = {1, 0, 0, 1};
    sprite->transform().localScale = {5, 5, 1};
    EXPECT_EQ(At(display->DrawToImage(640, 360), 320, 180)[0], 0) << "the UI layer covers the Default layer";
    sprite->sortingLayerName = "Tutorial";
    EXPECT_GT(At(display->DrawToImage(640, 360), 320, 180)[0], 100);
}

/// A label across the top of `parent`, `top` below its upper edge, `margin` narrower than it.
Ref<Label> TopText(const Ref<Object>& parent, const char* name, float top, float height, float margin,
                   const char* markup) {
    auto o = Object::Create(name, parent);
    auto rect = o->AddComponent<RectTransform>();
    rect->anchorMin = {0, 1};
    rect->anchorMax = {1, 1};
    rect->pivot = {0.5f, 1};
    rect->anchoredPosition = {0, top};
    rect->sizeDelta = {-margin, height};
    auto label = o->AddComponent<Label>();
    label->SetText(markup);
    return label;
}

/// A panel of the kit's sprites and text, large enough to judge by eye.
void BuildShowcase(Ref<Object> canvas) {
    auto back = UiTest::Panel(canvas, "Back", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    back->GetComponent<Image>()->sprite = "bg_sky_gradient";
    auto panel = UiTest::Panel(canvas, "Panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {-380, 0}, {900, 860});
    auto image = panel->GetComponent<Image>();
    image->sprite = "panel";
    image->type = ImageType::Sliced;

    auto title = TopText(panel, "Title", -40, 70, 80, "Kitchen <#F7705A>Kit</color> · Кухня · 厨房");
    title->fontSize = 52;
    title->alignment = Alignment::MiddleCenter;
    TopText(panel, "Body", -130, 150, 100,
            "Tap the <b>grill</b> to cook, <u>serve</u> while it is hot. <size=80%>Добро пожаловать!</size> "
            "いらっしゃいませ。<link=\"help\"><#25B0AB>Help</color></link>");

    auto button = UiTest::Panel(panel, "Play", {0.5f, 0}, {0.5f, 0}, {-190, 120}, {320, 120});
    button->GetComponent<Image>()->sprite = "button_primary";
    button->GetComponent<Image>()->type = ImageType::Sliced;
    auto playText = Object::Create("Text", button);
    playText->AddComponent<RectTransform>()->Stretch();
    auto playLabel = playText->AddComponent<Label>();
    playLabel->SetText("Play");
    playLabel->fontSize = 40;
    playLabel->color = Color::White();
    playLabel->outline = true;
    playLabel->alignment = Alignment::MiddleCenter;

    auto locked = UiTest::Panel(panel, "Locked", {0.5f, 0}, {0.5f, 0}, {190, 120}, {320, 120});
    locked->GetComponent<Image>()->sprite = "button_secondary";
    locked->GetComponent<Image>()->type = ImageType::Sliced;
    locked->GetComponent<Image>()->grey = true;

    auto bar = UiTest::Panel(panel, "Bar", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {700, 56});
    bar->GetComponent<Image>()->sprite = "bar_back";
    bar->GetComponent<Image>()->type = ImageType::Sliced;
    auto fill = UiTest::Panel(bar, "Fill", {0, 0}, {1, 1}, {0, 0}, {-12, -12});
    auto fillImage = fill->GetComponent<Image>();
    fillImage->sprite = "bar_fill";
    fillImage->type = ImageType::Filled;
    fillImage->fillMethod = FillMethod::Horizontal;
    fillImage->fillAmount = 0.65f;

    auto clock = UiTest::Panel(panel, "Clock", {0.5f, 0.5f}, {0.5f, 0.5f}, {-250, -130}, {140, 140});
    clock->GetComponent<Image>()->sprite = "icon_clock";
    clock->GetComponent<Image>()->type = ImageType::Filled;
    clock->GetComponent<Image>()->fillAmount = 0.7f;
    auto coin = UiTest::Panel(panel, "Coin", {0.5f, 0.5f}, {0.5f, 0.5f}, {-60, -130}, {140, 140});
    coin->GetComponent<Image>()->sprite = "icon_coin";
    coin->GetComponent<Image>()->preserveAspect = true;
    auto round = UiTest::Panel(panel, "RoundMask", {0.5f, 0.5f}, {0.5f, 0.5f}, {160, -130}, {140, 140});
    round->GetComponent<Image>()->sprite = "round_button";
    round->AddComponent<Mask>()->showMaskGraphic = true;
    auto pattern = UiTest::Panel(round, "Pattern", {0.5f, 0.5f}, {0.5f, 0.5f}, {30, 30}, {240, 240});
    pattern->GetComponent<Image>()->sprite = "bg_pattern";
    pattern->GetComponent<Image>()->type = ImageType::Tiled;
    pattern->transform().localRotation = 20;

    // A tutorial spotlight: a dim layer everywhere but inside a rotated hole, itself clipped to a strip.
    auto strip = UiTest::Panel(panel, "Strip", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {700, 120});
    strip->AddComponent<Mask>()->showMaskGraphic = false;
    auto hole = UiTest::Panel(strip, "Hole", {0.5f, 0.5f}, {0.5f, 0.5f}, {120, 0}, {90, 90});
    hole->transform().localRotation = 30;
    auto spot = hole->AddComponent<Mask>();
    spot->inverted = true;
    spot->showMaskGraphic = false;
    UiTest::Panel(hole, "Dim", {0.5f, 0.5f}, {0.5f, 0.5f}, {-120, 0}, {2000, 2000}, {0.29f, 0.15f, 0.22f, 0.6f})
        ->transform()
        .localRotation = -30;

    // A scroll list of rows laid out by a vertical group and sized by a fitter.
    auto view = UiTest::Panel(canvas, "List", {0.5f, 0.5f}, {0.5f, 0.5f}, {520, 0}, {620, 860});
    view->GetComponent<Image>()->sprite = "panel_sand";
    view->GetComponent<Image>()->type = ImageType::Sliced;
    view->AddComponent<Mask>();
    auto content = Object::Create("Content", view);
    auto contentRect = content->AddComponent<RectTransform>();
    contentRect->anchorMin = {0, 1};
    contentRect->anchorMax = {1, 1};
    contentRect->pivot = {0.5f, 1};
    contentRect->sizeDelta = {0, 0};
    auto group = content->AddComponent<VerticalLayoutGroup>();
    group->padding = {24, 24, 24, 24};
    group->spacing = 12;
    group->childControlWidth = group->childControlHeight = true;
    group->childForceExpandHeight = false;
    content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    auto scroll = view->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->horizontal = false;
    const char* names[] = {"Pancakes", "Борщ", "おにぎり", "Lemonade", "Tiramisu", "Пельмени", "ラーメン", "Waffles"};
    for (const char* name : names) {
        auto row = UiTest::Panel(content, "Row", {0, 1}, {0, 1}, {0, 0}, {0, 0});
        row->GetComponent<Image>()->sprite = "list_row";
        row->GetComponent<Image>()->type = ImageType::Sliced;
        row->AddComponent<LayoutElement>()->preferredHeight = 110;
        auto text = Object::Create("Text", row);
        auto textRect = text->AddComponent<RectTransform>();
        textRect->Stretch();
        textRect->sizeDelta = {-60, 0};
        auto label = text->AddComponent<Label>();
        label->SetText(name);
        label->fontSize = 36;
        label->alignment = Alignment::MiddleLeft;
    }
}

TEST_F(DrawSceneTest, AnImageDrawsTheSpriteItsNameFindsNowAfterTheSpritesChange) {
    auto solid = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16; ++i)
            rgba.insert(rgba.end(), {r, g, b, 255});
        auto texture = std::make_shared<render::Texture>(4, 4, false);
        texture->Update(0, 0, 4, 4, rgba);
        return texture;
    };
    auto& sprites = display->Sprites();
    sprites.Add(render::Sprite::WholeTexture(solid(255, 0, 0), "kept-red"));
    sprites.Add(render::Sprite::WholeTexture(solid(0, 0, 255), "kept-blue"));
    auto canvas = MakeCanvas(640, 360);
    auto image = Panel(canvas, "Picture", {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetComponent<Image>();
    image->SetSprite("kept-red");
    auto centre = [&] { return At(display->DrawToImage(640, 360), 320, 180); };
    using Pixel = std::array<int, 4>;
    EXPECT_EQ(centre(), (Pixel{255, 0, 0, 255}));
    image->SetSprite("kept-blue");
    EXPECT_EQ(centre(), (Pixel{0, 0, 255, 255})) << "another name";
    sprites.Replace(render::Sprite::WholeTexture(solid(0, 255, 0), "kept-blue"));
    EXPECT_EQ(centre(), (Pixel{0, 255, 0, 255})) << "the sprite of that name replaced";
    sprites.Remove("kept-blue");
    sprites.Add(render::Sprite::WholeTexture(solid(255, 255, 0), "kept-blue"));
    EXPECT_EQ(centre(), (Pixel{255, 255, 0, 255})) << "the sprite removed and another added under its name";
    DestroyImmediate(canvas);
}

TEST_F(DrawSceneTest, WhatAnOpaqueCoverOfTheWholeScreenHidesIsNotDrawn) {
    auto solid = [](std::uint8_t alpha) {
        std::vector<std::uint8_t> rgba;
        for (int i = 0; i < 16; ++i)
            rgba.insert(rgba.end(), {0, 0, 255, i == 5 ? alpha : std::uint8_t(255)});
        auto texture = std::make_shared<render::Texture>(4, 4, false);
        texture->Update(0, 0, 4, 4, rgba);
        return texture;
    };
    auto opaque = render::Sprite::WholeTexture(solid(255), "cover-opaque");
    opaque.opaque = true;
    display->Sprites().Add(opaque);
    display->Sprites().Add(render::Sprite::WholeTexture(solid(254), "cover-clear-texel"));
    struct Case {
        const char* what;
        std::function<void(Object& cover, Image& image, CanvasGroup& group)> change;
        bool hides;
    };
    const Case cases[] = {
        {"a plain rectangle", [](Object&, Image&, CanvasGroup&) {}, true},
        {"an opaque sprite", [](Object&, Image& i, CanvasGroup&) { i.SetSprite("cover-opaque"); }, true},
        {"a sprite with one clear texel", [](Object&, Image& i, CanvasGroup&) { i.SetSprite("cover-clear-texel"); },
         false},
        {"its colour not quite opaque", [](Object&, Image& i, CanvasGroup&) { i.color.a = 0.99f; }, false},
        {"its group fading", [](Object&, Image&, CanvasGroup& g) { g.alpha = 0.5f; }, false},
        {"a pixel short of each side",
         [](Object& o, Image&, CanvasGroup&) { o.GetComponent<RectTransform>()->sizeDelta = {-6, 0}; }, false},
        {"filled halfway",
         [](Object&, Image& i, CanvasGroup&) {
             i.type = ImageType::Filled;
             i.fillAmount = 0.5f;
         },
         false},
        {"wiped", [](Object&, Image& i, CanvasGroup&) { i.wiped = true; }, false},
        {"inside a mask",
         [](Object& o, Image&, CanvasGroup&) {
             auto shape = Panel(o.Parent(), "Shape", {0, 0}, {1, 1}, {0, 0}, {0, 0});
             shape->AddComponent<Mask>()->showMaskGraphic = false;
             o.SetParent(shape, false);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto below = MakeCanvas(640, 360);
        Panel(below, "Kitchen", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {1, 0, 0, 1});
        Panel(below, "Counter", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 1, 0, 1});
        auto above = MakeCanvas(640, 360);
        above->GetComponent<Canvas>()->sortingOrder = 90;
        auto group = above->AddComponent<CanvasGroup>();
        auto cover = Panel(above, "Street", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 1, 1});
        Panel(above, "Tip", {0.4f, 0.4f}, {0.6f, 0.6f}, {0, 0}, {0, 0}, {1, 1, 0, 1});
        c.change(*cover, *cover->GetComponent<Image>(), *group);
        render::Image image = display->DrawToImage(640, 360);
        int drawn = display->Renderer().Stats().items;
        if (c.hides) {
            EXPECT_EQ(drawn, 2) << "the cover and what lies above it";
            EXPECT_EQ(At(image, 100, 100), (std::array<int, 4>{0, 0, 255, 255}));
            EXPECT_EQ(At(image, 320, 180), (std::array<int, 4>{255, 255, 0, 255}));
        } else {
            EXPECT_GE(drawn, 4) << "the panels beneath are drawn too";
        }
        DestroyImmediate(below);
        DestroyImmediate(above);
    }
}

TEST_F(DrawSceneTest, ShowcaseAtTheThreeScreens) {
    if (!display->FindSprite("panel") || display->Fonts().Count() == 0) GTEST_SKIP() << "the content build has not run";
    auto shots = std::filesystem::path(PANTROVA_SOURCE_DIR) / "build" / "shots";
    std::filesystem::create_directories(shots);
    for (auto [w, h] : {std::pair{1920, 1080}, {2400, 1080}, {2048, 1536}}) {
        // Screens narrower than the reference match its width, wider ones its height.
        bool narrow = w * 1080 < h * 1920;
        auto canvas = MakeCanvas(static_cast<float>(w), static_cast<float>(h), narrow ? 0.0f : 1.0f);
        BuildShowcase(canvas);
        Frames();
        auto image = display->DrawToImage(w, h);
        image.Save((shots / ("ui-kit-" + std::to_string(w) + "x" + std::to_string(h) + ".png")).string());
        // The sliced panel's cream centre shows at the panel's middle, between the progress bar and the icons
        // (where no text reaches, however the paragraph above wraps).
        float s = narrow ? static_cast<float>(w) / 1920 : static_cast<float>(h) / 1080;
        auto p = At(image, static_cast<int>(static_cast<float>(w) / 2 - 380 * s), h / 2 - static_cast<int>(34 * s));
        EXPECT_GT(p[0], 200);
        EXPECT_GT(p[1], 200);
        DestroyImmediate(canvas);
    }
}

/// After a scene switch only the pages that active, enabled objects name, or that the last frame drew, stay.
TEST_F(DrawSceneTest, PagesNoShownObjectNamesGoWhenAskedAndTheRestStay) {
    OpenWhitePages("pantrova-pages-", {"shown", "hidden", "off", "drawn", "ahead"});
    auto& sprites = display->Sprites();
    Drawing("Shown", "shown");
    auto hidden = Drawing("Hidden", "hidden", false);
    auto off = Root("Off")->AddComponent<SpriteRenderer>();
    off->sprite = "off";
    off->SetEnabled(false);
    // A screen about to be shown: its object is not active yet.
    auto ahead = Drawing("Ahead", "ahead", false);
    display->PrefetchPagesOf(*ahead);
    // Drawn by the last frame without any object naming it, as a skeleton's parts are.
    auto& renderer = display->Renderer();
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.DrawSprite(sprites.Find("drawn"), {}, {}, {});
    renderer.EndFrame();
    for (const char* name : {"shown", "hidden", "off"})
        sprites.Prefetch(name);

    display->ReleasePagesNotShown();
    EXPECT_TRUE(Page("shown")->Prefetching()) << "named by an active, enabled object";
    EXPECT_TRUE(Page("ahead")->Prefetching() || Page("ahead")->Loaded()) << "read ahead for a screen about to show";
    EXPECT_TRUE(Page("drawn")->Loaded()) << "drawn in the last frame";
    for (const char* name : {"hidden", "off"}) {
        EXPECT_FALSE(Page(name)->Prefetching() || Page(name)->Loaded()) << name << " is let go";
    }

    // A frame later the page drawn before is idle and goes too; one released is read again when drawn.
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.EndFrame();
    display->ReleasePagesNotShown();
    EXPECT_FALSE(Page("drawn")->Loaded());
    renderer.BeginFrame({0, 0, 0, 1});
    renderer.DrawSprite(sprites.Find("hidden"), {}, {}, {});
    renderer.EndFrame();
    EXPECT_TRUE(Page("hidden")->Loaded());
    DestroyImmediate(hidden);
    DestroyImmediate(ahead);
}

/// The frame that uploads a page read ahead first gives back the pages of the screen left behind, which it does not
/// draw and nothing names, so that they and the page's pixels, held twice while it goes up, do not stack; a frame
/// that uploads no such page keeps them until the sweep.
TEST_F(DrawSceneTest, APageReadAheadGoesUpOnlyOnceThePagesLeftBehindAreGone) {
    OpenWhitePages("pantrova-left-", {"left", "stays", "ahead"});
    auto left = DrawLeftBesideStays();
    ASSERT_TRUE(Page("left")->Loaded());
    left->SetActive(false);
    display->DrawFrame();
    EXPECT_TRUE(Page("left")->Loaded()) << "no page went up: the idle page waits for the sweep";

    auto ahead = Drawing("Ahead", "ahead", false);
    display->PrefetchPagesOf(*ahead);
    ASSERT_TRUE(Page("ahead")->Prefetching());
    ahead->SetActive(true);
    display->DrawFrame();
    EXPECT_TRUE(Page("ahead")->Loaded());
    EXPECT_TRUE(Page("stays")->Loaded()) << "drawn in that frame";
    EXPECT_FALSE(Page("left")->Loaded() || Page("left")->Prefetching()) << "left behind, and given back";
    left->SetActive(true);
    display->DrawFrame();
    EXPECT_TRUE(Page("left")->Loaded()) << "read again when drawn again";
    DestroyImmediate(left);
    DestroyImmediate(ahead);
}

/// The pages read ahead for a screen about to be shown are kept for it only until it has been shown: once it is left
/// (the hub passed on the way to a level before a frame drew it) nothing names them, and they are neither kept decoded
/// nor uploaded for it.
TEST_F(DrawSceneTest, APageReadAheadForAScreenShownAndLeftIsNotKeptForIt) {
    OpenWhitePages("pantrova-passed-", {"passed", "next"});
    auto passed = Drawing("Passed", "passed", false);
    auto next = Drawing("Next", "next", false);
    display->PrefetchPagesOf(*passed);
    display->PrefetchPagesOf(*next);
    display->ReleasePagesNotShown();
    ASSERT_TRUE(Page("passed")->Prefetching()) << "kept while its screen is about to be shown";
    // Shown, then left for the next screen, without a frame drawn between.
    passed->SetActive(true);
    display->ReleasePagesNotShown();
    EXPECT_TRUE(Page("passed")->Prefetching()) << "named by the screen shown";
    passed->SetActive(false);
    display->ReleasePagesNotShown();
    EXPECT_FALSE(Page("passed")->Prefetching() || Page("passed")->Loaded()) << "its screen was shown and left";
    EXPECT_TRUE(Page("next")->Prefetching()) << "its screen is still to come";
    display->DrawFrame();
    display->DrawFrame();
    EXPECT_FALSE(Page("passed")->Loaded()) << "not uploaded for a screen gone";
    EXPECT_TRUE(Page("next")->Prefetching() || Page("next")->Loaded());
    DestroyImmediate(passed);
    DestroyImmediate(next);
}

/// The pages read for a screen whose scene is not built yet go up in a frame drawn meanwhile and stay there, whatever
/// the frames until then give back, until a screen about to be shown asks for its own pages; then they are pages as
/// any other.
TEST_F(DrawSceneTest, PagesReadBeforeTheirScreenIsBuiltStayUpUntilAScreenAsksForItsPages) {
    OpenWhitePages("pantrova-unbuilt-", {"early", "shown", "next"});
    display->PrefetchPagesAhead({"early", "not_a_sprite"});
    ASSERT_TRUE(Page("early")->Prefetching());
    Drawing("Shown", "shown");
    for (int i = 0; i < 500 && !Page("early")->Loaded(); ++i) {
        display->DrawFrame();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_TRUE(Page("early")->Loaded()) << "uploaded by a frame drawn while its screen is still to come";
    // The frames before the screen go on, and the loading screens' switch ends.
    for (int i = 0; i < 4; ++i)
        display->DrawFrame();
    display->ReleasePagesNotShown();
    EXPECT_TRUE(Page("early")->Loaded()) << "kept for its screen";
    // The screen built asks for the pages it names; what it does not name is judged as any page again.
    auto next = Drawing("Next", "next", false);
    display->PrefetchPagesOf(*next);
    display->DrawFrame();
    display->ReleasePagesNotShown();
    EXPECT_FALSE(Page("early")->Loaded());
    EXPECT_TRUE(Page("shown")->Loaded());
    DestroyImmediate(next);
}

/// The pages of a screen asked for as the player leaves the one shown are read only once the next screen's first
/// frame has given back what the one left drew, so that their decoded pixels never wait beside those pages; a page
/// that frame draws itself is read by it.
TEST_F(DrawSceneTest, PagesAskedForAfterAScreenChangeAreReadOnceTheScreenLeftHasGone) {
    OpenWhitePages("pantrova-after-", {"left", "stays", "later"});
    auto left = DrawLeftBesideStays();
    ASSERT_TRUE(Page("left")->Loaded());
    auto later = Drawing("Later", "later", false);
    display->PrefetchPagesOf(*later, true);
    EXPECT_FALSE(Page("later")->Prefetching()) << "not read beside the screen still shown";
    display->DrawFrame();
    EXPECT_FALSE(Page("later")->Prefetching()) << "no screen change yet";
    EXPECT_TRUE(Page("left")->Loaded());

    // The screen is left (drawn in the frame before, so the change itself keeps its page) and the next one's first
    // frame draws.
    left->SetActive(false);
    display->ReleasePagesNotShown(3);
    EXPECT_TRUE(Page("left")->Loaded());
    EXPECT_FALSE(Page("later")->Prefetching());
    display->DrawFrame();
    EXPECT_FALSE(Page("left")->Loaded() || Page("left")->Prefetching()) << "given back before the read";
    EXPECT_TRUE(Page("later")->Prefetching() || Page("later")->Loaded()) << "read once the screen left has gone";
    EXPECT_TRUE(Page("stays")->Loaded());

    // Asked for again and shown at once: the frame that draws it reads it.
    display->Sprites().ReleaseAllBut({}, render::Texture::Frame() + 1);
    display->PrefetchPagesOf(*later, true);
    display->ReleasePagesNotShown(3);
    later->SetActive(true);
    display->DrawFrame();
    EXPECT_TRUE(Page("later")->Loaded());
    DestroyImmediate(left);
    DestroyImmediate(later);
}

/// The pages a screen named go as soon as the next one is shown, though the last frame drew them, unless something
/// shown then names them or draws them unnamed (a skeleton's parts); a read under way of one goes on, and a page given
/// back is read again when drawn.
TEST_F(DrawSceneTest, AScreenLeftGivesBackWhatNothingShownNamesThoughItWasDrawn) {
    OpenWhitePages("pantrova-gone-", {"left", "stays", "shared", "reading", "skin"});
    auto rig = Root("Rig")->AddComponent<SkeletonAnimation>();
    rig->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(
        ParseYaml("bones: [{ name: root }]\nslots: [{ name: body, bone: root, sprite: skin }]"), "rig")));
    auto left = DrawLeftBesideStays();
    for (const char* name : {"shared", "reading", "skin"}) {
        Drawing(name, name)->SetParent(left, false);
    }
    display->DrawFrame();
    display->Sprites().Release({Page("reading")});
    display->Sprites().Prefetch("reading");
    auto next = Drawing("Next", "shared", false);
    ASSERT_TRUE(Page("left")->Loaded() && Page("shared")->Loaded() && Page("reading")->Prefetching() &&
                Page("skin")->Loaded());

    auto pages = display->PagesOf(*left);
    left->SetActive(false);
    next->SetActive(true);
    EXPECT_EQ(display->ReleaseLeft(pages), 1);
    EXPECT_FALSE(Page("left")->Loaded()) << "drawn by the last frame, named by nothing shown";
    EXPECT_TRUE(Page("shared")->Loaded()) << "named by the screen shown now";
    EXPECT_TRUE(Page("stays")->Loaded()) << "not the screen's";
    EXPECT_TRUE(Page("skin")->Loaded()) << "drawn by a skeleton shown, which names no sprite";
    EXPECT_TRUE(Page("reading")->Prefetching()) << "its read goes on";
    left->SetActive(true);
    display->DrawFrame();
    EXPECT_TRUE(Page("left")->Loaded()) << "read again when drawn again";
    DestroyImmediate(left);
    DestroyImmediate(next);
    DestroyImmediate(rig->ObjectRef());
}

TEST_F(DrawSceneTest, APartOfTheWorldLeftGivesBackOnlyThePagesNothingElseDraws) {
    auto folder = OpenWhitePages("pantrova-front-", {"front", "shared", "skin"});
    // A page of two sprites, of which the part names one.
    render::Image pixels{32, 16, std::vector<std::uint8_t>(32 * 16 * 4, 255)};
    pixels.Save((folder / "atlases" / "menu.png").string());
    std::ofstream(folder / "atlases" / "menu.json")
        << R"({"texture":"menu.png","scale":1,"sprites":{)"
           R"("decor":{"x":0,"y":0,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16]},)"
           R"("dish":{"x":16,"y":0,"w":16,"h":16,"pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16]}}})";
    display.reset();
    display = std::make_unique<Display>(HeadlessDisplayOptions(folder));
    auto front = Drawing("Front", "front");
    for (const char* name : {"decor", "shared", "skin"}) {
        Drawing(name, name)->SetParent(front, false);
    }
    auto kitchen = Drawing("Kitchen", "shared");
    auto cook = Root("Cook");
    cook->AddComponent<SkeletonAnimation>()->SetData(MakeShared<const SkeletonData>(SkeletonData::FromJson(
        ParseYaml("bones: [{ name: root }]\nslots: [{ name: body, bone: root, sprite: skin }]"), "rig")));
    cook->SetParent(kitchen, false);
    display->DrawFrame();
    ASSERT_TRUE(Page("front")->Loaded() && Page("decor")->Loaded() && Page("shared")->Loaded() &&
                Page("skin")->Loaded());

    EXPECT_EQ(display->ReleaseDrawnOnlyBy({front.TryGet()}), 1);
    EXPECT_FALSE(Page("front")->Loaded()) << "drawn by the last frame, and by nothing but the part";
    EXPECT_TRUE(Page("decor")->Loaded()) << "it holds a sprite the part does not name";
    EXPECT_TRUE(Page("shared")->Loaded()) << "named by another object";
    EXPECT_TRUE(Page("skin")->Loaded()) << "drawn by a skeleton elsewhere, which names no sprite";
    display->DrawFrame();
    EXPECT_TRUE(Page("front")->Loaded()) << "read again when drawn again";
    DestroyImmediate(front);
    DestroyImmediate(kitchen);
}

/// A frame drawn beneath a cover puts up a page read ahead that a hidden drawing on the screen names, so that the
/// frame the cover fades in does not; not one named only off the screen, and none while another page on the GPU is
/// idle beside the cover (the screen it replaces), which would hold both at once.
TEST_F(DrawSceneTest, BeneathACoverAPageTheHiddenScreenDrawsGoesUpOnceNoOtherPageIsIdle) {
    OpenWhitePages("pantrova-beneath-", {"front", "kitchen", "left"});
    Root("Camera")->AddComponent<Camera>();
    auto left = Drawing("Left", "left");
    auto cover = MakeCanvas(64, 64);
    cover->GetComponent<Canvas>()->sortingOrder = 90;
    auto veil = Panel(cover, "Cover", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 1, 1})->GetComponent<Image>();
    cover->SetActive(false);
    display->DrawFrame();
    ASSERT_TRUE(Page("left")->Loaded());

    left->SetActive(false);
    cover->SetActive(true);
    Drawing("Front", "front");
    auto kitchen = Drawing("Kitchen", "kitchen");
    kitchen->transform().localPosition = {1000, 0, 0};
    for (const char* name : {"front", "kitchen"})
        display->Sprites().Prefetch(name);
    while (Page("front")->WaitsForRead() || Page("kitchen")->WaitsForRead())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    display->DrawFrame();
    EXPECT_EQ(display->Renderer().Stats().items, 1) << "only the cover draws";
    EXPECT_FALSE(Page("front")->Loaded()) << "the page left behind is still on the GPU";

    display->ReleasePagesNotShown();
    ASSERT_FALSE(Page("left")->Loaded());
    veil->color = {0, 1, 0, 1};
    display->DrawFrame();
    EXPECT_TRUE(Page("front")->Loaded()) << "put up beneath the cover";
    veil->color = {1, 0, 0, 1};
    display->DrawFrame();
    EXPECT_FALSE(Page("kitchen")->Loaded()) << "off the screen: read when first shown";
    EXPECT_TRUE(Page("kitchen")->Prefetching());
    DestroyImmediate(left);
    DestroyImmediate(cover);
}

/// A page that only a cover keeps from being drawn is not idle: it shows again as soon as the cover fades.
TEST_F(DrawSceneTest, APageHiddenUnderACoverIsNotSweptAway) {
    OpenWhitePages("pantrova-covered-", {"hub"});
    auto below = MakeCanvas(64, 64);
    Panel(below, "Hub", {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0})->GetComponent<Image>()->SetSprite("hub");
    auto above = MakeCanvas(64, 64);
    above->GetComponent<Canvas>()->sortingOrder = 90;
    Panel(above, "Cover", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0, 1, 1});
    above->SetActive(false);
    display->DrawFrame();
    const auto* page = dynamic_cast<const render::FileTexture*>(display->Sprites().Find("hub").texture.get());
    ASSERT_TRUE(page->Loaded());
    above->SetActive(true);
    // Longer than the display lets an undrawn page stay.
    for (int frame = 0; frame < 700; ++frame)
        display->DrawFrame();
    EXPECT_EQ(display->Renderer().Stats().items, 1) << "only the cover draws";
    EXPECT_TRUE(page->Loaded());
    DestroyImmediate(below);
    DestroyImmediate(above);
}

/// An opaque picture of the world that fills the view (the restaurant front on the hub) hides what lies beneath it,
/// as a cover does, but what it hides shows again only as the camera moves: the page beneath is let go by the sweep.
TEST_F(DrawSceneTest, AWorldPictureOverTheWholeViewHidesWhatLiesBeneathAndLetsItsPageGo) {
    struct Case {
        const char* what;
        float scale;
        float alpha;
        bool hides;
    };
    for (const Case& c : {Case{"over the whole view", 1000, 1, true}, Case{"short of its edges", 10, 1, false},
                          Case{"not quite opaque", 1000, 0.99f, false}}) {
        SCOPED_TRACE(c.what);
        auto folder = OpenWhitePages("pantrova-front-", {"front", "back"});
        std::ofstream(folder / "atlases" / "front.json")
            << R"({"texture":"front.png","scale":1,"sprites":{"front":{"x":0,"y":0,"w":16,"h":16,)"
            << R"("pivot":[0.5,0.5],"border":[0,0,0,0],"size":[16,16],"opaque":true}}})";
        display.reset();
        display = std::make_unique<Display>(HeadlessDisplayOptions(folder));
        auto camera = Root("Camera");
        camera->AddComponent<Camera>();
        auto backObject = Root("Back");
        auto back = backObject->AddComponent<SpriteRenderer>();
        back->sprite = "back";
        back->sortingOrder = -32;
        back->transform().localScale = {20, 20, 1};
        auto frontObject = Root("Front");
        auto front = frontObject->AddComponent<SpriteRenderer>();
        front->sprite = "front";
        front->sortingOrder = -30;
        front->color.a = c.alpha;
        frontObject->transform().localScale = {c.scale, c.scale, 1};
        frontObject->SetActive(false);
        display->DrawFrame();
        ASSERT_TRUE(Page("back")->Loaded());
        frontObject->SetActive(true);
        for (int frame = 0; frame < 700; ++frame)
            display->DrawFrame();
        EXPECT_EQ(display->Renderer().Stats().items, c.hides ? 1 : 2);
        EXPECT_EQ(Page("back")->Loaded(), !c.hides);
        if (c.hides) {
            // Nor does a frame put it up ahead beneath the picture, as it does beneath a cover that fades.
            display->Sprites().Prefetch("back");
            while (Page("back")->WaitsForRead())
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            // A frame drawn anew, not the one presented again.
            display->Present();
            auto mark = Root("Mark")->AddComponent<SpriteRenderer>();
            mark->sprite = "front";
            display->DrawFrame();
            ASSERT_FALSE(display->Window().PictureHeld());
            DestroyImmediate(mark->ObjectRef());
            EXPECT_FALSE(Page("back")->Loaded()) << "put up beneath a picture of the world";
        }
        DestroyImmediate(camera);
        DestroyImmediate(backObject);
        DestroyImmediate(frontObject);
        display.reset();
    }
}

/// A data folder whose one atlas page holds a red sprite `tip`, 16 px square.
std::filesystem::path TipsAtlas(const std::string& name) {
    auto folder = std::filesystem::temp_directory_path() / (name + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "atlases");
    std::vector<std::uint8_t> red;
    for (int i = 0; i < 16 * 16; ++i)
        red.insert(red.end(), {255, 0, 0, 255});
    render::Image{16, 16, red}.Save((folder / "atlases" / "tips.png").string());
    std::ofstream(folder / "atlases" / "tips.json")
        << R"({"texture":"tips.png","scale":1,"sprites":{"tip":{"x":0,"y":0,"w":16,"h":16,"size":[16,16]}}})";
    return folder;
}

/// A panel faded out does not hold the frame up for its page, and the frame the panel fades in with shows it whole.
TEST_F(DrawSceneTest, APageOnlyAFadedOutPanelDrawsIsReadOnlyAsThePanelShows) {
    display.reset();
    auto folder = TipsAtlas("pantrova-unseen-");
    display = std::make_unique<Display>(HeadlessDisplayOptions(folder));
    const auto* page = dynamic_cast<const render::FileTexture*>(display->Sprites().Find("tip").texture.get());
    auto canvas = MakeCanvas(64, 64);
    auto group = canvas->AddComponent<CanvasGroup>();
    group->alpha = 0;
    Panel(canvas, "Tip", {0, 0}, {1, 1}, {0, 0}, {0, 0})->GetComponent<Image>()->SetSprite("tip");
    display->DrawFrame();
    EXPECT_FALSE(page->Loaded()) << "not shown yet";
    group->alpha = 1;
    EXPECT_EQ(At(display->DrawToImage(64, 64), 32, 32), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_TRUE(page->Loaded());
    DestroyImmediate(canvas);
    display.reset();
    std::filesystem::remove_all(folder);
}

/// A page whose drawings change no pixel (off the surface, faded out, outside their mask) is not uploaded for them,
/// and one on the GPU that only such drawings use is let go by the sweep of idle pages; the frame that shows the
/// panel again reads it and shows it whole.
TEST_F(DrawSceneTest, APageDrawnWhereNothingShowsIsNeitherUploadedNorKept) {
    display.reset();
    auto folder = TipsAtlas("pantrova-culled-");
    // The tip fills a masked window over the left half of the canvas; each case hides it one way.
    struct Case {
        const char* what;
        float moved; ///< How many of the window's widths the tip is moved right to hide it.
        float alpha; ///< The canvas's alpha while it is hidden.
    };
    for (const Case& c : {Case{"off the surface", 10, 1}, Case{"outside its mask", 1, 1}, Case{"faded out", 0, 0}}) {
        SCOPED_TRACE(c.what);
        display = std::make_unique<Display>(HeadlessDisplayOptions(folder));
        const auto* page = dynamic_cast<const render::FileTexture*>(display->Sprites().Find("tip").texture.get());
        auto canvas = MakeCanvas(64, 64);
        auto group = canvas->AddComponent<CanvasGroup>();
        auto window = Panel(canvas, "Window", {0, 0}, {0.5f, 1}, {0, 0}, {0, 0});
        window->AddComponent<Mask>()->showMaskGraphic = false;
        auto tip = Panel(window, "Tip", {0, 0}, {1, 1}, {0, 0}, {0, 0});
        tip->GetComponent<Image>()->SetSprite("tip");
        auto hide = [&](bool hidden) {
            auto rect = tip->GetComponent<RectTransform>();
            float moved = hidden ? c.moved : 0.0f;
            rect->anchorMin = {moved, 0};
            rect->anchorMax = {moved + 1, 1};
            group->alpha = hidden ? c.alpha : 1;
        };
        hide(true);
        display->DrawFrame();
        EXPECT_FALSE(page->Loaded()) << "nothing of it shows";
        hide(false);
        display->DrawFrame();
        ASSERT_TRUE(page->Loaded());
        hide(true);
        // Longer than the display lets an undrawn page stay.
        for (int frame = 0; frame < 700; ++frame)
            display->DrawFrame();
        EXPECT_FALSE(page->Loaded()) << "let go by the sweep";
        hide(false);
        EXPECT_EQ(At(display->DrawToImage(64, 64), 16, 32), (std::array<int, 4>{255, 0, 0, 255}));
        EXPECT_TRUE(page->Loaded());
        DestroyImmediate(canvas);
        display.reset();
    }
    std::filesystem::remove_all(folder);
}

} // namespace
