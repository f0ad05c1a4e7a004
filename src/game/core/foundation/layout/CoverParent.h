#pragma once
#include "base/Maths.h"
#include "engine/scene/Object.h"

#include <optional>

/// Grows a rectangle centred on its parent, keeping the shape it was authored with, until it covers the parent:
/// on a parent wider than that shape it crops its top and bottom, on a narrower one its sides, and it never shrinks
/// below its authored size. A film or a backdrop made for one screen shape fills any other without bars.
class CoverParent : public Component {
public:
    /// The rectangle's size for a parent of the given size, from its authored size.
    static Vec2 CoverSize(Vec2 authored, Vec2 parent);
    void Fit();

protected:
    void OnEnable() override;
    void Update() override;

    AUTHORED(CoverParent)

private:
    std::optional<Vec2> authored;
};
