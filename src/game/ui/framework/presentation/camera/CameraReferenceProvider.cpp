/*
 * Keeps a static reference to the provider that woke last, and clears it on destruction only if it
 * still names that object.
 */
#include "game/ui/framework/presentation/camera/CameraReferenceProvider.h"

#include "engine/draw/Camera.h"

namespace UI {

REGISTER(CameraReferenceProvider)

Ref<CameraReferenceProvider> CameraReferenceProvider::instance;

void CameraReferenceProvider::Awake() {
    instance = Ref<CameraReferenceProvider>(this);
}

void CameraReferenceProvider::OnDestroy() {
    if (instance.TryGet() == this) instance.Reset();
}

} // namespace UI
