#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class Object;
struct SceneData;

/// A handle to a loaded (or loading) scene: a named set of root objects in order.
class Scene {
public:
    Scene() = default;
    bool IsValid() const { return !data.expired(); }
    /// Loaded and activated.
    bool IsLoaded() const;
    std::string Name() const;
    List<Ref<Object>> RootObjects() const;
    friend bool operator==(const Scene& a, const Scene& b) {
        return !a.data.owner_before(b.data) && !b.data.owner_before(a.data);
    }

private:
    friend class SceneAccess;
    std::weak_ptr<SceneData> data;
};

enum class LoadSceneMode { Single, Additive };

/// A scene load in progress. Progress runs to 0.9 while the scene is built, holds there while
/// `allowSceneActivation` is false, and reaches 1 once the scene is active. Await it in a routine.
class SceneLoad {
public:
    bool allowSceneActivation = true;
    /// Activated in the frame it is built in, when allowSceneActivation lets it then, instead of in the next: for a
    /// load behind a cover, whose frame between would only draw the cover again.
    bool activateWhenBuilt = false;
    float Progress() const { return progress; }
    /// Whether the scene is built: waiting to be activated, or done.
    bool IsBuilt() const { return done || progress >= builtProgress; }
    bool IsDone() const { return done; }
    /// Answers the loaded scene once done.
    Scene Result() const { return result; }

    /// The progress a load holds at from its scene's build until it is activated.
    static constexpr float builtProgress = 0.9f;

private:
    friend class SceneAccess;
    float progress = 0;
    bool done = false;
    Scene result;
};

/// Builds the content of a scene being loaded. Objects created through it (and their
/// children) stay inactive until the scene is activated, then are created in order.
class SceneBuilder {
public:
    Ref<Object> CreateRoot(std::string name);
    Scene Target() const { return target; }

private:
    friend class SceneAccess;
    Scene target;
};

/// Fills the scene of that name and answers true, or answers false when it does not know it.
using SceneSource = std::function<bool(std::string_view name, SceneBuilder& builder)>;

/// Loads, unloads and tracks scenes.
class SceneManager {
public:
    /// Sources are asked in the order registered; a scene file loader plugs in here.
    static void RegisterSceneSource(SceneSource source);
    /// A scene built by code.
    static void RegisterScene(std::string name, std::function<void(SceneBuilder&)> build);

    /// Loads over the coming frames. Single unloads every other scene (objects kept with
    /// DontDestroyOnLoad stay). An unknown name logs an error and the load ends with no scene.
    static Shared<SceneLoad> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static Shared<SceneLoad> UnloadSceneAsync(std::string_view name);
    /// An empty scene, loaded and active at once.
    static Scene CreateScene(std::string_view name);

    /// The scene new objects go to.
    static Scene ActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static int SceneCount();
    /// IndexError outside 0..SceneCount()-1.
    static Scene SceneAt(int index);
    /// An invalid scene when none of that name is loaded.
    static Scene SceneByName(std::string_view name);
    /// Whether a load of a scene of that name is waiting or under way (not yet loaded).
    static bool IsLoading(std::string_view name);

    static Event<Scene, LoadSceneMode>& SceneLoaded();
    static Event<Scene>& SceneUnloaded();
    static Event<Scene, Scene>& ActiveSceneChanged();
};
