#include "game/ui/framework/screenflow/ScenePages.h"

#include "engine/draw/Display.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <functional>
#include <utility>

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

namespace {
/// Hands `f` the active roots of every loaded scene whose load left some roots unread, each with whether its load
/// read it.
void ForEachSplitScene(Display& display,
                       const std::function<void(const std::vector<std::pair<Ref<Object>, bool>>&)>& f) {
    const auto& read = display.ReadAtLoad();
    if (!read) return;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) {
        Scene scene = SceneManager::SceneAt(i);
        if (!scene.IsLoaded()) continue;
        auto roots = scene.RootObjects();
        std::vector<std::string> names;
        for (const auto& root : roots)
            names.push_back(root->Name());
        std::vector<std::pair<Ref<Object>, bool>> active;
        bool split = false;
        for (const auto& root : roots) {
            bool atLoad = read(names, root->Name());
            split = split || !atLoad;
            if (root->ActiveSelf()) active.emplace_back(root, atLoad);
        }
        if (split) f(active);
    }
}
} // namespace

void ReadKitchenAhead(bool afterScreenChange) {
    auto* display = Display::Current();
    if (!display) return;
    ForEachSplitScene(*display, [&](const auto& roots) {
        for (const auto& [root, atLoad] : roots)
            if (!atLoad) display->PrefetchPagesOf(*root, afterScreenChange);
    });
}

void LetFrontGo() {
    auto* display = Display::Current();
    if (!display) return;
    ForEachSplitScene(*display, [&](const auto& roots) {
        std::vector<const Object*> front;
        for (const auto& [root, atLoad] : roots)
            if (atLoad) front.push_back(root.TryGet());
        display->ReleaseDrawnOnlyBy(front);
    });
}

} // namespace scene_pages
