/*
 * Keeps a static list of animatable component properties, keyed by type and name. Find adds the
 * built-in entries on its first call, then searches from the given type up through its parents,
 * and FindOn tries each component in order until one matches.
 */
#include "engine/animation/animator/AnimatedProperties.h"

#include "engine/scene/Object.h"

#include <vector>

namespace {
std::vector<AnimatedProperties::Property>& Registry() {
    static std::vector<AnimatedProperties::Property> properties;
    return properties;
}
} // namespace

bool AnimatedProperties::Add(Property p) {
    for (auto& existing : Registry())
        if (existing.type == p.type && existing.name == p.name) {
            existing = std::move(p);
            return true;
        }
    // Growing the vector can move its entries, so add properties before keeping pointers that Find
    // returned.
    Registry().push_back(std::move(p));
    return true;
}

const AnimatedProperties::Property* AnimatedProperties::Find(const ComponentType& type, std::string_view name) {
    static const bool builtins = (animated_detail::AddInterfaceProperties(), true);
    (void)builtins;
    // The nearest type wins, so a derived type's property hides a base one of the same name.
    for (const ComponentType* t = &type; t; t = t->parent)
        for (auto& p : Registry())
            if (p.type == t && p.name == name) return &p;
    return nullptr;
}

std::pair<Ref<Component>, const AnimatedProperties::Property*> AnimatedProperties::FindOn(const Object& object,
                                                                                          std::string_view name) {
    for (auto& c : object.Components())
        if (auto* p = Find(c->GetComponentType(), name)) return {c, p};
    return {{}, nullptr};
}

int AnimatedProperties::Channel(std::string_view suffix) {
    if (suffix == "x" || suffix == "r") return 0;
    if (suffix == "y" || suffix == "g") return 1;
    if (suffix == "z" || suffix == "b") return 2;
    if (suffix == "a" || suffix == "w") return 3;
    return -1;
}
