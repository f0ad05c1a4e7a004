/*
 * Decides which log address a caller gets: the record's own live address if it is set, else the
 * default kept by `GameServices`.
 */
#include "game/core/remote/records/RServerLogData.h"

#include "game/core/foundation/GameServices.h"

namespace GameRemoteData {

namespace {
std::string DefaultLogEndpoint() {
    // `GameServices` is asked only once installed; before that the result is an empty string,
    // which callers must expect.
    return GameServices::IsInstalled() ? GameServices::DefaultLogServerUrl() : std::string();
}
} // namespace

std::string RServerLogData::LogServerUrl() const {
    return liveLogServerUrl.empty() ? DefaultLogEndpoint() : liveLogServerUrl;
}

std::string RServerLogData::LiveLogServerUrl() const {
    return DefaultLogEndpoint();
}

std::string RServerLogData::DevLogServerUrl() const {
    return DefaultLogEndpoint();
}

RServerLogData RServerLogData::New() {
    RServerLogData record;
    // Repeats the member's default, so a record made here stays on even if that default changes.
    record.isFeatureEnable = true;
    return record;
}

} // namespace GameRemoteData
