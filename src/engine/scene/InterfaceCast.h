#pragma once
#include "engine/scene/Component.h"

#include <cstddef>
#include <typeinfo>
#include <unordered_map>

/// The component as the interface I, or nullptr. The interfaces (the layout's, the pointer's handlers) are no
/// component types, so this is a cross cast; dynamic_cast searches the class tree, comparing names at each step, for
/// every component asked, and most components implement none of them. Every object of a class holds the interface at
/// the same place, so each class is cast once and the place kept. Main thread only.
template <class I>
I* InterfaceCast(Component& c) {
    struct Place {
        bool has = false;
        std::ptrdiff_t offset = 0;
    };
    static std::unordered_map<const std::type_info*, Place> places;
    const std::type_info* type = &typeid(c);
    auto it = places.find(type);
    if (it == places.end()) {
        Place place;
        if (I* i = dynamic_cast<I*>(&c)) {
            place.has = true;
            place.offset = reinterpret_cast<const char*>(i) - reinterpret_cast<const char*>(&c);
        }
        it = places.emplace(type, place).first;
    }
    if (!it->second.has) return nullptr;
    return reinterpret_cast<I*>(reinterpret_cast<char*>(&c) + it->second.offset);
}
