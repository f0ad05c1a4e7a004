/*
 * Reads the number at the end of a version key; an empty key gives 0.
 */
#include "game/core/remote/records/RVersionKeyData.h"

#include "base/Text.h"

namespace GameRemoteData {

int RVersionKeyData::GetNumberFromVersionKey() const {
    if (versionKey.empty()) return 0;
    auto cut = versionKey.rfind('_');
    // For "key_2_15" the last underscore is at index 5, so "15" is parsed. A key without an
    // underscore is parsed whole.
    return ParseInt(cut == std::string::npos ? std::string_view(versionKey)
                                             : std::string_view(versionKey).substr(cut + 1));
}

} // namespace GameRemoteData
