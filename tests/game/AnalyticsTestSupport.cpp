/*
 * Hooks the analytics tests into the game's process-wide services and turns what was recorded into
 * values a test can compare. The fixture's constructor sets the log hook, connects one recording
 * object as four sinks and installs the services. The destructor takes all of this down again,
 * because the hook and the installed pointers lead into the fixture. HTTP requests are only stored
 * by Send and get their answers in a later Poll.
 */
#include "AnalyticsTestSupport.h"

#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"

namespace analytics_testing {

// The first parameter of that name decides. A missing name and an empty string both give "", so
// use Has to tell them apart; a value of none of the four types gives "null".
std::string LoggedEvent::Text(const std::string& key) const {
    for (const auto& [name, value] : parameters) {
        if (name != key) continue;
        if (auto* d = std::get_if<double>(&value)) return ToText(*d);
        if (auto* i = std::get_if<int64_t>(&value)) return ToText(*i);
        if (auto* s = std::get_if<std::string>(&value)) return *s;
        if (auto* b = std::get_if<bool>(&value)) return ToText(*b);
        return "null";
    }
    return "";
}

bool LoggedEvent::Has(const std::string& key) const {
    for (const auto& [name, value] : parameters)
        if (name == key) return true;
    return false;
}

std::vector<std::string> LoggedEvent::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [name, value] : parameters)
        keys.push_back(name);
    return keys;
}

std::vector<std::string> RecordingReporting::Names() const {
    std::vector<std::string> names;
    for (const auto& e : events)
        names.push_back(e.name);
    return names;
}

std::string RecordingReporting::Property(const std::string& name) const {
    std::string value;
    for (const auto& [key, v] : properties)
        if (key == name) value = v;
    return value;
}

// The fields count from 0 and the ids from 1: world 0, cuisine 0, level 4 gives the numbers 1, 1
// and 5.
std::string TestState::CurrentLevelId() const {
    return Format("W{0:D2}_C{1:D2}_L{2:D3}", world + 1, cuisine + 1, level + 1);
}

std::string TestState::CurrentCuisineId() const {
    return Format("W{0:D2}_C{1:D2}", world + 1, cuisine + 1);
}

// The id is the new length of sent, so the first request gets 1 and, while sent is not cleared,
// request n is sent[n - 1].
platform::HttpRequestId ScriptedHttp::Send(platform::HttpRequest request, platform::HttpCallback onDone) {
    sent.push_back(std::move(request));
    waiting.push_back(std::move(onDone));
    return sent.size();
}

void ScriptedHttp::Poll() {
    // The callbacks are moved out first because one of them may call Send. Its request then waits
    // for the next Poll instead of growing the list this loop walks.
    auto due = std::move(waiting);
    waiting.clear();
    for (auto& done : due) {
        platform::HttpResponse response;
        response.status = status;
        // Status 0 is a connection error, 200 and 399 are successes, and 400 or 404 is a protocol
        // error.
        response.result = status == 0    ? platform::HttpResult::ConnectionError
                          : status < 400 ? platform::HttpResult::Success
                                         : platform::HttpResult::ProtocolError;
        if (status == 0) response.error = "no connection";
        done(response);
    }
}

AnalyticsFixture::AnalyticsFixture(bool ready) {
    SetLogHook([this](std::string_view message, std::string_view) { log.emplace_back(message); });
    AnalyticsSinks sinks;
    sinks.service = &reporting;
    sinks.crashes = &reporting;
    sinks.attribution = &reporting;
    sinks.social = &reporting;
    AnalyticsServiceWrapper::Connect(sinks);
    Install();
    if (ready) MakeReady();
}

AnalyticsFixture::~AnalyticsFixture() {
    // The hook goes first: its lambda holds this fixture and writes to log, which is about to be
    // destroyed.
    SetLogHook({});
    // The sinks and the service are this fixture's: the next test connects its own.
    AnalyticsServiceWrapper::Connect({});
    AnalyticsServiceManager::Reset();
    AnalyticsGameState::Install(nullptr);
    GameServices::Uninstall();
}

int AnalyticsFixture::QueuedCount(const std::string& text) {
    int n = 0;
    for (const auto& entry : QelDebug::Queue())
        if (entry.logMessage.find(text) != std::string::npos) ++n;
    return n;
}

// Builds the whole set anew from the members on each call, so adding files later keeps the content
// and the client added before.
void AnalyticsFixture::Install() {
    GameServiceSet set;
    set.preferences = &preferences;
    set.device = &device;
    set.clock = &clock;
    set.content = content;
    set.files = files;
    set.http = http;
    if (http) set.reachability = &reachability;
    set.appVersion = "1.4.2";
    GameServices::Install(set);
}

void AnalyticsFixture::InstallContent(platform::FileStore& shipped) {
    content = &shipped;
    Install();
}

void AnalyticsFixture::InstallFiles(platform::FileStore& writable) {
    files = &writable;
    Install();
}

void AnalyticsFixture::InstallHttp(platform::HttpClient& client) {
    http = &client;
    Install();
}

void AnalyticsFixture::MakeReady() {
    AnalyticsServiceManager::InitAnalyticsService(reporting);
    // The recorder keeps the check's callback instead of running it, so the answer that makes the
    // service ready has to be given here.
    if (reporting.pendingCheck) reporting.pendingCheck(true, "Available");
}

std::shared_ptr<TestState> AnalyticsFixture::InstallState() {
    auto state = std::make_shared<TestState>();
    AnalyticsGameState::Install(state);
    return state;
}

int AnalyticsFixture::LogCount(const std::string& text) const {
    int n = 0;
    for (const auto& line : log)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace analytics_testing
