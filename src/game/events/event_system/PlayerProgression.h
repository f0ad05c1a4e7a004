#pragma once
#include "base/Containers.h"
#include "base/Json.h"
#include "base/Reflect.h"

#include <string>

namespace Pantrova::EventSystem {

/// The player's own advance through one run of a live event. Its name is the progression id of the schedule.
class PlayerProgression {
public:
    virtual ~PlayerProgression() = default;

    std::string name;
    /// Levels completed, which is also the index of the next level to play.
    int CurrentLevel = 0;
    /// A level of this event was just won and its result is not yet applied.
    bool isLevelWon = false;
    /// Narration ids already played.
    List<std::string> completedNarration;

    /// True for an empty id, else whether the id was played.
    bool HasPlayNarration(const std::string& narration) const;

    /// The full class name the list text keeps for this record.
    virtual const char* TypeName() const = 0;
    virtual JsonValue ContentJson() const = 0;
    virtual void ReadContent(const JsonValue& json) = 0;

    RECORD(PlayerProgression, CurrentLevel, isLevelWon, completedNarration)
};

/// The player record of a pass event.
class DideziviPlayerProgression final : public PlayerProgression {
public:
    /// The pass was bought.
    bool KeyPurchased = false;

    static constexpr const char* FullName = "Pantrova.EventSystem.DideziviPlayerProgression";
    const char* TypeName() const override { return FullName; }
    JsonValue ContentJson() const override { return ToJsonValue(*this); }
    void ReadContent(const JsonValue& json) override { FromJsonValue(*this, json); }

    RECORD(DideziviPlayerProgression, KeyPurchased)
};

/// The player record of a map event.
class BrennickPlayerProgression final : public PlayerProgression {
public:
    static constexpr const char* FullName = "Pantrova.EventSystem.BrennickPlayerProgression";
    const char* TypeName() const override { return FullName; }
    JsonValue ContentJson() const override { return ToJsonValue(*this); }
    void ReadContent(const JsonValue& json) override { FromJsonValue(*this, json); }

    RECORD(BrennickPlayerProgression)
};

} // namespace Pantrova::EventSystem
