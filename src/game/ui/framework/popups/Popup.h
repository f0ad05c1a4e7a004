#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "engine/scene/Object.h"

#include <any>
#include <functional>
#include <optional>
#include <string>

namespace Kelvane::Popup {

/// Told how a popup ended: 0, 1, 2 for its buttons, -1 for back, a background tap and programmatic hides.
using PopupAction = std::function<void(int action)>;

/// One named popup, shared by every showing of it.
class Popup {
public:
    explicit Popup(std::string name) : name(std::move(name)) {}

    /// Runs once when the popup closes, then is cleared.
    PopupAction popupAction;
    Shared<List<std::any>> popupParamsData = MakeShared<List<std::any>>();
    int priority = 0;
    /// The live instance while the popup is open.
    Ref<Object> popupObject;
    /// Texts set on the popup when it opens (title_text, body_text, btn1_name ...).
    std::optional<Dict<std::string, std::string>> myPopupDictionary;

    const std::string& popupName() const { return name; }

private:
    std::string name;
};

} // namespace Kelvane::Popup
