#pragma once
#include "game/avatar/AvatarItem.h"

#include <chrono>
#include <functional>
#include <string>

namespace Customization {

/// Loads what the avatar wears ahead of drawing it: each worn item's image data and, for a costume set, each
/// piece's image data and the pictures of pieces with several layers. When everything is in within a tenth of a
/// second and no level is being played, every avatar is told to dress again.
namespace CostumePreload {
/// Runs the preload for the worn items.
void DownloadWearItemAssetBundle();
/// Loads one item's assets; `callback` hears "Success" once they are in. An item whose image data does not load is
/// logged and never calls back.
void StartDownloadAssets(const AvatarItem& item, const std::function<void(const std::string&)>& callback);
/// Queues a content folder with the avatar's download handler and waits for its answer: `isWaitTillDownloadData`
/// is set until the handler reports "Success".
void StartDownloadingData(const std::string& downloadPath);
void OnAssetDownloadCompleted(const std::string& status);
inline bool isWaitTillDownloadData = false;
/// Where the check 0.1 s after the last load is sent; the tween clock unless set (tests).
inline std::function<void(float, std::function<void()>)> schedule;
/// Whether a level (the kitchen or the event game) is on screen; the screen flow's unless set (tests).
inline std::function<bool()> isInsideLevel;
} // namespace CostumePreload

/// Texts of durations for the customization screens, largest unit first, each number with at least two digits.
namespace Helpers::TimerUtility {
/// "01d 02h", "01h 02m", "01m 02s", "05s" (also "00s").
std::string GetFormattedTime(std::chrono::seconds duration);
/// "01d:02h:03m:04s", "01h:02m:03s", "01m:02s", "05s"; empty under one second.
std::string GetFormattedTime(double seconds);
/// "01d : 02h", "01h : 02m", "01m : 02s" (also under a minute); empty under one second.
std::string GetDoubleStringFormattedTime(double seconds);
/// The largest unit alone: "01d", "01h", "01m", "05s"; empty under one second.
std::string GetHighestSplittedTime(double seconds);
/// The two largest units without letters: "01:02"; empty under one second.
std::string GetTimeWithoutSuffix(double seconds);
} // namespace Helpers::TimerUtility

} // namespace Customization
