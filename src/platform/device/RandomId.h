#pragma once
#include <cstddef>
#include <string>

namespace platform {

/// byteCount bytes from the system's cryptographic random source, as lower-case hexadecimal. Throws PlatformError
/// when the source fails, never falls back to a weaker one.
std::string RandomHex(size_t byteCount);

} // namespace platform
