#pragma once
#include <cstdint>

namespace platform {

/// The wall clock in ticks of 100 ns since 0001-01-01 00:00:00 UTC.
class WallClock {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    /// Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    virtual ~WallClock() = default;
    virtual int64_t UtcTicks() const = 0;
    /// Local time minus UTC at the current instant, in ticks.
    virtual int64_t LocalOffsetTicks() const = 0;
    int64_t LocalTicks() const { return UtcTicks() + LocalOffsetTicks(); }
};

/// The operating system's clock and time zone.
class SystemWallClock : public WallClock {
public:
    int64_t UtcTicks() const override;
    int64_t LocalOffsetTicks() const override;
};

/// A clock that stands still until a test sets or moves it.
class ManualWallClock : public WallClock {
public:
    explicit ManualWallClock(int64_t utcTicks = UnixEpochTicks, int64_t localOffsetTicks = 0)
        : utc(utcTicks), offset(localOffsetTicks) {}

    int64_t UtcTicks() const override { return utc; }
    int64_t LocalOffsetTicks() const override { return offset; }
    void Set(int64_t utcTicks) { utc = utcTicks; }
    void Advance(int64_t ticks) { utc += ticks; }
    void SetLocalOffset(int64_t ticks) { offset = ticks; }

private:
    int64_t utc;
    int64_t offset;
};

} // namespace platform
