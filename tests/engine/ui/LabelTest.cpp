/*
 * Lays labels out, taps them and draws them to images, then compares the results with known
 * positions, with a label built afresh, or with the number of glyphs rasterised so far. An image
 * comparison takes in the whole canvas, so a test destroys its first canvas before drawing the
 * label it compares against. The glyph tests keep one order: hide the label, prime it, empty the
 * queue, note the count, then show and draw; any glyph that priming missed raises the count.
 */
#include "engine/ui/Label.h"
#include "engine/draw/Camera.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/DisplayFixture.h"
#include "engine/ui/LayoutGroup.h"

#include <chrono>
#include <functional>

namespace {

class LabelTest : public DisplayTest {
protected:
    // The rectangle keeps its default anchors, which centre it on the parent: 800 by 100 on a 1920
    // by 1080 canvas puts its lower-left corner at (560, 490). The size of 40 is set last, and
    // tests that want another size or auto-size set it on the label returned.
    Ref<Label> MakeLabel(const Ref<Object>& parent, Vec2 size, std::string markup) {
        auto o = Object::Create("Label", parent);
        auto rt = o->AddComponent<RectTransform>();
        rt->sizeDelta = size;
        auto label = o->AddComponent<Label>();
        label->SetText(std::move(markup));
        label->fontSize = 40;
        return label;
    }
    /// What an outlined label of this text draws alone on a new canvas, first drawn at this scale.
    render::Image DrawnAlone(Vec2 size, std::string markup, float scale) {
        // This canvas is left standing, so callers destroy their own first, or both labels would
        // be in the image. The scale is set before the first drawing, so no earlier size plays a
        // part.
        auto canvas = MakeCanvas(640, 360);
        auto label = MakeLabel(canvas, size, std::move(markup));
        label->outline = true;
        label->transform().localScale = {scale, scale, 1};
        return display->DrawToImage(640, 360);
    }
    /// An outlined label built hidden on a canvas already placed on the screen, as a popup built ahead is.
    Ref<Label> HiddenOutlined(const Ref<Object>& canvas, Vec2 size, std::string markup) {
        auto label = MakeLabel(canvas, size, std::move(markup));
        label->outline = true;
        // Hidden before the drawing below, which therefore rasterises nothing for this label and
        // leaves all of that to the priming under test.
        label->object().SetActive(false);
        display->DrawToImage(640, 360);
        return label;
    }
    /// Rasterises every glyph queued ahead; answers how many the cache has rasterised in all.
    long RasteriseQueued() {
        text::GlyphCache& glyphs = display->Glyphs();
        // One call may leave glyphs waiting, so it is repeated until it reports that none were
        // done. The total is read only then, as the mark later drawings are held against.
        while (glyphs.RasteriseAhead(4, std::chrono::seconds(10)) > 0) {
        }
        return glyphs.Rasterised();
    }
};

TEST_F(LabelTest, TapOnALinkRaisesItsIdAndPlainTextLeavesTapsToTheButton) {
    auto canvas = MakeCanvas(1920, 1080);
    auto label = MakeLabel(canvas, {800, 100}, "Read the <link=\"rules\">rules</link> first");
    label->alignment = Alignment::MiddleLeft;
    std::vector<std::string> links;
    label->linkClicked.Add([&](const std::string& id) { links.push_back(id); });
    Frames();
    // The layout exists only after the frames above; at(0) throws if the markup gave no link.
    const auto& box = label->Layout()->links.at(0).box;
    // Label-local coordinates run from the rectangle's lower-left corner, which is at (560, 490).
    Vec2 onLink{560 + box.x + box.width / 2, 490 + box.y + box.height / 2};
    // 40 in from the label's left edge and at half its height (540 - 490 = 50 of 100), this lands
    // on the plain words before the link.
    Tap({600, 540});
    EXPECT_TRUE(links.empty());
    Tap(onLink);
    EXPECT_EQ(links, std::vector<std::string>{"rules"});
    EXPECT_TRUE(label->AcceptsPointer());
    label->SetText("No links");
    // No frame runs after SetText, so the answer must follow the new text at once.
    EXPECT_FALSE(label->AcceptsPointer());
}

TEST_F(LabelTest, ALabelDrawnBeforeAChangeDrawsAsANewLabelWithThatChange) {
    struct Case {
        const char* what;
        std::function<void(Label&)> change;
    };
    const Case cases[] = {
        {"text", [](Label& l) { l.SetText("Other <u>words</u>"); }},
        {"colour", [](Label& l) { l.color = {0, 1, 0, 1}; }},
        {"typed reveal", [](Label& l) { l.visibleCharacters = 3; }},
        {"no outline", [](Label& l) { l.outline = false; }},
        {"outline colour", [](Label& l) { l.outlineColor = {1, 0, 0, 1}; }},
        {"size", [](Label& l) { l.fontSize = 60; }},
        {"alignment", [](Label& l) { l.alignment = Alignment::LowerRight; }},
        {"grey", [](Label& l) { l.grey = true; }},
        {"rectangle", [](Label& l) { l.rectTransform().sizeDelta = {200, 300}; }},
        {"scale", [](Label& l) { l.transform().localScale = {1.5f, 1.5f, 1}; }},
        {"place", [](Label& l) { l.rectTransform().SetAnchoredPosition({40, -30}); }},
    };
    // The starting look differs from what the cases set: white text against green, a blue outline
    // against red, centred against lower right, size 40 against 60. A case added below must differ
    // from it visibly too.
    auto make = [&](const Ref<Object>& canvas) {
        auto label = MakeLabel(canvas, {500, 160}, "Fresh <color=#2050ff>bread</color> and jam");
        label->color = {1, 1, 1, 1};
        label->outline = true;
        label->outlineColor = {0, 0, 1, 1};
        label->alignment = Alignment::MiddleCenter;
        return label;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto canvas = MakeCanvas(640, 360);
        auto label = make(canvas);
        render::Image before = display->DrawToImage(640, 360);
        // This label has already been drawn, so anything kept from that drawing must give way to
        // the change. The fresh label further down gets the same change before its first drawing
        // and has nothing kept.
        c.change(*label);
        render::Image changed = display->DrawToImage(640, 360);
        DestroyImmediate(canvas);
        auto again = MakeCanvas(640, 360);
        auto fresh = make(again);
        c.change(*fresh);
        render::Image expected = display->DrawToImage(640, 360);
        DestroyImmediate(again);
        // Without this, a change that shows nowhere would pass, because all three images would be
        // equal.
        EXPECT_FALSE(before.pixels == expected.pixels) << "the change shows";
        EXPECT_TRUE(changed.pixels == expected.pixels);
    }
}

TEST_F(LabelTest, AutoSizeShrinksToFitAndTheFitterTakesThePreferredSize) {
    auto canvas = MakeCanvas(1920, 1080);
    auto tight = MakeLabel(canvas, {200, 50}, "A rather long sentence for a small box");
    tight->autoSize = true;
    tight->fontSizeMin = 10;
    tight->fontSizeMax = 40;
    Frames();
    // The sentence's 38 characters cannot fit 200 by 50 at size 40, so a size below the maximum
    // shows that shrinking took place.
    EXPECT_LT(tight->RenderedFontSize(), 40);
    EXPECT_TRUE(tight->Layout()->fits);

    // Starting at 10 by 10, the rectangle can pass 60 by 30 only if the fitter resizes it.
    auto fitted = MakeLabel(canvas, {10, 10}, "Fit me");
    auto fitter = fitted->object().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = FitMode::PreferredSize;
    Frames();
    Vec2 size = fitted->rectTransform().Size();
    EXPECT_GT(size.x, 60);
    EXPECT_GT(size.y, 30);
    float before = size.x;
    fitted->SetText("Fit me, and then some more");
    Frames();
    EXPECT_GT(fitted->rectTransform().Size().x, before + 100) << "new text rebuilds the fitter";
    // Spaces and the comma count as characters: "Fit me," is 7 and " and then some more" adds 19.
    EXPECT_EQ(fitted->CharacterCount(), 26);
}

TEST_F(LabelTest, AWrappedLabelInAFitterTakesTheHeightOfEachTextAndWidthItIsGiven) {
    // Its width unwrapped, its height at a width and its drawing in its rectangle are laid out and kept each apart:
    // going back to an earlier text or width must answer that one's sizes, never the last layout's.
    auto canvas = MakeCanvas(1920, 1080);
    auto label = MakeLabel(canvas, {300, 10}, "Short");
    label->wrap = true;
    auto fitter = label->object().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    // Axis 0 is the width. The fitter works on the height alone, so the width given here stays and
    // the height returned is the one fitted to this text at that width.
    auto heightOf = [&](const char* text, float width) {
        label->SetText(text);
        label->rectTransform().SetSizeWithCurrentAnchors(0, width);
        Frames();
        return label->rectTransform().Size().y;
    };
    const char* longText = "A sentence long enough to wrap over several lines at this width";
    float shortHeight = heightOf("Short", 300);
    float longHeight = heightOf(longText, 300);
    EXPECT_GT(longHeight, shortHeight * 2);
    // Exact equality is meant: the same text at the same width must give the same height, whatever
    // was laid out in between.
    EXPECT_EQ(heightOf("Short", 300), shortHeight);
    float wideHeight = heightOf(longText, 900);
    EXPECT_LT(wideHeight, longHeight);
    EXPECT_EQ(heightOf(longText, 300), longHeight);
    EXPECT_GT(label->Layout()->extent.y, shortHeight * 2) << "drawn as laid out in its rectangle";
}

TEST_F(LabelTest, CameraCanvasTakesTapsThroughItsCamera) {
    auto cameraObject = Root("Camera");
    auto camera = cameraObject->AddComponent<Camera>();
    // With the camera away from the origin, world and screen positions differ, so the hits below
    // come out right only if the camera's place is taken into account.
    cameraObject->transform().localPosition = {50, 20, 0};
    auto canvas = MakeCanvas(1920, 1080, 0, RenderMode::ScreenSpaceCamera);
    canvas->GetComponent<Canvas>()->worldCamera = camera;
    // Centred on (100, 100) and 100 wide, the panel spans 50 to 150 each way: the first hit test
    // meets its middle and (300, 300) misses it.
    auto corner = Panel(canvas, "Corner", {0, 0}, {0, 0}, {100, 100}, {100, 100});
    EXPECT_EQ(EventSystem::HitTest({100, 100}).hit, corner);
    EXPECT_FALSE(EventSystem::HitTest({300, 300}).hit);
    auto report = EventSystem::Check(corner);
    EXPECT_EQ(report.state, Visibility::Visible);
    EXPECT_NEAR(report.screenCenter.x, 100, 0.01f);
    // The panel now spans x -550 to -450, wholly left of the screen. It is put back before the
    // next check, so that only the zero height is left to report.
    corner->GetComponent<RectTransform>()->SetAnchoredPosition({-500, 100});
    EXPECT_EQ(EventSystem::Check(corner).state, Visibility::OffScreen);
    corner->GetComponent<RectTransform>()->SetAnchoredPosition({100, 100});
    corner->transform().localScale = {1, 0, 1};
    EXPECT_EQ(EventSystem::Check(corner).state, Visibility::Shrunk) << "a button that has not grown in";
    corner->transform().localScale = Vec3::One();
    corner->GetComponent<Image>()->color = Color::Clear();
    EXPECT_EQ(EventSystem::Check(corner).state, Visibility::Transparent);
    // The image is still clear here, so this also shows that being inactive is reported ahead of
    // being transparent.
    corner->SetActive(false);
    EXPECT_EQ(EventSystem::Check(corner).state, Visibility::Inactive);
}

TEST_F(LabelTest, AGrowingLabelDrawsFromItsRestingGlyphsAndAPrimedOneFindsThemReady) {
    auto canvas = MakeCanvas(640, 360);
    text::GlyphCache& glyphs = display->Glyphs();
    // Built hidden, as a popup built ahead is: its glyphs are queued, then rasterised a few at a time.
    auto label = HiddenOutlined(canvas, {500, 160}, "Goal not reached");
    // The digits are not in the label's text; they are primed in addition to it.
    label->PrimeGlyphs("0123");
    EXPECT_GT(glyphs.QueuedAhead(), 0u);
    long primed = RasteriseQueued();
    label->object().SetActive(true);
    display->DrawToImage(640, 360);
    EXPECT_EQ(glyphs.Rasterised(), primed) << "the first drawing rasterises nothing";

    // Growing in, each passing scale draws the resting glyphs smaller; once the scale holds, its own are drawn.
    for (float scale : {0.1f, 0.35f, 0.7f}) {
        // Each scale is drawn once and then left, so none counts as held, not even 0.7 at the end
        // of the loop.
        label->transform().localScale = {scale, scale, 1};
        display->DrawToImage(640, 360);
    }
    EXPECT_EQ(glyphs.Rasterised(), primed);
    // The second drawing in a row at 0.7 is what makes the scale held, and only now may the count
    // rise.
    display->DrawToImage(640, 360);
    EXPECT_GT(glyphs.Rasterised(), primed) << "held at 0.7, the label is sharp at that size";
    render::Image held = display->DrawToImage(640, 360);
    DestroyImmediate(canvas);
    EXPECT_TRUE(DrawnAlone({500, 160}, "Goal not reached", 0.7f).pixels == held.pixels);
}

TEST_F(LabelTest, ALabelPrimedForItsBounceFindsEveryPassingSizeAndDrawsAsBefore) {
    auto canvas = MakeCanvas(640, 360);
    text::GlyphCache& glyphs = display->Glyphs();
    auto label = HiddenOutlined(canvas, {300, 80}, "");
    // The label's own text is still empty, so the characters come from the argument. At font size
    // 40 the range runs from 24 to 56.
    label->PrimeGlyphsOver("3X", 0.6f, 1.4f);
    long primed = RasteriseQueued();
    label->SetText("3X");
    label->object().SetActive(true);
    // Never holding its scale, the label draws each size it passes, the ends of the bounce included.
    for (int step = 0; step <= 80; ++step) {
        // Steps 0 to 80 give 0.6 to 1.4 by hundredths, so both ends are drawn.
        float scale = 0.6f + 0.01f * static_cast<float>(step);
        label->transform().localScale = {scale, scale, 1};
        display->DrawToImage(640, 360);
    }
    EXPECT_EQ(glyphs.Rasterised(), primed) << "every passing size was rasterised ahead";
    // The sweep ended at 1.4, so this is a jump back to a size inside the primed range. The count
    // showed that nothing was missing; the image shows that the right glyphs were used.
    label->transform().localScale = {0.83f, 0.83f, 1};
    render::Image bounced = display->DrawToImage(640, 360);
    DestroyImmediate(canvas);
    // The same label never primed, first drawn at that scale: the priming left the size it rests at alone.
    EXPECT_TRUE(DrawnAlone({300, 80}, "3X", 0.83f).pixels == bounced.pixels);
}

TEST_F(LabelTest, ATextPrimedForAHiddenLabelIsReadyWhenTheLabelShowsIt) {
    // Texts a screen fills in as it opens: a heading that auto-size shrinks to fit, and words that wrap.
    struct Case {
        const char* what;
        Vec2 size;
        bool autoSize, wrap;
        const char* text;
    };
    const Case cases[] = {
        {"shrunk to fit", {260, 60}, true, false, "Goal not reached"},
        {"wrapped", {300, 200}, false, true, "Serve every guest before the time is up"},
    };
    text::GlyphCache& glyphs = display->Glyphs();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto canvas = MakeCanvas(640, 360);
        auto label = MakeLabel(canvas, c.size, "");
        label->outline = true;
        label->autoSize = c.autoSize;
        label->fontSizeMin = 10;
        label->fontSizeMax = 40;
        label->wrap = c.wrap;
        label->object().SetActive(false);
        display->DrawToImage(640, 360);
        // The label still holds an empty text, so the wrapping or shrinking has to be worked out
        // for the text passed in, with the settings made above. For the heading, that means glyphs
        // at the size it shrinks to, which may lie anywhere from 10 to 40.
        label->PrimeGlyphsOf(c.text);
        EXPECT_GT(glyphs.QueuedAhead(), 0u);
        while (glyphs.RasteriseAhead(4, std::chrono::seconds(10)) > 0) {
        }
        long primed = glyphs.Rasterised();
        label->SetText(c.text);
        label->object().SetActive(true);
        display->DrawToImage(640, 360);
        EXPECT_EQ(glyphs.Rasterised(), primed) << "the first drawing rasterises nothing";
        DestroyImmediate(canvas);
        // Emptied so that the next case cannot find letters the first one left behind and must
        // queue its own.
        glyphs.Clear();
    }
}

} // namespace
