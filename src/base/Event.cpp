#include "base/Event.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string_view>
#include <tuple>

namespace {
/// The tallies by place, kept for the whole process (never destroyed, so that events ending at exit still find
/// theirs). A place is keyed by its texts' addresses; the same place seen from two files is merged when read.
struct Tallies {
    using Place = std::tuple<const char*, const char*, std::uint_least32_t>;
    std::mutex mutex;
    std::map<Place, std::unique_ptr<event_detail::Tally>> byPlace;
};
Tallies& AllTallies() {
    static auto* tallies = new Tallies;
    return *tallies;
}
} // namespace

std::uint64_t event_detail::NextIdentity() {
    static std::atomic<std::uint64_t> next{0};
    return ++next;
}

event_detail::Tally& event_detail::TallyAt(const std::source_location& made) {
    auto& all = AllTallies();
    std::lock_guard lock(all.mutex);
    auto& tally = all.byPlace[{made.function_name(), made.file_name(), made.line()}];
    if (!tally) tally = std::make_unique<Tally>();
    return *tally;
}

std::vector<EventKind> EventListenersByKind() {
    std::map<std::string, long> byName;
    {
        auto& all = AllTallies();
        std::lock_guard lock(all.mutex);
        for (const auto& [place, tally] : all.byPlace) {
            std::string_view file = std::get<1>(place);
            file = file.substr(file.find_last_of('/') + 1);
            std::string name = std::string(std::get<0>(place)) + " (" + std::string(file) + ":" +
                               std::to_string(std::get<2>(place)) + ")";
            byName[name] += tally->listeners.load(std::memory_order_relaxed);
        }
    }
    std::vector<EventKind> kinds;
    kinds.reserve(byName.size());
    for (auto& [where, listeners] : byName)
        kinds.push_back({where, listeners});
    return kinds;
}
