// The place of a drawing in the frame's one sequence: sorting layer, then order, then submission.
#pragma once
#include <string_view>

namespace render {

/// Layer indices in drawing order. Any other layer name counts as Default.
enum class SortingLayer { Default = 0, UI = 1, Tutorial = 2, UITutorial = 3 };

SortingLayer SortingLayerNamed(std::string_view name);

struct SortKey {
    SortingLayer layer = SortingLayer::Default;
    int order = 0;

    static SortKey Named(std::string_view layerName, int order) { return {SortingLayerNamed(layerName), order}; }
    friend bool operator==(const SortKey&, const SortKey&) = default;
};

} // namespace render
