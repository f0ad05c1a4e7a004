#include "game/ui/framework/loading/LoadingTips.h"

#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "platform/prefs/Preferences.h"

REGISTER(LoadingTips)

void LoadingTips::OnEnable() {
    auto& preferences = GameServices::Preferences();
    int stored = preferences.GetInt(cachedListKey, 0);
    const int count = static_cast<int>(loadingTipsKeys.size());
    if (count == 0) return;
    // An index stored when the list was longer is wrapped into the list, so that the tips go on.
    i = ((stored % count) + count) % count;
    finalText = loadingTipsKeys[static_cast<size_t>(i)];
    locAsset->SetText(LocalizationManager::GetTranslation(finalText, "Common_UI"));
    int next = i + 1 >= static_cast<int>(loadingTipsKeys.size()) ? 0 : i + 1;
    if (next != stored) preferences.SetInt(cachedListKey, next);
    QelDebug::Log("finalText :: " + finalText);
}
