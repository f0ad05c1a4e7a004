#include "base/Event.h"

#include <atomic>

std::uint64_t event_detail::NextIdentity() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}
