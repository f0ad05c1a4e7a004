/*
 * Delegates both directions to the NRBF string codec, whose exceptions pass through to the caller
 * uncaught.
 */
#include "game/core/persistence/PartFile.h"

#include "base/codecs/NrbfString.h"

#include <cstdint>
#include <span>

std::string EncodePartFile(std::string_view text) {
    return EncodeNrbfStringBytes(text);
}

std::string DecodePartFile(std::string_view bytes) {
    return DecodeNrbfString(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}
