#pragma once
#include "base/Containers.h"
#include "base/Errors.h"
#include "base/Json.h"
#include "base/Reflect.h"
#include "game/core/foundation/views/UIView.h"

#include <optional>
#include <string>
#include <utility>

class DateTime;

namespace TarvoConnect::Inbox {

/// A key and its value: a language and its text in the text arrays, a reward name and its amount in the rewards.
struct KeyValueData {
    std::string key;
    std::string value;
    RECORD(KeyValueData, key, value)
};

/// The content of a message as its sender wrote it.
struct Message {
    std::string iconUrl;
    std::string assetbundleUrl;
    List<KeyValueData> header;
    List<KeyValueData> title;
    List<KeyValueData> message;
    List<KeyValueData> rewards;
    std::string closeButtonState;
    std::string triggerScreen;
    RECORD(Message, iconUrl, assetbundleUrl, header, title, message, rewards, closeButtonState, triggerScreen)
};

/// One message as the backend keeps it for this player.
struct MessageDetail : Tarvo::MVVM::IViewModel {
    bool messageRead = false;
    bool messageDeleted = false;
    bool rewardClaimed = false;
    std::string _id;
    std::string receiversId;
    Message data;
    std::string sendersRole;
    std::string message;
    /// UTC, as ISO-8601 text.
    std::string messageExpiryDate;
    std::string sendersId;
    std::string createdAt;
    std::string updatedAt;

    /// At least one reward entry carries a value: the one test of a reward message.
    bool ContainsRewards() const;
    /// The expiry as a UTC time; nothing when the text does not read.
    std::optional<DateTime> ExpiryDate() const;
    /// The rewards as the pairs the screen hands its host.
    List<std::pair<std::string, std::string>> RewardPairs() const;
    /// "false" in any letter case: no close button and no back key for a direct message.
    bool HidesCloseButton() const;

    RECORD(MessageDetail, messageRead, messageDeleted, rewardClaimed, _id, receiversId, data, sendersRole, message,
           messageExpiryDate, sendersId, createdAt, updatedAt)
};

/// The envelope of every answer of the inbox API. An answer without `success` counts as a success.
template <class T>
struct ServiceResponse {
    bool success = true;
    std::string statusCode;
    std::string message;
    T data{};
    /// Whether the answer held a `data` that is not null.
    bool hasData = false;

    /// Reads an answer's body; throws when it is not a JSON object or its members have the wrong kinds.
    static ServiceResponse Parse(std::string_view body) {
        ServiceResponse response;
        JsonValue envelope = ParseJson(body);
        if (!envelope.IsObject()) throw InvalidOperationError("The answer is not an envelope");
        if (auto* flag = envelope.Find("success")) response.success = flag->AsBool();
        if (auto* code = envelope.Find("statusCode"); code && code->IsString()) response.statusCode = code->AsString();
        if (auto* text = envelope.Find("message"); text && text->IsString()) response.message = text->AsString();
        if (auto* payload = envelope.Find("data"); payload && !payload->IsNull()) {
            FromJsonValue(response.data, *payload);
            response.hasData = true;
        }
        return response;
    }
};

/// One page of messages.
struct GetMessageResponse {
    List<MessageDetail> messages;
    int totalCount = 0;
    int totalUnreadCount = 0;
    RECORD(GetMessageResponse, messages, totalCount, totalUnreadCount)
};

/// Whatever the backend answers to mark-as-read, mark-as-deleted and claim: nothing of it is read.
struct MessagesResponse {
    RECORD(MessagesResponse)
};
struct MessageResponse {
    RECORD(MessageResponse)
};

/// The body of mark-as-read and mark-as-deleted.
struct MessagesRequest {
    List<std::string> messageIds;
    bool AllMsgFlag = false;
    std::string latestTimeStamp;
    /// One message, stamped with the moment of creation in UTC ("2024-05-01T13:45:00Z").
    static MessagesRequest For(const std::string& id);
    RECORD(MessagesRequest, messageIds, AllMsgFlag, latestTimeStamp)
};

/// The body of claim.
struct MessageRequest {
    std::string messageId;
    RECORD(MessageRequest, messageId)
};

} // namespace TarvoConnect::Inbox
