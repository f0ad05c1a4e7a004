#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Reflect.h"
#include "game/tutorials/data/TutorialRecords.h"

#include <string>

/// One tutorial sound: its name in the tutorial data, the clip and the volume it plays at.
struct SFXCollectionData {
    SFXName sName = SFXName::Sound1;
    std::string clip;
    float volume = 1;
    RECORD(SFXCollectionData, sName, clip, volume)
};

/// The tutorials' sounds, shipped as "config/tutorials/sfx.json".
class SFXData {
public:
    List<SFXCollectionData> SFXList;

    /// The shipped list, read once; an empty list when the file is missing. A broken file throws FormatError.
    static Shared<SFXData> Shipped();
    static Shared<SFXData> FromJsonText(const std::string& text);
    /// The first entry of that name, or null.
    const SFXCollectionData* Find(SFXName name) const;

    RECORD(SFXData, SFXList)
};
