/*
 * Holds one answer mode per service name in a map behind a mutex, and turns script text into such
 * modes. Callers get a copy of the mode, so nothing they hold refers to the map after the lock is
 * released. The code stores a delay but never waits for it.
 */
#include "platform/services/ServiceControl.h"

#include <charconv>
#include <stdexcept>

namespace platform {

void ServiceControl::Set(std::string_view service, ServiceMode mode) {
    std::lock_guard lock(mutex);
    // Normal is stored as absence, so a name that was reset and one that was never set look the
    // same to Get.
    if (mode.kind == ServiceMode::Kind::Normal) {
        if (auto it = modes.find(service); it != modes.end()) modes.erase(it);
        return;
    }
    modes.insert_or_assign(std::string(service), mode);
}

ServiceMode ServiceControl::Get(std::string_view service) const {
    std::lock_guard lock(mutex);
    auto it = modes.find(service);
    return it == modes.end() ? ServiceMode{} : it->second;
}

void ServiceControl::Reset() {
    std::lock_guard lock(mutex);
    modes.clear();
}

ServiceMode ServiceControl::ParseMode(std::string_view text) {
    using Kind = ServiceMode::Kind;
    if (text == "normal") return {Kind::Normal};
    if (text == "fail") return {Kind::Fail};
    if (text == "cancel") return {Kind::Cancel};
    constexpr std::string_view late = "late ";
    if (text.substr(0, late.size()) == late) {
        std::string_view number = text.substr(late.size());
        double seconds = 0;
        auto result = std::from_chars(number.data(), number.data() + number.size(), seconds);
        // from_chars stops at the first character it cannot use, so the end check is what refuses
        // "late 2s" while "late 1.5" gives 1.5. "late -1" fails the sign check.
        if (result.ec == std::errc() && result.ptr == number.data() + number.size() && seconds >= 0)
            return {Kind::Late, seconds};
    }
    throw std::invalid_argument("Unknown service mode \"" + std::string(text) +
                                "\"; use normal, fail, cancel or late <seconds>");
}

} // namespace platform
