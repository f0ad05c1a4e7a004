/*
 * Looks a text up by content, or parses, shapes and keeps it. A hit moves its entry to the list's
 * front, so the tail is the least recently used and leaves first.
 */
#include "engine/text/ShapeCache.h"

#include "engine/text/RichText.h"

namespace text {

std::shared_ptr<const ShapedText> ShapeCache::Shape(const std::string& text, const FontSet& with) {
    if (&with != fonts || with.Count() != faces) {
        byText.clear();
        recent.clear();
        fonts = &with;
        faces = with.Count();
    }
    if (auto it = byText.find(text); it != byText.end()) {
        recent.splice(recent.begin(), recent, it->second);
        return it->second->second;
    }
    auto shaped = std::make_shared<const ShapedText>(RichText::Parse(text), with);
    recent.emplace_front(text, shaped);
    byText.emplace(recent.front().first, recent.begin());
    while (recent.size() > capacity) {
        // The key views this entry's string, so the map lets go first.
        byText.erase(recent.back().first);
        recent.pop_back();
    }
    return shaped;
}

} // namespace text
