/*
 * Awake claims the shared reference and keeps its object across scene loads; a holder waking again
 * passes the guard.
 */
#include "game/core/remote/paths/RemoteStorageReference.h"

REGISTER(RemoteStorageReference)

void RemoteStorageReference::Awake() {
    if (instance && !instance.SameAs(Ref<RemoteStorageReference>(this))) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref<RemoteStorageReference>(this);
    DontDestroyOnLoad(ObjectRef());
}
