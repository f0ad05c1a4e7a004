#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Kelvane::Utility {

/// The deployment's pass phrase (6 letters and digits) and salt (13 bytes) of the framework's text cipher.
struct ConverterSecrets {
    std::string passPhrase;
    std::vector<std::uint8_t> salt;
};

/// Binary conversion with compression, and the framework's text cipher.
class ObjectConverter {
public:
    explicit ObjectConverter(ConverterSecrets secrets) : secrets(std::move(secrets)) {}

    /// The text as one serialized string, gzip-compressed; ToObject reverses it. Throws CodecError on bytes that
    /// are not such a stream.
    static std::vector<std::uint8_t> ToByteArray(std::string_view text);
    static std::string ToObject(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> Compress(const std::vector<std::uint8_t>& bytes);
    static std::vector<std::uint8_t> Decompress(const std::vector<std::uint8_t>& bytes);

    /// AES over the text's UTF-16 bytes, as Base64; Decrypt first turns blanks back into "+". Throws CodecError on
    /// text that does not decrypt.
    std::string Encrypt(std::string_view text) const;
    std::string Decrypt(std::string_view text) const;

private:
    ConverterSecrets secrets;
};

} // namespace Kelvane::Utility
