#pragma once
#include "game/core/remote/RBaseData.h"

namespace GameRemoteData {

/// The version label of the configuration set: words joined by "_", a number last.
struct RVersionKeyData : RBaseData {
    std::string versionKey;

    /// The number after the last "_" (the whole key without one); 0 for an empty key. FormatError otherwise.
    int GetNumberFromVersionKey() const;

    RECORD(RVersionKeyData, versionKey)
};

} // namespace GameRemoteData
