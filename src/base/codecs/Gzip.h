#pragma once
#include <cstdint>
#include <span>
#include <vector>

/// The gzip stream of `bytes` (deflate, default level).
std::vector<uint8_t> GzipCompress(std::span<const uint8_t> bytes);

/// The bytes inflated from a gzip stream; several members one after another are inflated in turn.
/// A damaged or cut-short stream throws CodecError.
std::vector<uint8_t> GzipDecompress(std::span<const uint8_t> bytes);
