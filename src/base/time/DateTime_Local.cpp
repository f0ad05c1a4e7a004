#include "base/time/DateTime.h"

#include <algorithm>
#include <ctime>

namespace {

// The device zone's offset from universal time at a universal instant given in ticks.
int64_t LocalOffsetTicksAt(int64_t utcTicks) {
    const auto seconds = static_cast<time_t>((utcTicks - DateTime::unixEpochTicks) / TimeSpan::ticksPerSecond);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) return 0;
    return static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::ticksPerSecond;
}

int64_t Clamp(int64_t ticks) {
    return std::max<int64_t>(0, std::min(ticks, DateTime::maxTicks));
}

} // namespace

DateTime DateTime::ToLocalTime() const {
    if (kind == DateTimeKind::Local) return *this;
    return DateTime(Clamp(ticks + LocalOffsetTicksAt(ticks)), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind == DateTimeKind::Utc) return *this;
    // The offset depends on the universal instant being looked for: guess it from the local value, then
    // correct it once, which settles every change of offset except the hour skipped or repeated by it.
    const int64_t guess = ticks - LocalOffsetTicksAt(ticks);
    return DateTime(Clamp(ticks - LocalOffsetTicksAt(guess)), DateTimeKind::Utc);
}
