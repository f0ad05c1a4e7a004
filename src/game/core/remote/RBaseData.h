#pragma once
#include "base/Reflect.h"

#include <string>

namespace GameRemoteData {

/// The base of every remote-configuration record: the name of the record's parameter on the
/// remote-configuration service, whose document overwrites the record.
struct RBaseData {
    std::string dataKey;

    RECORD(RBaseData, dataKey)
};

} // namespace GameRemoteData
