// A fetched remote-configuration document laid over the record it names, as the game applies one: a document that
// fails leaves an error and the record as it was, one that reads gives a record that keeps its values through its
// JSON.
#include "fuzz/FuzzTarget.h"

#include "base/Json.h"
#include "game/core/remote/config/RemoteConfigControllerData.h"
#include "platform/files/DiskFileStore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using com::tarvo::qel::backend::data::RemoteConfigControllerData;

const GameRemoteData::RemoteData& BuiltIn() {
    static const RemoteConfigControllerData data = [] {
        platform::DiskFileStore shipped(std::string(fuzz::SourceFolder()) + "/content",
                                        platform::DiskFileStore::Access::ReadOnly);
        return RemoteConfigControllerData::Load(shipped);
    }();
    return *data.remoteData;
}

/// The record a document is for: the one its "dataKey" names, as the shipped documents do, else one by its length.
std::string FieldOf(std::string_view text, const std::vector<std::string>& fields) {
    auto key = text.find("\"dataKey\"");
    if (key != std::string_view::npos) {
        auto open = text.find('"', text.find(':', key));
        auto close = open == std::string_view::npos ? open : text.find('"', open + 1);
        if (close != std::string_view::npos) {
            std::string name(text.substr(open + 1, close - open - 1));
            for (const auto& field : fields)
                if (field == name) return name;
        }
    }
    return fields[text.size() % fields.size()];
}

} // namespace

FUZZ_TARGET(remote) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto& builtIn = BuiltIn();
    static const std::vector<std::string> fields = [&] {
        std::vector<std::string> names;
        ForEachField(builtIn, [&](std::string_view field, const auto& record) {
            if (record) names.emplace_back(field);
        });
        return names;
    }();
    if (fields.empty()) {
        std::fprintf(stderr, "no built-in remote record was read from %s/content\n", fuzz::SourceFolder());
        std::abort();
    }
    std::string wanted = FieldOf(text, fields);
    ForEachField(builtIn, [&](std::string_view field, const auto& record) {
        if (field != wanted || !record) return;
        using R = std::remove_cvref_t<decltype(*record)>;
        R updated = *record;
        try {
            FromJsonOverlay(updated, text);
        } catch (const std::exception&) {
            return;
        }
        std::string json = ToJson(updated);
        R again = *record;
        FromJsonOverlay(again, json);
        if (ToJson(again) != json) {
            std::fprintf(stderr, "the record %s did not read back as written:\n%s\n", wanted.c_str(), json.c_str());
            std::abort();
        }
    });
    return 0;
}
