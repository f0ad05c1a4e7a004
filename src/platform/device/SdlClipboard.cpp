#include "platform/device/SdlClipboard.h"

#include <SDL.h>

namespace platform {

std::string SdlClipboard::GetText() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string copy(text);
    SDL_free(text);
    return copy;
}

void SdlClipboard::SetText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_SetClipboardText(std::string(text).c_str());
}

} // namespace platform
