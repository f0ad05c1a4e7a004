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

} // namespace scene_pages
