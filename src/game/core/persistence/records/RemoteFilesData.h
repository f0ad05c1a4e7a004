#pragma once
#include "base/Containers.h"
#include "game/core/persistence/SaveableObject.h"
#include "game/online/remote/FileInfo.h"

namespace SaveSpace {

/// A list of remote files, written back as it was loaded.
class RemoteFilesData : public SaveableObject {
public:
    SAVE_PART_KEY(REMOTEFILES_DATA)

    List<GameRemoteData::FileInfo> remoteFilesData;

    RECORD(RemoteFilesData, remoteFilesData)
};

} // namespace SaveSpace
