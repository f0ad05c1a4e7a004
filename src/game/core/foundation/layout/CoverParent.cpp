/*
 * Fits the rectangle to its parent on enabling and again on every update, so it follows a parent
 * that changes size. Each fit starts from the size kept at the first one.
 */
#include "game/core/foundation/layout/CoverParent.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

REGISTER(CoverParent)

Vec2 CoverParent::CoverSize(Vec2 authored, Vec2 parent) {
    // Keeps a zero side out of the divisions below; written as negations, the tests also catch a
    // value that is not a number.
    if (!(authored.x > 0) || !(authored.y > 0)) return authored;
    // The larger ratio wins so that both sides cover: 1600 by 900 in a parent of 2000 by 900
    // scales by 1.25 to 2000 by 1125.
    const float scale = std::max({1.0f, parent.x / authored.x, parent.y / authored.y});
    return {authored.x * scale, authored.y * scale};
}

void CoverParent::OnEnable() {
    Fit();
}

void CoverParent::Update() {
    Fit();
}

void CoverParent::Fit() {
    auto rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Taken once, before the first resize; read again later it would be the grown size, and the
    // rectangle could not come back down with its parent.
    if (!authored) authored = rect->sizeDelta;
    const Rect parent = rect->ParentRect();
    const Vec2 size = CoverSize(*authored, {parent.width, parent.height});
    if (rect->sizeDelta.x != size.x || rect->sizeDelta.y != size.y) rect->SetSizeDelta(size);
}
