#pragma once
#include <string>
#include <string_view>

namespace platform {

/// Text for a part of an address: every byte but letters, digits, "-", "_", ".", "~" and those in `keep` becomes
/// "%" and two upper-case hexadecimal digits.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

} // namespace platform
