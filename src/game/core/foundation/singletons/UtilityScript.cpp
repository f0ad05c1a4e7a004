#include "game/core/foundation/singletons/UtilityScript.h"

#include "game/core/remote/localization/LocalizationManager.h"

namespace ExtraTools {

std::string UtilityScript::GetLocalizedText(const std::string& key) {
    if (key.empty()) return {};
    return LocalizationManager::GetTranslation(key, "Common_UI");
}

} // namespace ExtraTools
