/*
 * Base64Encode sizes its output up front and lets OpenSSL fill it, while Base64Decode first strips
 * blanks and line breaks into a copy, checks length, padding and alphabet on that copy, and then
 * decodes it. Input breaking one of those checks ends in a CodecError.
 */
#include "base/codecs/Base64.h"

#include "base/codecs/CodecError.h"

#include <openssl/evp.h>

namespace {

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    // Four characters for each started group of three bytes: 4 bytes give 4 * ((4 + 2) / 3) = 8.
    // The closing zero that EVP_EncodeBlock writes lands on the string's own terminator.
    std::string out(4 * ((bytes.size() + 2) / 3), '\0');
    if (bytes.empty()) return out;
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::vector<uint8_t> Base64Decode(std::string_view text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSkipped(c)) clean.push_back(c);
    if (clean.size() % 4 != 0) throw CodecError("Base64 text length is not a multiple of four");

    size_t padding = 0;
    // Stops at two, so a third "=" fails the alphabet check below.
    while (padding < 2 && padding < clean.size() && clean[clean.size() - 1 - padding] == '=')
        ++padding;
    for (size_t i = 0; i + padding < clean.size(); ++i)
        if (!IsAlphabet(clean[i])) throw CodecError("Base64 text holds an invalid character");

    std::vector<uint8_t> out(clean.size() / 4 * 3);
    if (clean.empty()) return out;
    const int written = EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(clean.data()),
                                        static_cast<int>(clean.size()));
    if (written < 0) throw CodecError("Base64 text could not be decoded");
    // EVP_DecodeBlock counts padding as zero bytes: "TQ==" reports 3, less 2 leaves 1.
    out.resize(static_cast<size_t>(written) - padding);
    return out;
}
