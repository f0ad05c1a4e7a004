// A label's markup: any text gives one style per character and style and link numbers that stay in range.
#include "fuzz/FuzzTarget.h"

#include "engine/text/RichText.h"

#include <cstdio>
#include <cstdlib>

FUZZ_TARGET(richtext) {
    std::string_view markup(reinterpret_cast<const char*>(data), size);
    auto rich = text::RichText::Parse(markup);
    bool sound = rich.styleOf.size() == rich.text.size() && !rich.styles.empty();
    for (int style : rich.styleOf)
        sound = sound && style >= 0 && static_cast<std::size_t>(style) < rich.styles.size();
    for (const auto& style : rich.styles)
        sound = sound && style.link >= -1 && style.link < static_cast<int>(rich.links.size());
    if (!sound) {
        std::fprintf(stderr, "the markup gave styles out of range\n");
        std::abort();
    }
    text::DecodeUtf8(markup);
    return 0;
}
