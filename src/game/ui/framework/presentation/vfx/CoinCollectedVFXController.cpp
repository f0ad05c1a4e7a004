/*
 * Writes the signed coin amount on a flying effect, and for a trashed item also sets the current
 * world's coin picture.
 */
#include "base/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/spritedirs/CommonSpriteDirectory.h"
#include "game/ui/framework/links/GameLink.h"
#include "game/ui/framework/presentation/vfx/FlyVFXTypes.h"

namespace VFX {

REGISTER(FlyVFXID)
REGISTER(CoinCollectedVFXController)

void CoinCollectedVFXController::Init(int coin) {
    text->SetText("+" + ToText(coin));
}

void CoinCollectedVFXController::Init(int coin, bool isTrashed) {
    // A false flag leaves both text and picture as they were.
    if (!isTrashed) return;
    text->SetText("-" + ToText(coin));
    // The current world's HUD coin: the entry at the world's number.
    const auto& coins = GameLink::GetCommonSpriteDirectory().WorldHUDCoinImage;
    auto provider = DataProvider::instance;
    // Without a provider entry 0 is used. An index outside the list or an empty sprite name keeps
    // the present picture.
    std::ptrdiff_t world = provider ? provider->worldNumber() : 0;
    if (CoinImage && world >= 0 && world < coins.Count() && !coins[world].sprite.empty())
        CoinImage->SetSprite(coins[world].sprite);
}

} // namespace VFX
