/*
 * Sets the theme's sprites first, so the authored event runs on an already re-skinned screen.
 */
#include "game/ui/framework/widgets/LevelDifficulty.h"

#include "engine/ui/Image.h"

REGISTER(UnityEventExtend)

namespace UI {

void LevelDifficulty::EventSourceData::SetEventSprite(EventName theme) const {
    for (const auto& entry : eventSpriteData) {
        if (entry.eventName != theme) continue;
        // The first match ends the search even if its sprite name is empty; later entries for that
        // theme are ignored.
        if (!entry.eventSpecificSprite.empty() && sourceImage) sourceImage->SetSprite(entry.eventSpecificSprite);
        return;
    }
}

void LevelDifficulty::SwitchUI(EventName theme, const Component& owner) const {
    for (const auto& source : listOfEventsSpriteData)
        source.SetEventSprite(theme);
    extraLevelSpecificEvent.Invoke(owner);
}

} // namespace UI
