#pragma once
#include "game/core/persistence/GameDataEnum.h"

#include <string>

/// Base of the save part records. The part a record is saved as is a property of its class: each class keeps a
/// class-wide `GameDatakey` and answers its name. The dirty flag is never written and nothing relies on it: every
/// save compares whole files instead.
class SaveableObject {
public:
    SaveableObject() = default;
    SaveableObject(const SaveableObject&) = default;
    SaveableObject& operator=(const SaveableObject&) = default;
    virtual ~SaveableObject() = default;

    virtual std::string GetGameDataKey() const = 0;

    bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool dirty) { isDirty = dirty; }

private:
    bool isDirty = false;
};

/// The class-wide key of a part record and its name; inside the class body.
#define SAVE_PART_KEY(Part)                                                                                            \
    static constexpr GameDataEnum GameDatakey = GameDataEnum::Part;                                                    \
    std::string GetGameDataKey() const override {                                                                      \
        return #Part;                                                                                                  \
    }
