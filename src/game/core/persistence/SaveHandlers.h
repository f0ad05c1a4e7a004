/*
 * Wraps one shared save record per class: the constructor keeps the handle it is given and the
 * getter answers that same handle, so a change made through it reaches every holder of the record.
 * Nothing here writes to disk.
 */
#pragma once
#include "base/Handle.h"
#include "game/core/persistence/records/OfferSaveData.h"
#include "game/core/persistence/records/PopupSaveData.h"
#include "game/core/persistence/records/RemoteFilesData.h"
#include "game/core/persistence/records/UiSaveData.h"

// Thin holders of small save records, built by the facade over the loaded root. Features change the records
// through the public members.

class UiSaveHandler {
public:
    explicit UiSaveHandler(Shared<SaveSpace::UiSaveData> record) : uiSaveData(record) {}
    Shared<SaveSpace::UiSaveData> GetUiSaveData() const { return uiSaveData; }

    Shared<SaveSpace::UiSaveData> uiSaveData;
};

namespace SaveSpace {

class OfferSaveDataHandler {
public:
    explicit OfferSaveDataHandler(Shared<OfferSaveData> record) : data(record) {}
    Shared<OfferSaveData> GetOfferSaveData() const { return data; }

    Shared<OfferSaveData> data;
};

// Its handle is private, unlike those of the other holders, so outside code cannot point it at
// another record, though it can still change the record's contents through the getter.
class PopupSaveDataHandler {
public:
    explicit PopupSaveDataHandler(Shared<PopupSaveData> record) : _data(record) {}
    Shared<PopupSaveData> GetPopupSaveData() const { return _data; }

private:
    Shared<PopupSaveData> _data;
};

class RemoteFilesHandler {
public:
    explicit RemoteFilesHandler(Shared<RemoteFilesData> record) : data(record) {}
    Shared<RemoteFilesData> GetRemoteFilesData() const { return data; }

    Shared<RemoteFilesData> data;
};

} // namespace SaveSpace
