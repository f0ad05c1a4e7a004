/*
 * Derives answers from a message's raw text fields and builds the request that names a message by
 * id, stamped with the current UTC time.
 */
#include "game/online/inbox/InboxRecords.h"

#include "base/Text.h"
#include "base/time/DateTime.h"
#include "base/time/WallClock.h"
#include "game/core/foundation/GameServices.h"

namespace TarvoConnect::Inbox {

bool MessageDetail::ContainsRewards() const {
    // A reward with a key but an empty value does not count here, though RewardPairs still lists
    // it.
    for (const auto& reward : data.rewards)
        if (!reward.value.empty()) return true;
    return false;
}

std::optional<DateTime> MessageDetail::ExpiryDate() const {
    auto parsed = DateTime::TryParseIso8601(messageExpiryDate);
    if (!parsed) return std::nullopt;
    return parsed->ToUniversalTime();
}

List<std::pair<std::string, std::string>> MessageDetail::RewardPairs() const {
    List<std::pair<std::string, std::string>> pairs;
    for (const auto& reward : data.rewards)
        pairs.push_back({reward.key, reward.value});
    return pairs;
}

bool MessageDetail::HidesCloseButton() const {
    // "False" and "false" hide the button; an empty or other text keeps it.
    return ToLower(data.closeButtonState) == "false";
}

MessagesRequest MessagesRequest::For(const std::string& id) {
    MessagesRequest request;
    request.messageIds.push_back(id);
    DateTime now = GameServices::IsInstalled() ? GameServices::Clock().UtcNow() : SystemClock().UtcNow();
    // The "Z" marks UTC, which holds because both clocks above are asked for UtcNow.
    request.latestTimeStamp = now.ToString("yyyy-MM-ddTHH:mm:ss") + "Z";
    return request;
}

} // namespace TarvoConnect::Inbox
