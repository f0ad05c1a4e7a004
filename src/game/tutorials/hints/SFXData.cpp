/*
 * Loads the tutorial sound list from JSON text and finds sounds in it by name; the first list
 * Shipped reads from the file is kept and shared by its later calls.
 */
#include "game/tutorials/hints/SFXData.h"

#include "base/Json.h"
#include "game/kitchen/level/CuisineTables.h"

#include <fstream>
#include <sstream>

Shared<SFXData> SFXData::FromJsonText(const std::string& text) {
    auto data = MakeShared<SFXData>();
    FromJsonOverlay(*data, text);
    return data;
}

Shared<SFXData> SFXData::Shipped() {
    static Shared<SFXData> shipped;
    if (shipped) return shipped;
    std::ifstream file(CuisineTables::ContentFolder() + "/config/tutorials/sfx.json");
    // This empty list is not stored, so the next call tries the file again.
    if (!file) return MakeShared<SFXData>();
    std::stringstream text;
    text << file.rdbuf();
    shipped = FromJsonText(text.str());
    return shipped;
}

const SFXCollectionData* SFXData::Find(SFXName name) const {
    for (const auto& entry : SFXList)
        if (entry.sName == name) return &entry;
    return nullptr;
}
