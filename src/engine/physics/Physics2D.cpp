/*
 * Answers queries over the whole scene by testing each candidate collider in turn, so the cost
 * grows with their number. Candidates filters by state and layer, and the geometry is left to
 * Collider2D. Raycast takes the front of RaycastAll's sorted list, so it costs as much as asking
 * for every hit.
 */
#include "engine/physics/Physics2D.h"

#include "base/Containers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"

namespace {

bool InMask(const Collider2D& c, int layerMask) {
    int layer = c.object().Layer();
    // Mask 5, binary 101, takes layers 0 and 2. A layer outside 0 to 31 has no bit and can't be
    // shifted by, so such an object passes every mask.
    return layer < 0 || layer > 31 || (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

List<Ref<Collider2D>> Candidates(int layerMask) {
    List<Ref<Collider2D>> all;
    for (auto& c : FindObjectsOfType<Collider2D>())
        if (c->IsActiveAndEnabled() && InMask(*c, layerMask)) all.Add(c);
    return all;
}

} // namespace

Ref<Collider2D> Physics2D::OverlapPoint(Vec2 point, int layerMask) {
    for (auto& c : Candidates(layerMask))
        if (c->OverlapPoint(point)) return c;
    return {};
}

std::vector<Ref<Collider2D>> Physics2D::OverlapPointAll(Vec2 point, int layerMask) {
    std::vector<Ref<Collider2D>> found;
    for (auto& c : Candidates(layerMask))
        if (c->OverlapPoint(point)) found.push_back(c);
    return found;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    List<RaycastHit2D> hits;
    for (auto& c : Candidates(layerMask))
        if (auto hit = c->Raycast(origin, direction, distance)) hits.Add(*hit);
    hits.Sort([](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    return hits;
}

std::optional<RaycastHit2D> Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask) {
    auto hits = RaycastAll(origin, direction, distance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}
