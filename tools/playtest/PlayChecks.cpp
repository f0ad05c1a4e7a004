// The conditions a script waits for or checks, and what they read: the analytics log, the server's rows, the logs.
#include "playtest/PlayRunner.h"
#include "playtest/PlayRunnerParts.h"

#include "game/core/persistence/PartFile.h"
#include "game/kitchen/level/GameManager.h"

#include "platform/net/HttpClient.h"
#include "platform/services/ServiceControl.h"

#include "local/server/SqliteDatabase.h"
#include "playtest/PlaySave.h"
#include "playtest/PlayWorld.h"
#include "playtest/WindowInput.h"

#include "base/Errors.h"
#include "base/Text.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/draw/Display.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/Screen.h"
#include "engine/host/GameHost.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"

#include "base/Json.h"
#include "base/time/WallClock.h"
#include "engine/text/FontSet.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/persistence/SaveHandlers.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/core/persistence/TutorialDataHandler.h"
#include "game/core/persistence/records/UiSaveData.h"
#include "game/core/remote/RemoteDataHandler.h"
#include "game/core/remote/localization/LocalizationConfiguration.h"
#include "game/core/remote/localization/LocalizeTypes.h"
#include "game/events/EventManager.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "game/tutorials/triggers/TriggerList.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/ProjectInitialization.h"
#include "game/ui/framework/screenflow/SceneSwitch.h"

#include "playtest/Autoplay.h"
#include "playtest/Film.h"
#include "playtest/Stranger.h"
#include <algorithm>
#include <charconv>
#include <chrono>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>

using play_runner::Fail;
using play_runner::SettleSave;

// Decides whether a script's condition holds at the moment of the call, by asking the running
// game, its files, its logs or the local server's database. Holds gets the whole line as words and
// the position where the condition starts, takes the word there as the kind, and calls itself for
// or and not. Screen conditions go to play_world and saved values to play_save, while EventCount,
// ServerRowCount and TokenLogged read what the game has reported. No answer is kept between calls.
// A malformed condition ends in Fail instead of false, so that a typo is not taken for a condition
// that does not hold yet.
bool PlayRunner::Holds(const std::vector<std::string>& w, std::size_t at) const {
    if (at >= w.size()) Fail("a condition is missing");
    // A or B: either holds. Each side is evaluated with the words before the condition, so that its positions stay.
    if (auto split = std::find(w.begin() + static_cast<long>(at), w.end(), "or"); split != w.end()) {
        // With the words "expect screen A or popup B" and at = 1, left becomes "expect screen A"
        // and right "expect popup B", so at points to the kind in both. A further or stays in
        // right and is split by the next call.
        std::vector<std::string> left(w.begin(), split);
        std::vector<std::string> right(w.begin(), w.begin() + static_cast<long>(at));
        right.insert(right.end(), split + 1, w.end());
        // A side no longer than the words before the condition has no condition of its own: the or
        // stood first or last.
        if (left.size() == at || right.size() == at) Fail("write it as: CONDITION or CONDITION");
        bool first = Holds(left, at);
        bool second = Holds(right, at); // both are read, so that a malformed one fails at once
        return first || second;
    }
    // This comes after the split, so not binds tighter than or: "not A or B" means (not A) or B.
    if (w[at] == "not") return !Holds(w, at + 1);
    const std::string& kind = w[at];
    // Positions count from the kind word, so arg(1) is the first operand. The bounds are checked
    // only when a word is asked for, so optional words need their own size test before arg is
    // called.
    auto arg = [&](std::size_t i) -> const std::string& {
        if (at + i >= w.size()) Fail("the condition " + kind + " needs more words");
        return w[at + i];
    };
    if (kind == "screen") return play_world::ScreenName() == arg(1);
    if (kind == "popup") return play_world::PopupOpen(arg(1));
    if (kind == "visible") return play_world::Visible(arg(1));
    if (kind == "text") {
        // The script line was split into words, so the wanted text is joined again with single
        // spaces: "text Title Level 3" compares with "Level 3". With no words after the name, the
        // condition holds for an empty text.
        std::string wanted;
        for (std::size_t i = at + 2; i < w.size(); ++i)
            wanted += (i > at + 2 ? " " : "") + w[i];
        return play_world::TextOf(arg(1)) == wanted;
    }
    if (kind == "fits") return play_world::Fits(arg(1));
    // The given size is a minimum, with 0.01 of slack for float rounding: 24 accepts 23.995.
    if (kind == "text-size")
        return play_world::TextSizeOf(arg(1)) >= static_cast<float>(Number(arg(2), "a font size")) - 0.01f;
    if (kind == "apart") {
        // With PIXELS, at least that much room between them, such as a button's name and the bar under it.
        std::int64_t room = 0;
        // The size test comes first, so that arg(3) is not asked for when PIXELS is left out; room
        // then stays 0.
        if (at + 3 < w.size() && (!TryParseInt64(arg(3), room) || room < 0))
            Fail("write it as: apart NAME OTHER, or apart NAME OTHER PIXELS");
        return play_world::Apart(arg(1), arg(2), static_cast<float>(room));
    }
    if (kind == "clear-of-middle") return play_world::ClearOfMiddle(arg(1), arg(2));
    if (kind == "on-screen") {
        std::int64_t margin = 0;
        if (!TryParseInt64(arg(2), margin) || margin < 0) Fail("write it as: on-screen NAME PIXELS");
        return play_world::OnScreen(arg(1), static_cast<float>(margin));
    }
    if (kind == "under") {
        std::int64_t gap = 0;
        if (!TryParseInt64(arg(3), gap) || gap < 0) Fail("write it as: under NAME OTHER PIXELS");
        return play_world::Under(arg(1), arg(2), static_cast<float>(gap));
    }
    if (kind == "fill") {
        auto fill = play_world::FillOf(arg(1));
        // A missing image fails the script, as it does for tint, because false would look like a
        // wrong amount.
        if (!fill) Fail(arg(1) + " has no image to fill");
        // The fill may be off by 0.01 either way: for 0.5, 0.495 holds and 0.52 does not.
        return std::abs(*fill - static_cast<float>(Number(arg(2), "a fill from 0 to 1"))) <= 0.01f;
    }
    if (kind == "tint") {
        auto tint = play_world::TintOf(arg(1));
        if (!tint) Fail(arg(1) + " has no image to tint");
        return *tint == arg(2);
    }
    // The given scale is an upper limit, not an exact value.
    if (kind == "scale") return play_world::ScaleOf(arg(1)) <= static_cast<float>(Number(arg(2), "a scale"));
    if (kind == "centred") {
        std::int64_t distance = 0;
        if (!TryParseInt64(arg(2), distance) || distance < 0) Fail("write it as: centred NAME PIXELS");
        return play_world::CentredInScroll(arg(1), static_cast<float>(distance));
    }
    if (kind == "behind") return play_world::Behind(arg(1), arg(2));
    // Strictly wider: at 1920x1080 a ratio of 1.7 holds, since 1920 > 1836, and 1.78 does not,
    // since 1922.4 is more than 1920.
    if (kind == "wider") return Screen::Width() > Number(arg(1), "a ratio of width to height") * Screen::Height();
    if (kind == "guests-apart") return play_world::GuestsApart();
    if (kind == "sprite") return play_world::SpriteOf(arg(1)) == arg(2) || play_world::RigShows(arg(1), arg(2));
    if (kind == "animation") return play_world::AnimationOf(arg(1)) == arg(2);
    if (kind == "music") {
        // The state word is checked first, since a misspelt one would otherwise just never match.
        if (arg(1) != "playing" && arg(1) != "paused" && arg(1) != "stopped")
            Fail("the music is playing, paused or stopped, not \"" + arg(1) + "\"");
        if (play_world::MusicState() != arg(1)) return false;
        // An optional track names the clip: `music playing music_map`.
        return at + 2 >= w.size() || play_world::MusicTrack() == w[at + 2];
    }
    if (kind == "save") {
        SettleSave();
        // A value of * holds for anything present.
        auto value = play_save::ValueAt(host.Data().Files(), arg(1));
        // A value that is absent does not hold even for *, so "not save PATH *" checks that
        // nothing is stored there.
        return value && (arg(2) == "*" || *value == arg(2));
    }
    if (kind == "pref") {
        SettleSave();
        auto value = play_save::IntPrefOf(host.Data().Files(), arg(1));
        return value && (arg(2) == "*" || *value == arg(2));
    }
    // The clamp to the end gives an empty list when the optional words are left out, where the
    // plain sum could point past the end.
    auto rest = [&](std::size_t from) {
        return std::vector<std::string>(w.begin() + static_cast<long>(std::min(at + from, w.size())), w.end());
    };
    auto count = [&](std::size_t i) {
        std::int64_t wanted = 0;
        if (!TryParseInt64(arg(i), wanted)) Fail("the condition " + kind + " needs a count, not \"" + arg(i) + "\"");
        return wanted;
    };
    if (kind == "event") return EventCount(arg(1), rest(2)) > 0;
    // The count must match exactly, while event needs only one match. In "events NAME 2 X" the
    // count is word 2, so the words to match start at 3, one later than for event.
    if (kind == "events") return EventCount(arg(1), rest(3)) == count(2);
    if (kind == "posted")
        return ServerRowCount("SELECT COUNT(*) FROM metrics WHERE json_extract(body, '$.eventName') = ?", arg(1)) ==
               count(2);
    // This query has no placeholder, and the empty text tells ServerRowCount to bind nothing.
    if (kind == "profiles") return ServerRowCount("SELECT COUNT(*) FROM profiles", "") == count(1);
    if (kind == "server-log") return ServerRowCount("SELECT COUNT(*) FROM logs WHERE instr(line, ?) > 0", arg(1)) > 0;
    if (kind == "files") {
        SettleSave();
        // The files directly in a folder of the writable data folder whose names end as given.
        std::int64_t found = 0;
        for (const auto& name : host.Data().Files().ListFiles(arg(1)))
            if (name.ends_with(arg(2))) ++found;
        return found == count(3);
    }
    if (kind == "token-logged") return TokenLogged();
    if (kind == "notification") {
        std::int64_t id = 0;
        if (!TryParseInt64(arg(1), id)) Fail("write it as: notification ID pending|delivered|shown [TYPE]");
        if (arg(2) != "pending" && arg(2) != "delivered" && arg(2) != "shown")
            Fail("a reminder is pending, delivered or shown, not \"" + arg(2) + "\"");
        if (!options.notification) Fail("this game has no reminders to ask about");
        // An empty type stands for a TYPE left out, which the callback set up in Main.cpp accepts
        // for any reminder in the asked state.
        return options.notification(static_cast<int>(id), arg(2), at + 3 < w.size() ? w[at + 3] : std::string());
    }
    // The game asked to end itself, as a developer setter does after it rewrote the save.
    if (kind == "quitting") return Engine::QuitRequested();
    if (kind == "file") {
        SettleSave();
        std::optional<std::string> text;
        try {
            text = host.Data().Files().Read(arg(1));
        } catch (const std::exception&) {
            // Fail is called in the handler, outside the try block, so its own error is not caught
            // here.
            Fail("\"" + arg(1) + "\" is not a path below the data folder");
        }
        // A missing file does not hold. Without a size, being there is enough; with one, the
        // length in bytes must be written the same, so 120 matches only a file of 120 bytes.
        return text && (at + 2 >= w.size() || std::to_string(text->size()) == arg(2));
    }
    // Every kind handled above returns before this point, so a new one must be added above this
    // line.
    Fail("there is no condition \"" + kind + "\"");
}

// Adds up the matching lines of the analytics and attribution logs, each with its rolled-over
// part: 3 in the old part, 2 in the current one and 1 in the attribution log give 6.
int PlayRunner::EventCount(const std::string& name, const std::vector<std::string>& wanted) const {
    if (options.analyticsLog.empty()) Fail("this game keeps no analytics log");
    // Settling has to come before the files are opened, since they are read only once per call.
    if (options.settleReports) options.settleReports();
    int count = 0;
    // The log moves to "<name>.1" when it grows large; both are read.
    for (const auto& log : {options.analyticsLog, options.attributionLog}) {
        if (log.empty()) continue;
        for (const auto& path : {log + ".1", log}) {
            // A log that does not exist yet opens as a failed stream, gives no lines and adds
            // nothing.
            std::ifstream in(path);
            std::string line;
            while (std::getline(in, line))
                if (play_save::EventMatches(line, name, wanted)) ++count;
        }
    }
    return count;
}

// Runs a query that counts rows and returns its single number. The text is bound as a parameter
// and not pasted into the SQL, so quotes in it do no harm to the statement.
std::int64_t PlayRunner::ServerRowCount(const char* sql, const std::string& text) const {
    if (options.serverRecords.empty()) Fail("this game runs no local server");
    // Before the server has made its database there are no rows, so the count is 0 and no database
    // is opened.
    if (!std::filesystem::exists(options.serverRecords)) return 0;
    local::SqliteDatabase database(options.serverRecords);
    auto row = database.Prepare(sql);
    if (!text.empty()) row.Bind(1, text);
    // One step is enough, because COUNT(*) without grouping gives exactly one row, even for an
    // empty table.
    row.Step();
    return row.Integer(0);
}

bool PlayRunner::TokenLogged() const {
    std::vector<std::string> tokens = options.heldTokens ? options.heldTokens() : std::vector<std::string>{};
    // An empty token would be found in every text and make the condition hold without a leak.
    std::erase_if(tokens, [](const std::string& t) { return t.empty(); });
    // With nothing to look for, false would let "not token-logged" pass without having checked
    // anything.
    if (tokens.empty()) Fail("the game holds no access token to look for");
    auto holdsToken = [&](const std::string& text) {
        for (const auto& token : tokens)
            if (text.find(token) != std::string::npos) return true;
        return false;
    };
    for (const auto& folder : options.logFolders) {
        std::error_code error;
        // The error code keeps a missing or unreadable folder from throwing: its walk ends and the
        // next folder is searched.
        for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
             !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
            if (!it->is_regular_file()) continue;
            // The file is read whole, as raw bytes, so a token is found wherever it stands, not
            // just within one line.
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            if (holdsToken(text.str())) return true;
        }
    }
    // Unlike in ServerRowCount, having no server database is no failure here, since the log
    // folders have been searched already.
    if (!options.serverRecords.empty() && std::filesystem::exists(options.serverRecords)) {
        local::SqliteDatabase database(options.serverRecords);
        auto row = database.Prepare("SELECT line FROM logs");
        while (row.Step())
            if (holdsToken(row.Text(0))) return true;
    }
    return false;
}
