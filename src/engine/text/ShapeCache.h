#pragma once
#include "engine/text/FontSet.h"
#include "engine/text/TextLayout.h"

#include <cstddef>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace text {

/// The texts shaped lately, shared by every label of a display: a text shown again, by another label or after
/// another text (a bubble from a pool with one of its lines, a counter back at a value), is not shaped anew. Shapes
/// are of one chain of fonts as it stands: another chain, or a face added to it, and every shape kept goes. A level's
/// clock and its counters rolling up shape a few hundred texts of their own; the room kept outlasts them, some
/// hundreds of kilobytes.
class ShapeCache {
public:
    explicit ShapeCache(std::size_t capacity = 512) : capacity(capacity) {}

    /// `text` (rich text, parsed here) shaped with `fonts`, kept or made now.
    std::shared_ptr<const ShapedText> Shape(const std::string& text, const FontSet& fonts);
    std::size_t Count() const { return recent.size(); }

private:
    using Entry = std::pair<std::string, std::shared_ptr<const ShapedText>>;
    std::size_t capacity;
    const FontSet* fonts = nullptr;
    int faces = 0;
    /// The most recently asked for first; the map's keys view the texts held here.
    std::list<Entry> recent;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> byText;
};

} // namespace text
