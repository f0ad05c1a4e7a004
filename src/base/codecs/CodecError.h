#pragma once
#include <stdexcept>

/// Thrown when bytes or text do not follow the format a codec expects: a cut-short stream, an unknown record,
/// bad Base64, a wrong key or damaged cipher text, an unreadable date. The message says what was wrong.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
