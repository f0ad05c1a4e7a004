#pragma once
#include "engine/scene/Object.h"

#include <string>

class Label;

namespace com::tarvo::qel::server::core {

/// Fills the no-internet popup's title and message. The keys are the authored ones; a popup opened with parameters
/// takes a non-empty first text as its title key and a non-empty second one as its message key. Both are texts of
/// the set "Common_UI". Its OK button plays the click sound of its own.
class NoInternetConnectionController : public Component {
public:
    Ref<Label> titleText;
    Ref<Label> messageText;
    std::string titleLocalizeKey;
    std::string messageLocalizeKey;

private:
    void Start() override;

public:
    AUTHORED(NoInternetConnectionController, titleText, messageText, titleLocalizeKey, messageLocalizeKey)
    FIELD_MARKS(NoInternetConnectionController, TextKey(titleLocalizeKey), TextKey(messageLocalizeKey))
};

} // namespace com::tarvo::qel::server::core
