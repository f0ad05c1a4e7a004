#pragma once
#include "engine/scene/Object.h"

class Camera;

namespace UI {

/// Publishes the scene's game camera to the effects canvas and to tutorials, and holds the parent under which
/// the live event's screen object is made. The last one created is the instance.
class CameraReferenceProvider : public Component {
public:
    static Ref<CameraReferenceProvider> instance;

    Ref<Camera> cameraRef;
    Ref<Object> _eventPrefabParent;
    Ref<Object> _eventPrefabInstance;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    AUTHORED(CameraReferenceProvider, cameraRef, _eventPrefabParent)
};

} // namespace UI
