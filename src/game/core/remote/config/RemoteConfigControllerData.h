#pragma once
#include "game/core/remote/RemoteData.h"

#include <string_view>

namespace platform {
class FileStore;
}

namespace com::tarvo::qel::backend::data {

/// The built-in record set shipped with the build: one JSON document per record, named by the record's field
/// in the set, in the folder `config/remote/` of the read-only data folder. Its records are the live ones: they
/// are installed as they are and later overwritten in place.
class RemoteConfigControllerData {
public:
    static constexpr std::string_view Folder = "config/remote";

    /// Reads every record's document. A record whose document is missing or unreadable stays absent, with an
    /// error logged.
    static RemoteConfigControllerData Load(const platform::FileStore& shipped);

    Shared<GameRemoteData::RemoteData> remoteData = MakeShared<GameRemoteData::RemoteData>();
};

} // namespace com::tarvo::qel::backend::data
