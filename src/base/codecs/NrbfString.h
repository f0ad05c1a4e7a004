#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// A binary remoting stream whose root object is one string: the serialization header, the string record
/// (object id 1, the UTF-8 byte length as a 7-bit variable-length prefix, the UTF-8 bytes) and the end record.
/// Save part files hold their JSON text this way.

/// The complete stream for `text`. Texts of 2^31 bytes or more throw CodecError.
std::vector<uint8_t> EncodeNrbfString(std::string_view text);
/// The same stream in a string of bytes, as files are written.
std::string EncodeNrbfStringBytes(std::string_view text);

/// The root string of a stream. Reading stops at the end record, so bytes after it are ignored (a file
/// rewritten with a shorter text keeps its old tail). A stream that is cut short, holds another record
/// type, another version or a root that is not the string throws CodecError.
std::string DecodeNrbfString(std::span<const uint8_t> bytes);

/// The variable-length prefix: 7 bits a byte, lowest group first, the top bit set on all but the last byte.
std::vector<uint8_t> EncodeNrbfLength(uint32_t length);
