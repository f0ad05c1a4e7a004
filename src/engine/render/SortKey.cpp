/*
 * Maps a layer's name to its place in the drawing order, matching exact, case-sensitive spellings.
 */
#include "engine/render/SortKey.h"

namespace render {

SortingLayer SortingLayerNamed(std::string_view name) {
    if (name == "UI") return SortingLayer::UI;
    if (name == "Tutorial") return SortingLayer::Tutorial;
    if (name == "UITutorial") return SortingLayer::UITutorial;
    return SortingLayer::Default;
}

} // namespace render
