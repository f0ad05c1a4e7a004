#include "platform/device/RandomId.h"

#include "platform/PlatformError.h"

#include <openssl/rand.h>
#include <vector>

namespace platform {

std::string RandomHex(size_t byteCount) {
    std::vector<unsigned char> bytes(byteCount);
    if (byteCount > 0 && RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1)
        throw PlatformError("The system's random source failed");
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(byteCount * 2);
    for (unsigned char byte : bytes) {
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

} // namespace platform
