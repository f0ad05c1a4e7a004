#include "game/core/remote/localization/Localize.h"

#include "engine/ui/Label.h"
#include "game/core/remote/localization/LocalizationManager.h"

#include <algorithm>

REGISTER(Localize)

void Localize::OnEnable() {
    if (localizedListener) return;
    localizedListener = LocalizationManager::RegisterLocalizedEvent(
        Delegate<>(this, static_cast<void (Localize::*)()>(&Localize::Translate)));
    // Filled the first time it shows: an object made visible late in a frame is drawn before its Start runs, and
    // its label would be drawn empty for that frame. A set not read yet (a scene's own texts come with the scene)
    // is left to Start.
    const std::string set = KeyConcat();
    if (std::ranges::any_of(LocalizationManager::Library(),
                            [&set](const LocalizeLiraryData& data) { return data.localizeSetKey == set; }))
        Translate();
}

void Localize::Start() {
    // Again, for the key or parameters a creator set after adding the component.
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
