/*
 * Builds the built-in record set by visiting each field of an empty set and reading the JSON
 * document named after it, with each record handled on its own.
 */
#include "game/core/remote/config/RemoteConfigControllerData.h"

#include "base/Json.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/files/FileStore.h"

#include <string>

namespace com::tarvo::qel::backend::data {

RemoteConfigControllerData RemoteConfigControllerData::Load(const platform::FileStore& shipped) {
    RemoteConfigControllerData data;
    ForEachField(*data.remoteData, [&](std::string_view field, auto& record) {
        std::string path = std::string(Folder) + "/" + std::string(field) + ".json";
        Try("RemoteConfigControllerData.Load " + path, [&] {
            auto text = shipped.Read(path);
            if (!text) {
                QelDebug::LogError("Built-in remote data is missing : " + path);
                return;
            }
            using R = std::remove_cvref_t<decltype(*record)>;
            // Filled apart and assigned only after the overlay succeeds, so a document that fails
            // half-way leaves the record absent, not partly filled.
            auto loaded = MakeShared<R>();
            FromJsonOverlay(*loaded, *text);
            record = loaded;
        });
    });
    return data;
}

} // namespace com::tarvo::qel::backend::data
