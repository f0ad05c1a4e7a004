#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/framework/presentation/vfx/FlyVFXTypes.h"

namespace VFX {

REGISTER(FlyVFXID)
REGISTER(CoinCollectedVFXController)

void CoinCollectedVFXController::Init(int coin) {
    text->SetText("+" + ToText(coin));
}

void CoinCollectedVFXController::Init(int coin, bool isTrashed) {
    if (!isTrashed) return;
    text->SetText("-" + ToText(coin));
    // TODO(game-link): show the current world's HUD coin, entry DataProvider.worldNumber of
    // GameLink.GetCommonSpriteDirectory().WorldHUDCoinImage, on CoinImage.
}

} // namespace VFX
