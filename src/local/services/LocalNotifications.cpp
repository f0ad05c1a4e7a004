#include "local/services/LocalNotifications.h"

#include "platform/device/UrlOpener.h"

#include <nlohmann/json.hpp>

namespace local {

namespace {

nlohmann::json Write(const LocalNotifications::Held& held) {
    nlohmann::json userData = nlohmann::json::array();
    for (const auto& [key, value] : held.notification.userData)
        userData.push_back({key, value});
    return {{"id", held.notification.id},           {"title", held.notification.title},
            {"text", held.notification.text},       {"userData", userData},
            {"profile", held.notification.profile}, {"badge", held.notification.badge},
            {"due", held.due.ToUnixSeconds()},      {"shownOnDesktop", held.shownOnDesktop}};
}

LocalNotifications::Held Read(const nlohmann::json& json) {
    LocalNotifications::Held held;
    held.notification.id = json.at("id").get<int>();
    held.notification.title = json.value("title", "");
    held.notification.text = json.value("text", "");
    if (auto found = json.find("userData"); found != json.end())
        for (const auto& pair : *found)
            held.notification.userData.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
    held.notification.profile = json.value("profile", "");
    held.notification.badge = json.value("badge", -1);
    held.due = DateTime::FromUnixSeconds(json.value("due", std::int64_t{0}));
    held.shownOnDesktop = json.value("shownOnDesktop", false);
    return held;
}

} // namespace

LocalNotifications::LocalNotifications(platform::FileStore& files, const WallClock& clock, std::string notifier)
    : files(files), clock(clock), notifier(std::move(notifier)) {
    Load();
}

void LocalNotifications::Load() {
    auto text = files.Read(FileName);
    if (!text) return;
    // A damaged file loses the reminders it held, not the game.
    try {
        auto json = nlohmann::json::parse(*text);
        badge = json.value("badge", 0);
        for (const auto& item : json.value("pending", nlohmann::json::array())) {
            auto held = Read(item);
            pending[held.notification.id] = std::move(held);
            soonestKnown = false;
        }
        for (const auto& item : json.value("delivered", nlohmann::json::array())) {
            auto held = Read(item);
            delivered[held.notification.id] = std::move(held);
        }
    } catch (const std::exception&) {
        pending.clear();
        soonestKnown = false;
        delivered.clear();
    }
}

LocalNotifications::~LocalNotifications() {
    try {
        WriteFile();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): a destructor has nobody to report to
        // The reminders of the last frame are lost; the file keeps those from before.
    }
}

void LocalNotifications::Store() {
    // Written once at the next poll: entering a screen schedules and cancels a dozen reminders at once.
    changed = true;
}

void LocalNotifications::WriteFile() {
    if (!changed) return;
    changed = false;
    nlohmann::json json{{"badge", badge}, {"pending", nlohmann::json::array()}, {"delivered", nlohmann::json::array()}};
    for (const auto& [id, held] : pending)
        json["pending"].push_back(Write(held));
    for (const auto& [id, held] : delivered)
        json["delivered"].push_back(Write(held));
    // Replaced whole, so that a kill leaves the reminders from before or after; not flushed to disk, since the game
    // schedules reminders from its frames (a life taken at a level's start) and a frame must not wait for the disk.
    try {
        files.WriteUnflushed(FileName, json.dump(1));
    } catch (...) {
        changed = true;
        throw;
    }
}

int LocalNotifications::Listen(std::function<void()> onInitialized, ClickListener onClicked) {
    listeners[++lastListener] = {std::move(onInitialized), std::move(onClicked)};
    return lastListener;
}

void LocalNotifications::StopListening(int id) {
    listeners.erase(id);
}

bool LocalNotifications::Initialize() {
    if (initialized) return true;
    initialized = true;
    // What fell due while the game was closed was shown by the desktop then: it is delivered now.
    Deliver(false);
    if (openedFrom) {
        auto found = delivered.find(*openedFrom);
        if (found != delivered.end()) {
            click = found->second.notification;
            delivered.erase(found);
            Store();
        } else {
            openedFromUnknown = true;
        }
    }
    return true;
}

bool LocalNotifications::Schedule(int delaySeconds, const Notification& notification) {
    if (delaySeconds <= 0) return false;
    pending[notification.id] = {notification, clock.UtcNow().AddSeconds(delaySeconds), false};
    soonestKnown = false;
    Store();
    return true;
}

void LocalNotifications::Cancel(int id) {
    if (pending.erase(id) == 0) return;
    soonestKnown = false;
    Store();
}

void LocalNotifications::CancelAll() {
    pending.clear();
    soonestKnown = false;
    Store();
}

void LocalNotifications::HideShown() {
    if (delivered.empty()) return;
    delivered.clear();
    Store();
}

void LocalNotifications::SetBadge(int number) {
    if (badge == number) return;
    badge = number;
    Store();
}

void LocalNotifications::Deliver(bool onDesktop) {
    auto now = clock.UtcNow();
    // Asked every frame: while the soonest is still to come, nothing pending is due.
    if (!soonestKnown) {
        for (const auto& [id, held] : pending)
            if (!soonestKnown || soonest > held.due) {
                soonest = held.due;
                soonestKnown = true;
            }
    }
    if (!soonestKnown || soonest > now) return;
    bool changed = false;
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->second.due > now) {
            ++it;
            continue;
        }
        Held held = std::move(it->second);
        it = pending.erase(it);
        soonestKnown = false;
        if (onDesktop && !notifier.empty())
            held.shownOnDesktop = platform::LaunchProgram(
                {notifier, "--app-name=Pantrova", held.notification.title, held.notification.text});
        if (held.notification.badge >= 0) badge = held.notification.badge;
        delivered[held.notification.id] = std::move(held);
        changed = true;
    }
    if (changed) Store();
}

void LocalNotifications::Poll() {
    if (initialized) Deliver(true);
    try {
        WriteFile();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): keeping the file is best effort
        // A disk that refuses the write (full, or made read-only) leaves the file as it was; the reminders stay held
        // and are written again at the next poll.
    }
    if (!initialized) return;
    if (initializedHeard) return;
    initializedHeard = true;
    // Copies: a listener may stop listening while it hears.
    auto heard = listeners;
    for (auto& [id, listener] : heard)
        if (listener.onInitialized) listener.onInitialized();
    if (!click) return;
    auto clicked = std::move(*click);
    click.reset();
    for (auto& [id, listener] : heard)
        if (listener.onClicked) listener.onClicked(clicked);
}

} // namespace local
