#pragma once
#include "base/Event.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"

#include <string>

enum class FeatureNames {
    REMOTECONFIG_FILL_DEFAULT = 0,
    REMOTECONFIG_FILL_DEFAULT_DONE = 1,
    GDPR_INIT = 2,
    GDPR_COMPLETED = 3,
    PERMISSIONS_INIT = 4,
    PERMISSIONS_COMPLETED = 5,
    REMOTESTORAGE_INIT_START = 6,
    CLOUD_SAVE_DONE = 7,
    ACHIEVEMENT_SYS_INIT_START = 8,
    ACHIEVEMENT_SYS_INIT_COMPLETED = 9
};
ENUM_NAMES(FeatureNames, REMOTECONFIG_FILL_DEFAULT, REMOTECONFIG_FILL_DEFAULT_DONE, GDPR_INIT, GDPR_COMPLETED,
           PERMISSIONS_INIT, PERMISSIONS_COMPLETED, REMOTESTORAGE_INIT_START, CLOUD_SAVE_DONE,
           ACHIEVEMENT_SYS_INIT_START, ACHIEVEMENT_SYS_INIT_COMPLETED)

/// Start-up: starts the remote settings, waits for them and for the cloud save, then tells its listeners that all
/// initialisation is done. One per run, kept across scene loads; the way from the login screen into the game opens
/// only once `AllInitializationDone` is set.
class ProjectInitialization : public Component {
public:
    static inline Ref<ProjectInitialization> instance;

    FeatureNames currentFeatureInit = FeatureNames::REMOTECONFIG_FILL_DEFAULT;
    /// Set when all initialisation is done; a logout clears it until the next login has completed start-up.
    bool AllInitializationDone = false;
    Event<> _onAllInitDoneCallback;
    /// The scene the game opens with (the splash), set at launch: while it is loading, start-up waits until it has
    /// been on screen, so that it shows while the rest starts. Empty, as in a launch without a window, or not
    /// loading: start-up begins at once.
    std::string firstScene;
    /// Listeners of all initialisation being done; they stay registered and hear each later completion too.
    ListenerId RegisterAllInitDoneCallback(Delegate<> listener) { return _onAllInitDoneCallback.Add(listener); }
    void UnRegisterAllInitDoneCallback(const Delegate<>& listener) { _onAllInitDoneCallback.Remove(listener); }

    void SetStatus(FeatureNames status);
    /// Each dependent process reports here when it becomes ready; the second report completes start-up.
    void OnDependentProcessComplete();
    void OnAllInitializationDone();
    void onallinitdonecallback();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine StartUp();
    Routine ReadHubAhead();

public:
    AUTHORED(ProjectInitialization)
};

/// Counts the player's sessions when its scene starts.
class GameLoader : public Component {
public:
    bool Debugs = false;

protected:
    void Start() override;

public:
    AUTHORED(GameLoader, Debugs)
};
