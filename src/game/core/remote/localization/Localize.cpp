#include "game/core/remote/localization/Localize.h"

#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationManager.h"

REGISTER(Localize)

void Localize::Start() {
    localizedListener = LocalizationManager::RegisterLocalizedEvent(
        Delegate<>(this, static_cast<void (Localize::*)()>(&Localize::Translate)));
    Translate();
}

void Localize::OnDestroy() {
    LocalizationManager::UnRegisterLocalizedEvent(localizedListener);
}

void Localize::Translate() {
    std::string text = LocalizationManager::GetTranslation(localizeKey, KeyConcat());
    if (text.empty()) return;
    if (!textComponent) textComponent = GetComponent<Label>();
    text = LocalizationManager::ReplacePrameters(parametersList, std::move(text));
    if (textComponent) textComponent->SetText(std::move(text));
}

void Localize::Translate(const std::string& key) {
    localizeKey = key;
    Translate();
}

void Localize::Translate(const List<Parameters>& parameters) {
    parametersList = parameters;
    Translate();
}
