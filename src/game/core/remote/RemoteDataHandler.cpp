/*
 * Answers lookups in the current configuration set and logs which records differ from another set.
 * The combo-bar and by-id lookups go through Set(), while GetOffersData and SetLifeData test
 * remoteData themselves and so also work before a set exists. Some results are copies, but
 * GetOffersData returns the shared record itself when there is one.
 */
#include "game/core/remote/RemoteDataHandler.h"

#include "base/Json.h"
#include "game/core/foundation/logging/QelDebug.h"

#include <vector>

namespace GameRemoteData {

RComboBarData RemoteDataHandler::GetComboBarData() const {
    // The round trip through JSON builds an independent record, so a caller's changes do not reach
    // the shared one.
    return FromJson<RComboBarData>(ToJson(*Set().comboBarData));
}

Shared<ROffersData> RemoteDataHandler::GetOffersData() const {
    if (!remoteData || !remoteData->offersData) return MakeShared<ROffersData>();
    return remoteData->offersData;
}

std::optional<REventLifeData> RemoteDataHandler::GetEventLifeData(std::string_view eventId) const {
    for (const auto& entry : Set().eventLifeListData->eventLifeDataList)
        if (entry.eventID == eventId) return entry;
    return std::nullopt;
}

std::optional<videoAdProperty> RemoteDataHandler::GetAdProperty(std::string_view placementId) const {
    for (const auto& entry : Set().videoAdVisibility->videoAdProperty)
        if (entry.adID == placementId) return entry;
    return std::nullopt;
}

void RemoteDataHandler::SetLifeData(Shared<RLifeData> record) {
    // Without a set yet, one is created in which only the life record is filled.
    if (!remoteData) remoteData = MakeShared<RemoteData>();
    remoteData->lifeData = std::move(record);
}

namespace {

// Left undefined, so a field that is not a Shared handle fails to compile in the comparison.
template <class S>
struct SharedElement;
template <class T>
struct SharedElement<Shared<T>> {
    using Type = T;
};

// The records that the comparison leaves out.
bool IsLeftOutOfComparison(std::string_view field) {
    return field == "assetBundleLinks" || field == "milestoneSystemData" || field == "anticipationData" ||
           field == "leaderBoardData" || field == "playerCustomizationConfigData";
}

} // namespace

void RemoteDataHandler::CompareRemoteData(const Shared<RemoteData>& other) const {
    std::vector<std::string> differences;
    if (other && remoteData) {
        // Both sets have the same fields in the same order, so walking one pairs each record with its twin.
        std::vector<std::string> otherJson;
        ForEachField(*other, [&](std::string_view, const auto& record) { otherJson.push_back(ToJson(record)); });
        std::size_t i = 0;
        ForEachField(*remoteData, [&](std::string_view field, const auto& record) {
            // The index advances before the skip below; otherwise each record after a skipped one
            // would be compared with the wrong twin.
            const std::string& theirs = otherJson[i++];
            if (IsLeftOutOfComparison(field)) return;
            using R = typename SharedElement<std::remove_cvref_t<decltype(record)>>::Type;
            differences.push_back(ToJson(record) == theirs ? std::string() : std::string(TypeName<R>()));
        });
    }
    std::string joined;
    std::string compact;
    for (std::size_t i = 0; i < differences.size(); ++i) {
        if (i > 0) joined += "\n";
        joined += differences[i];
        compact += differences[i];
    }
    // Equal records add empty strings, yet joined still gains line breaks, so only compact can
    // show that nothing differs. With three records where only the second, X, differs, compact is
    // "X" while joined has a line break on either side of it.
    if (compact.empty())
        QelDebug::Log("#RC - No Remote Config Differece found !!!", "");
    else
        QelDebug::Log("#RC - Found Difference \n " + joined, "");
}

} // namespace GameRemoteData
