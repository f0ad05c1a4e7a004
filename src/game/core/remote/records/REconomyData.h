/*
 * Groups three conversion curves under one switch.
 */
#pragma once
#include "game/core/foundation/layout/LinearInterpolationData.h"
#include "game/core/remote/RBaseData.h"

namespace GameRemoteData {

/// Currency conversion curves.
struct REconomyData : RBaseData {
    // Off until data turns it on.
    bool isOn = false;
    // Despite the "Json" in their names, these members hold structured curve records, not text.
    LinearInterpolationData gemToCoinConversionJson;
    LinearInterpolationData timeToGemConversionJson;
    LinearInterpolationData gemToBankNotesConversionJson;
    RECORD(REconomyData, isOn, gemToCoinConversionJson, timeToGemConversionJson, gemToBankNotesConversionJson)
};

} // namespace GameRemoteData
