#pragma once
#include <string>
#include <string_view>

namespace local {

/// The SHA-256 of bytes in lower-case hexadecimal.
std::string Sha256Hex(std::string_view bytes);

} // namespace local
