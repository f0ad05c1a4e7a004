#pragma once
#include "engine/input/PointerHandlers.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/Graphic.h"

#include "base/Event.h"

#include <memory>
#include <optional>
#include <string>

namespace text {
class FontSet;
class TextLayout;
struct LayoutOptions;
struct TextLook;
} // namespace text

/// Rich text in the object's rectangle (tags: colour, size, mspace, u, b, link), with wrapping,
/// auto-size, an outline and typed reveal. A tap on a link raises `linkClicked` with its id.
class Label : public Graphic, public PointerClickHandler {
public:
    std::string text;
    float fontSize = 26;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;
    bool autoSize = false;
    float fontSizeMin = 18;
    float fontSizeMax = 72;
    float lineSpacing = 1;
    bool outline = false;
    /// Stroke width as a fraction of the font size.
    float outlineWidth = 0.22f;
    Color outlineColor{0x4A / 255.0f, 0x26 / 255.0f, 0x38 / 255.0f, 1};
    /// Characters shown, for typed reveal; negative shows all.
    int visibleCharacters = -1;

    Event<const std::string&> linkClicked;

    Label();
    ~Label() override;
    void SetText(std::string value);
    const std::string& GetText() const { return text; }
    /// Characters without tags, which typed reveal counts.
    int CharacterCount() const;
    /// The id of the link under a world point, if any.
    std::optional<std::string> LinkAt(Vec2 worldPoint) const;
    /// The size used after auto-size.
    float RenderedFontSize() const;
    /// The laid-out text for the current rectangle; nullptr without fonts.
    const text::TextLayout* Layout() const;
    /// Another text laid out as this label would draw it in its current rectangle, or as wide as `width` when that
    /// is given, with these fonts (to see whether a translation fits); nothing for a rectangle without area.
    std::optional<text::TextLayout> Measure(const std::string& other, const text::FontSet& fonts,
                                            float width = 0) const;

    void Draw(DrawContext& context) override;
    /// Queues the glyphs this label draws at its current size and place (hidden or not) for rasterising ahead, a
    /// few a frame, with those of `more` (digits and signs a count will show) in the size and look of its text:
    /// for a screen built ahead whose first drawing should not rasterise them all.
    void PrimeGlyphs(const std::string& more = {}) const;
    /// Queues the glyphs `other` would draw in this label, laid out in its place as its own text is (auto-size
    /// included), for rasterising ahead: a text a screen built ahead fills in as it opens.
    void PrimeGlyphsOf(const std::string& other) const;
    /// Queues the glyphs `other` would draw in this label at every pixel size it passes while its scale goes from
    /// `from` to `to` times the scale it stands at now: a label that grows in or bounces draws each passing size
    /// until its scale holds. The size it rests at is left as it is, so what it draws does not change.
    void PrimeGlyphsOver(const std::string& other, float from, float to) const;
    void OnPointerClick(PointerEvent& event) override;
    /// Only a label with links takes taps itself; others leave them to the control around them.
    bool AcceptsPointer() const override;
    void CalculateLayoutInput(int axis) override;
    float PreferredSize(int axis) const override;
    float MinSize(int axis) const override { return 0; }

    AUTHORED(Label, text, fontSize, alignment, wrap, autoSize, fontSizeMin, fontSizeMax, lineSpacing, outline,
             outlineWidth, outlineColor, visibleCharacters)

private:
    struct Cache;
    /// The layout for a rectangle of this size, kept from the last time it was asked; `fitting` for a preferred
    /// height at a width, kept apart from the rectangle's own.
    const text::TextLayout* LayoutFor(float width, float height, bool wrapping, bool fitting = false) const;
    /// How a text is laid out in a rectangle of this size; `measuring` for a preferred width, unwrapped.
    text::LayoutOptions OptionsFor(float width, float height, bool wrapping) const;
    /// Queues the glyphs of `layout` drawn where the label rests now, and those of `more` in its text's size.
    void Prime(const text::TextLayout& layout, const std::string& more) const;
    /// The look the label draws with where it stands now; false when it is scaled to nothing.
    bool LookAsPlaced(text::TextLook& look) const;
    /// The look's fields that come from the label's own settings; `alpha` fades the outline with the text.
    void SetLook(text::TextLook& look, float alpha) const;
    /// The layouts and glyph quads kept, made on the first layout or drawing: a label that is never laid out (in a
    /// screen or popup built ahead and not yet shown) holds none.
    Cache& Kept() const;
    mutable std::unique_ptr<Cache> cache;
};
