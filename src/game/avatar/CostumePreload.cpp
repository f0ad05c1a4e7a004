/*
 * Loads the image data of worn avatar items ahead of use and turns durations into short texts.
 * DownloadWearItemAssetBundle keeps a shared count of outstanding items, StartDownloadAssets
 * lowers it through a callback, and a delayed check reads it to decide whether to announce the
 * change. A separate path queues a content folder: StartDownloadingData and
 * OnAssetDownloadCompleted share downloadListener and isWaitTillDownloadData. The time functions
 * are independent of both paths, hold no state and are built on Split and Two.
 */
#include "game/avatar/CostumePreload.h"

#include "engine/animation/tween/Tween.h"
#include "game/avatar/AssetBundleDataHandler.h"
#include "game/avatar/AvatarSkin.h"
#include "game/avatar/BootStrapAvatarSystem.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <cstdio>
#include <memory>

namespace Customization {

namespace CostumePreload {
namespace {

// Zero means that no listener is registered; both functions of the folder download test for it
// before calling Remove.
ListenerId downloadListener = 0;

// An installed isInsideLevel overrides the screen flow completely. With no screen flow present the
// answer is false, so the announcement is allowed.
bool InsideLevel() {
    if (isInsideLevel) return isInsideLevel();
    auto flow = UI::VxScreenFlow::_sMyscreenFlow.TryGet();
    return flow && (flow->currentActiveScreen == Screens::Kitchen || flow->currentActiveScreen == Screens::EventGame);
}

// An installed `schedule` takes over the check entirely; the tween delay is then not started as
// well.
void Schedule(float seconds, std::function<void()> check) {
    if (schedule) {
        schedule(seconds, std::move(check));
        return;
    }
    Tween::Delay(seconds, std::move(check));
}

} // namespace

void StartDownloadingData(const std::string& downloadPath) {
    QelDebug::Log("StartDownloadingData:" + downloadPath);
    // The flag and the listener are both set before the download is queued, so an answer given
    // during the queueing call is still heard and its cleared flag is not overwritten.
    isWaitTillDownloadData = true;
    auto& completed = PlayerCustomisationAssetDownloadHandler::OnAssetBundleDownloadCompleteCallback;
    // Dropping the earlier listener first keeps a single registration when a second download
    // starts before the first has answered.
    if (downloadListener) completed.Remove(downloadListener);
    downloadListener = completed.Add(PlayerCustomisationAssetDownloadHandler::Listener(
        [](std::string status) { OnAssetDownloadCompleted(status); }));
    AssetBundleDataHandler::Instance().DownloadDataInQueue(downloadPath);
}

// A status other than "Success" leaves isWaitTillDownloadData set. The listener goes in either
// case, so one registration serves one answer, and hearing another takes a new
// StartDownloadingData.
void OnAssetDownloadCompleted(const std::string& status) {
    QelDebug::Log("OnAssetDownloadCompleted:" + status);
    if (status == "Success") isWaitTillDownloadData = false;
    if (downloadListener)
        PlayerCustomisationAssetDownloadHandler::OnAssetBundleDownloadCompleteCallback.Remove(downloadListener);
    downloadListener = 0;
}

void DownloadWearItemAssetBundle() {
    auto items = Controller::BootStrapAvatarSystem::Instance().GetAppliedCostumeDetails();
    // The count starts at the full number of items before any load begins, so callbacks only ever
    // lower it. It is shared because the delayed check runs after this function has returned. With
    // three items, one blank, one loaded and one failed, it goes 3, 2, 1 and stays at 1, so
    // nothing is announced.
    auto pending = std::make_shared<int>(static_cast<int>(items.size()));
    for (const auto& item : items) {
        // An empty or whitespace-only name has nothing to load and counts as done at once; left in
        // the count, it would block the announcement for the other items.
        if (item.appliedCostumeName.find_first_not_of(" \t\r\n") == std::string::npos) {
            --*pending;
            continue;
        }
        StartDownloadAssets(item, [pending](const std::string&) { --*pending; });
    }
    // One look only: a load that calls back later announces nothing.
    Schedule(0.1f, [pending] {
        // The level is tested when the check runs, not when it is scheduled, so entering a level
        // in between suppresses the event. With no worn items the count is 0 and the event still
        // fires.
        if (*pending <= 0 && !InsideLevel()) AvatarDataApplier::CharacterUpdated.Invoke(true);
    });
}

// The early returns on failure skip the callback on purpose of the count:
// DownloadWearItemAssetBundle keeps such an item as pending. Success is reported before this
// function returns, and an empty callback is accepted.
void StartDownloadAssets(const AvatarItem& item, const std::function<void(const std::string&)>& callback) {
    auto& handler = AssetBundleDataHandler::Instance();
    std::string key = AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
        item.subCategoryEnum, item.appliedCostumeName, item.assetBundleVersion);
    if (key.empty()) {
        QelDebug::LogError("Download data failed");
        return;
    }
    auto data = handler.LoadImageData(key);
    if (!data) {
        QelDebug::LogError("Download data failed :" + item.appliedCostumeName);
        return;
    }
    // Only a costume set lists further items in its image data; for other sub-categories the data
    // loaded above is all that is needed.
    if (item.subCategoryEnum != PC_SubCategoryEnum::CostumeSets) {
        if (callback) callback("Success");
        return;
    }
    // Pieces are looked up under the set's own bundle version, since a piece carries only its
    // sub-category and item name.
    for (const auto& piece : data->imageDetailsList) {
        auto pieceData = handler.LoadImageData(AssetBundleDataHandler::LoadImageDatasFromAssetBundlePath(
            piece.subCategoryEnumValue, piece.imageIndex, item.assetBundleVersion));
        // A piece without its data is left out: the costume still dresses with the others.
        if (!pieceData) {
            QelDebug::LogError("Download data failed :" + piece.imageIndex);
            continue;
        }
        // Sprites are loaded here only for pieces with two or more layers; for the others, having
        // the image data is enough.
        if (pieceData->imageDetailsList.size() < 2) continue;
        auto details = pieceData->GetCustomisationImageDetails(item.assetBundleVersion, handler.attachmentData());
        for (const auto& layer : pieceData->imageDetailsList) {
            // The details follow slot order within a layer, so the first match is that layer's
            // picture for slot 1. The break stops there: a layer with three slots has one sprite
            // loaded here, not three.
            for (const auto& detail : details)
                if (detail.subCategoryEnumValue == layer.subCategoryEnumValue) {
                    handler.LoadSprite(detail.imageName);
                    break;
                }
        }
    }
    // A set reports success even when some pieces were left out above; only missing data for the
    // set itself prevents it.
    if (callback) callback("Success");
}

} // namespace CostumePreload

namespace Helpers::TimerUtility {
namespace {

struct Parts {
    long long days, hours, minutes, seconds;
};

// Each unit is the remainder within the next larger one, and days are unbounded. 93784 seconds
// give 1 day, 2 hours, 3 minutes and 4 seconds. Negative totals become zero, so the callers need
// no sign handling.
Parts Split(long long total) {
    if (total < 0) total = 0;
    return {total / 86400, total / 3600 % 24, total / 60 % 60, total % 60};
}

// Two digits are a minimum, not a limit: 5 gives "05" and 120 gives "120". The buffer has room for
// the longest long long.
std::string Two(long long value) {
    char text[32];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

} // namespace

// Smaller units are cut off, not rounded: 7199 seconds read "01h 59m". Unlike the overload for
// double, zero and negative durations still give a text, "00s".
std::string GetFormattedTime(std::chrono::seconds duration) {
    auto [d, h, m, s] = Split(duration.count());
    if (d >= 1) return Two(d) + "d " + Two(h) + "h";
    if (h >= 1) return Two(h) + "h " + Two(m) + "m";
    if (m >= 1) return Two(m) + "m " + Two(s) + "s";
    return Two(s) + "s";
}

// The cast drops the fraction, so 59.9 gives "59s" and 0.9 gives an empty text, as negative values
// do. The value must fit in long long, here and in the functions below.
std::string GetFormattedTime(double seconds) {
    auto [d, h, m, s] = Split(static_cast<long long>(seconds));
    if (d >= 1) return Two(d) + "d:" + Two(h) + "h:" + Two(m) + "m:" + Two(s) + "s";
    if (h >= 1) return Two(h) + "h:" + Two(m) + "m:" + Two(s) + "s";
    if (m >= 1) return Two(m) + "m:" + Two(s) + "s";
    if (s >= 1) return Two(s) + "s";
    return "";
}

std::string GetDoubleStringFormattedTime(double seconds) {
    auto [d, h, m, s] = Split(static_cast<long long>(seconds));
    if (d >= 1) return Two(d) + "d : " + Two(h) + "h";
    if (h >= 1) return Two(h) + "h : " + Two(m) + "m";
    // Seconds alone are enough to enter this branch, so 45 gives "00m : 45s"; only a total of zero
    // falls through to the empty text.
    if (m >= 1 || s >= 1) return Two(m) + "m : " + Two(s) + "s";
    return "";
}

// The rest is dropped without rounding, so 7199 seconds give "01h".
std::string GetHighestSplittedTime(double seconds) {
    auto [d, h, m, s] = Split(static_cast<long long>(seconds));
    if (d >= 1) return Two(d) + "d";
    if (h >= 1) return Two(h) + "h";
    if (m >= 1) return Two(m) + "m";
    if (s >= 1) return Two(s) + "s";
    return "";
}

// The text does not tell which units it holds: "01:02" can be days and hours, hours and minutes,
// or minutes and seconds. Below a minute the minutes stay as zeros, so 45 gives "00:45".
std::string GetTimeWithoutSuffix(double seconds) {
    auto [d, h, m, s] = Split(static_cast<long long>(seconds));
    if (d >= 1) return Two(d) + ":" + Two(h);
    if (h >= 1) return Two(h) + ":" + Two(m);
    if (m >= 1 || s >= 1) return Two(m) + ":" + Two(s);
    return "";
}

} // namespace Helpers::TimerUtility

} // namespace Customization
