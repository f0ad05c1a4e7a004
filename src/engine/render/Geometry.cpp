/*
 * Inverts a 2D affine map by dividing through its determinant.
 */
#include "engine/render/Geometry.h"

#include <stdexcept>

namespace render {

Affine Affine::Inverse() const {
    float det = Determinant();
    if (det == 0 || !std::isfinite(det)) throw std::domain_error("A transform with zero scale has no inverse.");
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The shift is undone in unscaled units: scale 2, tx 6 gives ia 0.5, tx -3.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

} // namespace render
