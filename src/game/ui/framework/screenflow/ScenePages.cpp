#include "game/ui/framework/screenflow/ScenePages.h"

#include "engine/draw/Display.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace scene_pages {

namespace {
/// The root objects the hub draws of a cuisine's scene; the content build lays the pictures they name on the
/// cuisine's front pages.
constexpr const char* frontRoot = "Restaurant";
constexpr const char* guestsRoot = "RestaurantGuests";
} // namespace

bool ReadAtLoad(const std::vector<std::string>& roots, const std::string& root) {
    if (std::find(roots.begin(), roots.end(), frontRoot) == roots.end()) return true;
    return root == frontRoot || root == guestsRoot;
}

void ReadKitchenAhead(bool afterScreenChange) {
    auto* display = Display::Current();
    if (!display) return;
    const auto& read = display->ReadAtLoad();
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene scene = SceneManager::SceneAt(i);
        if (!scene.IsLoaded()) continue;
        auto roots = scene.RootObjects();
        std::vector<std::string> names;
        for (const auto& root : roots)
            names.push_back(root->Name());
        for (const auto& root : roots)
            if (read && !read(names, root->Name()) && root->ActiveSelf())
                display->PrefetchPagesOf(*root, afterScreenChange);
    }
}

void LetFrontGo() {
    auto* display = Display::Current();
    if (!display || !display->ReadAtLoad()) return;
    const auto& read = display->ReadAtLoad();
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene scene = SceneManager::SceneAt(i);
        if (!scene.IsLoaded()) continue;
        auto roots = scene.RootObjects();
        std::vector<std::string> names;
        for (const auto& root : roots)
            names.push_back(root->Name());
        // Only a scene shown from its front first reads some roots later: the kitchen's.
        if (std::ranges::all_of(names, [&](const std::string& name) { return read(names, name); })) continue;
        std::vector<const Object*> front;
        for (const auto& root : roots)
            if (read(names, root->Name()) && root->ActiveSelf()) front.push_back(root.TryGet());
        display->ReleaseDrawnOnlyBy(front);
    }
}

} // namespace scene_pages
