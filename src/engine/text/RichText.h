// Markup for labels: the text without its tags, and the style of each character.
//
// Tags: <color=#rrggbb>, <color=name>, <#rrggbb> ... </color>; <size=N>, <size=N%> ... </size>;
// <mspace=N> (or Nem) ... </mspace>; <u> ... </u>; <b> ... </b>; <link="id"> ... </link>.
// Anything else between angle brackets stays as written.
#pragma once
#include "base/codecs/Utf8.h"
#include "engine/render/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace text {

struct TextStyle {
    std::optional<render::Color> color; ///< None: the label's own colour.
    float sizeScale = 1;                ///< Times the label's font size ...
    float absoluteSize = 0;             ///< ... unless this is set (local units).
    float monospace = 0;                ///< Advance per character: units, or ems when monospaceInEm.
    bool monospaceInEm = false;
    bool underline = false;
    bool bold = false;
    int link = -1; ///< Index into RichText::links.

    float SizeFor(float baseSize) const { return absoluteSize > 0 ? absoluteSize : baseSize * sizeScale; }
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

struct RichText {
    std::u32string text;            ///< Characters without tags; typed reveal counts these.
    std::vector<int> styleOf;       ///< One entry per character of text.
    std::vector<TextStyle> styles;  ///< styles[0] is the plain style.
    std::vector<std::string> links; ///< Link ids, by first appearance.

    static RichText Parse(std::string_view markup);
};

/// UTF-8 to code points; malformed bytes become U+FFFD.
using ::DecodeUtf8;

} // namespace text
