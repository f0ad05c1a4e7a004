/*
 * Finds sprites by name through one replaceable static function, built from a library or given by
 * the caller.
 */
#include "engine/animation/AnimationSprites.h"

#include "engine/render/SpriteLibrary.h"

namespace {
AnimationSprites::Lookup& Current() {
    static AnimationSprites::Lookup lookup;
    return lookup;
}
} // namespace

void AnimationSprites::Use(std::shared_ptr<const render::SpriteLibrary> library) {
    if (!library) {
        Current() = nullptr;
        return;
    }
    // The captured pointer shares ownership, keeping the library alive until the lookup is
    // replaced.
    Current() = [library](std::string_view name) { return library->TryFind(name); };
}

void AnimationSprites::Use(Lookup lookup) {
    Current() = std::move(lookup);
}

const render::Sprite* AnimationSprites::Find(std::string_view name) {
    return Current() ? Current()(name) : nullptr;
}
