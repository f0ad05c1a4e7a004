#include "engine/ui/Label.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Convert.h"
#include "engine/draw/Display.h"
#include "engine/scene/Object.h"
#include "engine/text/KoreanParticles.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

REGISTER(Label)

namespace {
std::uint64_t layoutsMade = 0;
} // namespace

/// The last layouts made, with what they were made from; text layout is costly and labels rarely change. A label
/// in a layout is asked its width unwrapped, then its height at a width, then drawn in its rectangle: each is kept
/// apart, so that laying the label out again with the same text builds none of them anew.
struct Label::Cache {
    struct Entry {
        std::string text;
        float width = 0, height = 0, fontSize = 0, minSize = 0, maxSize = 0, lineSpacing = 0;
        bool wrap = false, autoSize = false;
        Alignment alignment = Alignment::UpperLeft;
        const text::FontSet* fonts = nullptr;
        std::optional<text::TextLayout> layout;
        /// Changes with every layout made, so that the glyph quads kept below know theirs is gone.
        std::uint64_t version = 0;
    };
    /// `main`: in a rectangle; `measure`: unwrapped, for a preferred width; `fitted`: at a width with no height, for
    /// a preferred height.
    Entry main, measure, fitted;
    /// The text as last shaped, which the three are laid out from: a new text is shaped once for all of them, or
    /// taken from the display's texts shaped lately.
    std::string shapedText;
    std::shared_ptr<const text::ShapedText> shaped;
    /// The lines of the last preferred height at a width, which the rectangle of that width then lays out without
    /// breaking them again (they are taken then).
    text::BrokenLines fittedLines;
    /// The glyph quads of the last drawing.
    text::TextMesh mesh;
    /// Surface pixels per unit at the last drawing, and at the last drawing that kept it (or that glyphs were
    /// primed at): the size the label rests at.
    float lastScale = 0, restScale = 0;
    float preferredWidth = 0, preferredHeight = 0;
};

Label::Label() {
    color = {0x4A / 255.0f, 0x26 / 255.0f, 0x38 / 255.0f, 1};
}
Label::~Label() = default;

Label::Cache& Label::Kept() const {
    if (!cache) cache = std::make_unique<Cache>();
    return *cache;
}

void Label::SetText(std::string value) {
    // A translation's particles after a filled-in value are chosen here, once the value is in the text.
    value = text::ResolveKoreanParticles(std::move(value));
    if (text == value) return;
    text = std::move(value);
    MarkLayoutDirty();
}

text::LayoutOptions Label::OptionsFor(float width, float height, bool wrapping) const {
    bool measuring = !wrapping && !(width > 0);
    text::LayoutOptions options;
    options.rect = {0, 0, measuring ? 1e6f : width, height > 0 ? height : 1e6f};
    options.fontSize = fontSize;
    options.wrap = wrapping;
    static constexpr text::HorizontalAlign horizontal[] = {text::HorizontalAlign::Left, text::HorizontalAlign::Center,
                                                           text::HorizontalAlign::Right};
    static constexpr text::VerticalAlign vertical[] = {text::VerticalAlign::Top, text::VerticalAlign::Middle,
                                                       text::VerticalAlign::Bottom};
    int a = static_cast<int>(alignment);
    options.horizontal = measuring ? text::HorizontalAlign::Left : horizontal[a % 3];
    options.vertical = height > 0 ? vertical[a / 3] : text::VerticalAlign::Top;
    options.autoSize = autoSize && !measuring && height > 0;
    options.minSize = fontSizeMin;
    options.maxSize = fontSizeMax;
    options.lineSpacing = lineSpacing;
    return options;
}

const text::TextLayout* Label::LayoutFor(float width, float height, bool wrapping, bool fitting) const {
    Display* display = Display::Current();
    if (!display || display->Fonts().Count() == 0) return nullptr;
    const text::FontSet* fonts = &display->Fonts();
    bool measuring = !wrapping && !(width > 0);
    Cache& kept = Kept();
    Cache::Entry& e = measuring ? kept.measure : fitting ? kept.fitted : kept.main;
    bool same = e.layout && e.text == text && e.width == width && e.height == height && e.fontSize == fontSize &&
                e.wrap == wrapping && e.autoSize == autoSize && e.minSize == fontSizeMin && e.maxSize == fontSizeMax &&
                e.lineSpacing == lineSpacing && e.alignment == alignment && e.fonts == fonts;
    if (same) return &*e.layout;
    e = {text,     width,    height,    fontSize, fontSizeMin, fontSizeMax,  lineSpacing,
         wrapping, autoSize, alignment, fonts,    {},          ++layoutsMade};
    if (!kept.shaped || kept.shapedText != text || &kept.shaped->Fonts() != fonts) {
        kept.shaped = display->Shapes().Shape(text, *fonts);
        kept.shapedText = text;
    }
    auto options = OptionsFor(width, height, wrapping);
    if (fitting)
        e.layout = text::TextLayout::Build(kept.shaped, options, kept.fittedLines);
    else if (!measuring)
        e.layout = text::TextLayout::BuildFrom(kept.shaped, options, kept.fittedLines);
    else
        e.layout = text::TextLayout::Build(*kept.shaped, options);
    return &*e.layout;
}

std::optional<text::TextLayout> Label::Measure(const std::string& other, const text::FontSet& fonts,
                                               float width) const {
    auto r = rectTransform().GetRect();
    if (width > 0) r.width = width;
    if (!(r.width > 0) || !(r.height > 0)) return std::nullopt;
    text::LayoutOptions options;
    options.rect = {0, 0, r.width, r.height};
    options.fontSize = fontSize;
    options.wrap = wrap;
    options.autoSize = autoSize;
    options.minSize = fontSizeMin;
    options.maxSize = fontSizeMax;
    options.lineSpacing = lineSpacing;
    return text::TextLayout::Build(text::RichText::Parse(other), fonts, options);
}

const text::TextLayout* Label::Layout() const {
    auto r = rectTransform().GetRect();
    return LayoutFor(r.width, r.height, wrap);
}

int Label::CharacterCount() const {
    return static_cast<int>(text::RichText::Parse(text).text.size());
}

float Label::RenderedFontSize() const {
    auto layout = Layout();
    return layout ? layout->fontSize : fontSize;
}

std::optional<std::string> Label::LinkAt(Vec2 worldPoint) const {
    auto layout = Layout();
    Affine2 m = transform().LocalToWorld();
    if (!layout || m.Determinant() == 0) return std::nullopt;
    auto r = rectTransform().GetRect();
    Vec2 local = m.Inverse().Apply(worldPoint) - Vec2{r.x, r.y};
    return layout->LinkAt(ToRender(local));
}

void Label::SetLook(text::TextLook& look, float alpha) const {
    look.visibleCharacters = visibleCharacters;
    look.outlineWidth = outline ? outlineWidth : 0;
    look.outlineColor = ToRender(outlineColor);
    look.outlineColor.a *= alpha;
    look.grey = grey ? 1.0f : 0.0f;
}

void Label::PrimeGlyphs(const std::string& more) const {
    auto r = rectTransform().GetRect();
    if (auto layout = LayoutFor(r.width, r.height, wrap)) Prime(*layout, more);
}

void Label::PrimeGlyphsOf(const std::string& other) const {
    Display* display = Display::Current();
    if (!display || display->Fonts().Count() == 0) return;
    auto r = rectTransform().GetRect();
    Prime(text::TextLayout::Build(text::RichText::Parse(text::ResolveKoreanParticles(other)), display->Fonts(),
                                  OptionsFor(r.width, r.height, wrap)),
          {});
}

void Label::PrimeGlyphsOver(const std::string& other, float from, float to) const {
    Display* display = Display::Current();
    if (!display || display->Fonts().Count() == 0) return;
    text::TextLook look;
    if (!LookAsPlaced(look)) return;
    auto r = rectTransform().GetRect();
    display->TextPainter().Prime(display->Fonts(),
                                 text::TextLayout::Build(text::RichText::Parse(text::ResolveKoreanParticles(other)),
                                                         display->Fonts(), OptionsFor(r.width, r.height, wrap)),
                                 look, from, to);
}

bool Label::LookAsPlaced(text::TextLook& look) const {
    // As drawn: the view's pixels per unit (an overlay canvas draws in screen pixels) times the label's scale.
    float pixelsPerUnit = 1;
    if (auto canvas = GetComponentInParent<Canvas>(true))
        if (auto root = canvas->RootCanvas())
            if (auto camera = root->ViewCamera()) pixelsPerUnit = 1 / camera->UnitsPerPixel();
    look.rasterScale = pixelsPerUnit * std::sqrt(std::fabs(rectTransform().LocalToWorld().Determinant()));
    if (!(look.rasterScale > 0)) return false;
    SetLook(look, 1);
    return true;
}

void Label::Prime(const text::TextLayout& layout, const std::string& more) const {
    Display* display = Display::Current();
    if (!display) return;
    text::TextLook look;
    if (!LookAsPlaced(look)) return;
    Kept().restScale = look.rasterScale;
    const text::FontSet& fonts = display->Fonts();
    display->TextPainter().Prime(fonts, layout, look);
    if (more.empty()) return;
    text::LayoutOptions options;
    options.rect = {0, 0, 1e6f, 1e6f};
    options.fontSize = layout.fontSize;
    options.wrap = false;
    look.visibleCharacters = -1;
    display->TextPainter().Prime(fonts, text::TextLayout::Build(text::RichText::Parse(more), fonts, options), look);
}

void Label::Draw(DrawContext& context) {
    // The rectangle and the placement are found once, together: both walk the parents, and the rectangle's finding
    // looks through the object's components.
    Affine2 toWorld;
    Rect r;
    rectTransform().Placement(toWorld, r);
    auto layout = LayoutFor(r.width, r.height, wrap);
    if (!layout) return;
    text::TextLook look;
    Color c = DrawColor(context);
    look.color = ToRender(c);
    float scale = PixelsPerUnit(context, toWorld);
    Cache& kept = Kept();
    // Scaled to nothing (a popup growing in from 0), there is nothing to draw.
    if (!(scale > 0)) {
        kept.lastScale = 0;
        return;
    }
    // Growing in or shrinking away below the size it rests at, the label's glyphs are those of that size drawn
    // smaller: rasterised at each passing size, every glyph would be rasterised again in each frame of the animation.
    // Once its scale holds from one drawing to the next, its glyphs are rasterised at that size.
    bool moving = scale != kept.lastScale;
    if (!moving) kept.restScale = scale;
    look.rasterScale = moving && kept.restScale > scale ? kept.restScale : scale;
    kept.lastScale = scale;
    SetLook(look, c.a);
    Affine2 world = toWorld * Affine2::Compose({r.x, r.y}, 0, {1, 1});
    const auto& mainLayout = kept.main.layout;
    bool main = mainLayout.has_value() && layout == &mainLayout.value();
    std::uint64_t version = main ? kept.main.version : kept.measure.version;
    context.display.TextPainter().Draw(context.renderer, context.display.Fonts(), *layout, version, look,
                                       ToRender(world), context.key, kept.mesh);
}

void Label::OnPointerClick(PointerEvent& event) {
    if (auto link = LinkAt(event.worldPosition)) linkClicked(*link);
}

bool Label::AcceptsPointer() const {
    return text.find("<link") != std::string::npos;
}

void Label::CalculateLayoutInput(int axis) {
    if (axis == 0) {
        auto layout = LayoutFor(0, 0, false);
        Kept().preferredWidth = layout ? layout->extent.x : 0;
    } else {
        auto width = rectTransform().GetRect().width;
        auto layout = LayoutFor(width, 0, wrap, true);
        Kept().preferredHeight = layout ? layout->extent.y : 0;
    }
}

float Label::PreferredSize(int axis) const {
    if (!cache) return 0;
    return axis == 0 ? cache->preferredWidth : cache->preferredHeight;
}
