#include "engine/draw/DrawOrder.h"

#include "engine/draw/Renderable.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

bool DrawOrder::Takes(const Entry& e, Vec2 world) const {
    if (!e.object) return false;
    bool colliders = false;
    if (e.firstCollider >= 0 && collectedStructure == object_detail::Structure()) {
        auto first = static_cast<std::size_t>(e.firstCollider);
        for (std::size_t i = first; i < first + static_cast<std::size_t>(e.colliderCount); ++i) {
            const Collider2D* collider = kept.colliders[i];
            if (!collider->IsEnabled()) continue;
            colliders = true;
            if (collider->OverlapPoint(world)) return true;
        }
        return !colliders && e.renderable && e.renderable->Contains(world);
    }
    // Asked of every entry under a pointer each frame: a search without a list.
    for (auto& c : object_detail::ComponentsOf(*e.object)) {
        auto* collider = ComponentCast<Collider2D>(c.get());
        if (!collider || !c->IsEnabled()) continue;
        colliders = true;
        if (collider->OverlapPoint(world)) return true;
    }
    if (colliders || !e.renderable) return false;
    return e.renderable->Contains(world);
}

bool DrawOrder::InsideClips(int entry, Vec2 screen) const {
    for (int clip = entries[static_cast<std::size_t>(entry)].clip; clip >= 0;
         clip = entries[static_cast<std::size_t>(clip)].clip) {
        const Entry& m = entries[static_cast<std::size_t>(clip)];
        Vec2 world = views[static_cast<std::size_t>(m.view)].ToWorld(screen);
        bool inside = m.renderable && m.renderable->Contains(world);
        if (inside == m.inverted) return false;
    }
    return true;
}

template <class F>
void DrawOrder::ForEachHit(Vec2 screen, F&& f) const {
    // The tests only read the rectangles: each is found current once for all the entries below it.
    rect_detail::Steady steady;
    // Neighbouring entries mostly share a view: its world point is found once for the run of them.
    int lastView = -1;
    Vec2 world;
    for (std::size_t i = entries.size(); i-- > 0;) {
        const Entry& e = entries[i];
        if (!e.takesHits || (e.kind != Entry::Kind::Draw && e.kind != Entry::Kind::HitOnly)) continue;
        if (e.view != lastView) {
            lastView = e.view;
            world = views[static_cast<std::size_t>(e.view)].ToWorld(screen);
        }
        if (!Takes(e, world) || !InsideClips(static_cast<int>(i), screen)) continue;
        if (!f(Hit{e.object, world, static_cast<int>(i)})) return;
    }
}

std::vector<DrawOrder::Hit> DrawOrder::HitAll(Vec2 screen) const {
    std::vector<Hit> hits;
    ForEachHit(screen, [&](Hit hit) {
        hits.push_back(std::move(hit));
        return true;
    });
    return hits;
}

DrawOrder::Hit DrawOrder::HitTop(Vec2 screen) const {
    // The first hit is the topmost: the rest need not be tested.
    Hit top;
    ForEachHit(screen, [&](Hit hit) {
        top = std::move(hit);
        return false;
    });
    return top;
}
