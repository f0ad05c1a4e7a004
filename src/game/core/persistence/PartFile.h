#pragma once
#include <string>
#include <string_view>

/// The bytes of a part or content file: one serialized string holding the text.
std::string EncodePartFile(std::string_view text);
/// The text of a part or content file; bytes after the end record are ignored. Throws CodecError on bytes that
/// are not such a file (for instance one cut short).
std::string DecodePartFile(std::string_view bytes);
