/*
 * Produces the version and build id texts and drives the label that reveals the build id after
 * repeated taps. Build ids come from JSON manifests in the shipped content: ReadManifest fetches
 * the text, ManifestKeys extracts two fields, and each failure on the way ends in the same
 * fallback text. The tap count lives in the preferences, so it outlasts a run and is shared by all
 * labels that use it.
 */
#include "game/online/services/device/BuildHelper.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/SceneObjectExtensions.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/files/FileStore.h"
#include "platform/prefs/Preferences.h"

#include <optional>

namespace {
/// The manifest's text; nothing when there is none or no shipped content to read it from.
std::optional<std::string> ReadManifest(const char* path) {
    try {
        return GameServices::Content().Read(path);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

platform::Preferences& Preferences() {
    return GameServices::Preferences();
}

/// The two keys of a manifest object; nullopt when the text is not an object or lacks either key.
std::optional<std::pair<std::string, std::string>> ManifestKeys(const std::string& text) {
    // Text that is not valid JSON ends as nullopt like a missing key, so callers have one failure
    // case to handle.
    try {
        auto json = ParseJson(text);
        if (!json.IsObject()) return std::nullopt;
        const auto* number = json.Find("buildNumber");
        const auto* target = json.Find("cloudBuildTargetName");
        if (!number || !target) return std::nullopt;
        // A build number may be stored as text or as a number: "42" and 42 both give 42, without
        // quotes.
        auto asText = [](const JsonValue& v) { return v.IsString() ? v.AsString() : WriteJson(v); };
        return std::make_pair(asText(*number), asText(*target));
    } catch (const FormatError&) {
        return std::nullopt;
    }
}
} // namespace

std::string BuildHelper::DefaultAppVersion() {
    return "V " + AppInfo::AppVersion();
}

std::string CloudBuildHelper::BuildUid() {
    auto text = ReadManifest(ManifestPath);
    return text ? BuildUidFrom(*text) : "x.x.x";
}

std::string CloudBuildHelper::BuildUidFrom(const std::string& manifestText) {
    auto keys = ManifestKeys(manifestText);
    return keys ? keys->first + "-" + keys->second : "x.x.x";
}

bool CloudBuildHelper::IsCloudBuildTextUnlocked() {
    // Taps one to four store 1 to 4 and stay locked; the fifth stores 5, which passes the test.
    return Preferences().GetInt(UnlockCloudBuildTextKey, 0) > 4;
}

std::string CloudBuildHelper::VersionText() {
    auto text = BuildHelper::DefaultAppVersion();
    return IsCloudBuildTextUnlocked() ? text + ", " + BuildUid() : text;
}

bool CloudBuildHelper::RegisterTap() {
    // Counting stops once unlocked, so the second check below can turn true just on the step from
    // 4 to 5.
    if (IsCloudBuildTextUnlocked()) return false;
    Preferences().SetInt(UnlockCloudBuildTextKey, Preferences().GetInt(UnlockCloudBuildTextKey, 0) + 1);
    return IsCloudBuildTextUnlocked();
}

void CloudBuildHelper::SetVersionText(Ref<Label> versionText, std::function<void()> onBuildTextUnlock) {
    std::string shown = BuildHelper::DefaultAppVersion();
    // Read up front and captured by the listener, so a tap does not read the manifest again.
    std::string suffix = ", " + BuildUid();
    if (!IsCloudBuildTextUnlocked()) {
        versionText->raycastTarget = true;
        auto button = GetOrAddComponent<Button>(versionText->object());
        // Without this, a second call for the same label would leave two listeners, and one tap
        // would count twice.
        button->onClick.RemoveAllListeners();
        button->onClick.Add(*button, [versionText, button, shown, suffix, onBuildTextUnlock] {
            if (!RegisterTap()) return;
            versionText->SetText(shown + suffix);
            button->onClick.RemoveAllListeners();
            if (onBuildTextUnlock) onBuildTextUnlock();
        });
    } else {
        shown += suffix;
    }
    versionText->SetText(shown);
}

REGISTER(ShowUDID)

void ShowUDID::Start() {
    if (!viewText) return;
    std::string udid;
    Try("ShowUDID", [&] { udid = UserDeviceInfo::Udid(); });
    viewText->SetText(udid);
}

std::string LocalBuildHelper::LocalBuildUid() {
    auto text = ReadManifest(ManifestPath);
    return text ? LocalBuildUidFrom(*text) : "x.x.x";
}

std::string LocalBuildHelper::LocalBuildUidFrom(const std::string& manifestText) {
    auto keys = ManifestKeys(manifestText);
    // Both keys are required even though just the target name is used: a manifest without
    // buildNumber gives the fallback.
    return keys ? keys->second : "x.x.x";
}
