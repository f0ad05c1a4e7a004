// A record that reads must write JSON that reads back to the same JSON: a value the game keeps that it could not
// read again would be lost at the next start.
#pragma once
#include "base/Json.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

template <class R>
void ExpectRoundTrip(const R& record, const char* what) {
    std::string json = ToJson(record);
    R again{};
    FromJsonOverlay(again, json);
    if (ToJson(again) != json) {
        std::fprintf(stderr, "%s did not read back as written:\n%s\n%s\n", what, json.c_str(), ToJson(again).c_str());
        std::abort();
    }
}

} // namespace fuzz
