#pragma once
#include "game/core/remote/RBaseData.h"

namespace GameRemoteData {

/// The remote log upload. The build's default log endpoint is a deployment setting, never a value in code.
struct RServerLogData : RBaseData {
    bool isFeatureEnable = true;
    std::string userDevicesCsv;
    std::string devLogServerUrl;
    std::string liveLogServerUrl;

    /// `liveLogServerUrl`, else the build's default log endpoint.
    std::string LogServerUrl() const;
    /// The build's default log endpoint, whatever the fields hold.
    std::string LiveLogServerUrl() const;
    std::string DevLogServerUrl() const;
    /// A record with the feature on and every text empty.
    static RServerLogData New();

    RECORD(RServerLogData, isFeatureEnable, userDevicesCsv, devLogServerUrl, liveLogServerUrl)
};

} // namespace GameRemoteData
