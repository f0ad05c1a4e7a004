/*
 * Keeps one provider alive across scenes and, as it wakes, loads the sprite directory and the
 * power-up catalog from content files.
 */
#include "game/ui/worldmap/CommonDataReferenceProvider.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/kitchen/level/PowerupData.h"
#include "platform/files/FileStore.h"

REGISTER(CommonDataReferenceProvider)
REGISTER(PausePopupController)

void CommonDataReferenceProvider::Awake() {
    // A later copy leaves before loading, so the first one's data stays in use.
    if (instance) {
        Destroy(ObjectRef());
        return;
    }
    instance = Ref(this);
    DontDestroyOnLoad(ObjectRef());
    // Without installed services or a file name, the directory keeps the values it has.
    if (GameServices::IsInstalled() && !commonSpriteDirectoryFile.empty()) {
        Try("Common sprite directory", [&] {
            auto text = GameServices::Content().Read(commonSpriteDirectoryFile);
            if (!text) throw FormatError("missing " + commonSpriteDirectoryFile);
            FromJsonOverlay(commonSpriteDirectory, *text);
        });
    }
    if (GameServices::IsInstalled() && !powerupData.empty()) {
        Try("Power-up catalog", [&] {
            auto text = GameServices::Content().Read(powerupData);
            if (!text) throw FormatError("missing " + powerupData);
            // Set after the overlay above, so the catalog read here is the one that remains.
            commonSpriteDirectory.powerupCatalog = MakeShared<PowerupData>(PowerupData::FromJson(*text));
        });
    }
}
