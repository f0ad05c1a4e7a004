#pragma once
#include "platform/device/Device.h"

namespace platform {

/// The system clipboard through SDL. Answers the empty text until the engine has started SDL's video.
class SdlClipboard : public Clipboard {
public:
    std::string GetText() const override;
    void SetText(std::string_view text) override;
};

} // namespace platform
