#pragma once
#include "base/time/DateTime.h"

#include <optional>

/// The source of the current date and time. Code that needs "now" takes a clock, so that tests and the
/// platform can decide what now is.
class WallClock {
public:
    virtual ~WallClock() = default;
    /// Universal time, kind Utc.
    virtual DateTime UtcNow() const = 0;
    /// The device's local time, kind Local.
    virtual DateTime Now() const { return UtcNow().ToLocalTime(); }
};

/// The device's own clock.
class SystemClock final : public WallClock {
public:
    DateTime UtcNow() const override;
};

/// Follows the device's clock shifted by an offset, or stands still at a set time once frozen. Advance moves a
/// frozen clock forward, or adds to the offset of a running one.
class AdjustableClock final : public WallClock {
public:
    DateTime UtcNow() const override;

    void SetOffset(TimeSpan shift) { offset = shift; }
    TimeSpan Offset() const { return offset; }
    /// Stops the clock at `utc`, taken as universal time whatever its kind.
    void Freeze(DateTime utc) { frozenAt = utc.WithKind(DateTimeKind::Utc); }
    /// Runs on from the device's clock and the offset again.
    void Resume() { frozenAt.reset(); }
    bool IsFrozen() const { return frozenAt.has_value(); }
    void Advance(TimeSpan step);

private:
    SystemClock system;
    TimeSpan offset;
    std::optional<DateTime> frozenAt;
};
