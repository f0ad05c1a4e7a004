/*
 * On each enable, puts downloaded sprites on the listed images, then switches the difficulty look,
 * using Normal when there is no game manager.
 */
#include "game/core/remote/sprites/FetchRemoteSprite.h"

#include "engine/ui/Image.h"
#include "game/core/remote/sprites/RemoteSpritesHandler.h"
#include "game/kitchen/level/GameManager.h"

REGISTER(FetchRemoteSprite)

void FetchRemoteSprite::OnEnable() {
    AssignSpritesToImages();
    auto manager = GameManager::instance;
    levelSpeicficSpriteData.SwitchUI(
        manager ? manager->GetLevelDifficultyToSwitchUI() : UI::LevelDifficulty::EventName::Normal, *this);
}

void FetchRemoteSprite::AssignSpritesToImages() {
    auto handler = RemoteSpritesHandler::Instance();
    if (!handler) return;
    for (const auto& element : RemoteImageComponents) {
        std::string sprite = handler->getRemoteSpriteByID(GroupId, element.UrlProperties.spriteID);
        // Both checks are needed: an empty name would replace the authored sprite, and the image
        // reference may be unset.
        if (!sprite.empty() && element.AssociatedImage) element.AssociatedImage->SetSprite(sprite);
    }
}
