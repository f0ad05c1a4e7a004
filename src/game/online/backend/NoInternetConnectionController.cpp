#include "game/online/backend/NoInternetConnectionController.h"

#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/core/remote/localization/Localize.h"
#include "game/ui/framework/popups/PopupUI.h"

#include <any>

namespace com::tarvo::qel::server::core {

REGISTER(NoInternetConnectionController)

namespace {

/// The text of the parameter at that place when it is a non-empty text.
std::string TextParameter(const List<std::any>& parameters, int at) {
    if (parameters.Count() <= at) return {};
    if (const auto* text = std::any_cast<std::string>(&parameters[at])) return *text;
    if (const auto* chars = std::any_cast<const char*>(&parameters[at]); chars && *chars) return *chars;
    return {};
}

/// A label bound to a text follows the language from then on; any other gets the translation now.
void Show(const Ref<Label>& label, const std::string& key) {
    if (!label) return;
    if (auto bound = label->ObjectRef()->GetComponent<Localize>()) {
        bound->Translate(key);
        return;
    }
    label->SetText(LocalizationManager::GetTranslation(key, "Common_UI"));
}

} // namespace

void NoInternetConnectionController::Start() {
    std::string title = titleLocalizeKey, message = messageLocalizeKey;
    auto ui = ObjectRef()->GetComponent<Kelvane::Popup::PopupUI>();
    if (ui && ui->popupParamsData && !ui->popupParamsData->empty()) {
        if (auto first = TextParameter(*ui->popupParamsData, 0); !first.empty()) title = first;
        if (auto second = TextParameter(*ui->popupParamsData, 1); !second.empty()) message = second;
    }
    Show(titleText, title);
    Show(messageText, message);
}

} // namespace com::tarvo::qel::server::core
