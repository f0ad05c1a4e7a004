#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"
#include "game/core/remote/localization/LocalizeTypes.h"

#include <string>

class Label;

/// Binds one label to one text of the localization sets and translates it again whenever the library
/// changes. A missing text shows its key.
class Localize : public Component {
public:
    std::string mainKey = "Common";
    std::string subKey = "UI";
    std::string localizeKey;
    List<Parameters> parametersList;
    /// The label written to; the one on the same object when not set.
    Ref<Label> textComponent;

    std::string KeyConcat() const { return mainKey + "_" + subKey; }
    void Translate();
    void Translate(const std::string& key);
    void Translate(const List<Parameters>& parameters);

private:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    ListenerId localizedListener = 0;

    AUTHORED(Localize, mainKey, subKey, localizeKey, parametersList, textComponent)
};
