#pragma once
#include "base/Event.h"
#include "engine/scene/Object.h"

class CanvasGroup;
class DisplayLoadingTask;

/// Owns the loading overlay that covers every scene switch: creates it once from its template, shows it before
/// a scene load and fades it out after. The first manager stays across scene loads; a later one destroys itself.
class LoadingManager : public Component {
public:
    static Ref<LoadingManager> instance;

    void ShowLoading();
    /// Fades the overlay out over half a second and hides it (destroys it with DestroyAfterLoading). A show during
    /// the fade ends it, and the overlay stays.
    Routine HideLoading();
    /// The scene switch's notice that a load begins.
    void PreLoading();

    bool DestroyAfterLoading = false;
    bool ReparentEnabled = true;
    Ref<Object> LoadingCanvasRef;
    Ref<DisplayLoadingTask> LoadingTaskRef;
    Ref<Object> LoadingCanvasObj;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// The first canvas group of the overlay copy, or none before it is made.
    Ref<CanvasGroup> FirstGroup() const;

    ListenerId preLoadingListener = 0;
    /// Counts the shows, so that a fade begun before the latest one leaves the overlay to it.
    int shows = 0;

    AUTHORED(LoadingManager, DestroyAfterLoading, ReparentEnabled, LoadingCanvasRef)
    OPERATIONS(LoadingManager, ShowLoading)
    FIELD_MARKS(LoadingManager, Required(LoadingCanvasRef))
};
