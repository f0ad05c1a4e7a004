/*
 * Exchanges the player's stored data with the backend as key and value pairs whose values are
 * themselves JSON texts. GetPairData packs a number into such a pair, CreateKeyPairs and
 * UpdateKeyPairs send lists of them through SendPairs, and ReadPairs turns a JSON array back into
 * a list. The sends that write data need a login first and, without one, answer their callback
 * with a failure themselves.
 */
#include "game/online/backend/PlayerService.h"

#include "game/core/foundation/logging/QelDebug.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceConfig.h"
#include "game/online/services/device/UserDeviceInfo.h"

namespace Tarvo::Service {

using com::tarvo::qel::server::common::ServerRequestHelper;
using com::tarvo::qel::server::common::ServerRequestUrls;
using com::tarvo::qel::server::common::ServiceConfig;

// The value is a text holding JSON, not a nested object: "coins" with 5 gives the key "coins" and
// a text with balance 5 and itemVersion "1".
PairData PlayerDataItemRequestObj::GetPairData(const std::string& key, int value) {
    auto json = JsonValue::Object();
    json.Set("balance", value);
    json.Set("itemVersion", "1");
    return {key, WriteJson(json)};
}

// Packs the number under "override" instead of "balance" and adds no item version.
PairData PlayerDataOverrideReqObj::GetPairData(const std::string& key, int value) {
    auto json = JsonValue::Object();
    json.Set("override", value);
    return {key, WriteJson(json)};
}

namespace Player {

void PlayerService::GetPlayerData(ServiceRequestCallback callback) {
    ServiceRequest request(ServerRequestUrls::BaseServiceURL() + PlayerDataPath, ContentType::QelJson,
                           std::move(callback));
    // The other requests here keep the type the constructor gives them; only this one is set to
    // Get.
    request.RequestType = RequestType::Get;
    ServerRequestHelper::AddCommonHeaders(request, ServiceConfig::ConnectAccessToken);
    ServiceCall::ExecuteRequest(std::move(request));
}

void PlayerService::CreateKeyPairs(const List<PairData>& pairs, ServiceRequestCallback callback) {
    SendPairs(CreateDataPath, pairs, std::move(callback));
}

void PlayerService::UpdateKeyPairs(const List<PairData>& pairs, ServiceRequestCallback callback) {
    SendPairs(UpdateDataPath, pairs, std::move(callback));
}

void PlayerService::SendPairs(const char* path, const List<PairData>& pairs, ServiceRequestCallback callback) {
    if (!com::tarvo::qel::server::core::CloudSaveController::IsLoggedIn()) {
        QelDebug::Log("login not done yet, token not available");
        // The callback runs before this method returns and nothing is sent, so a caller must be
        // ready for the answer during its own call. The status text is made here, not by the
        // backend.
        if (callback) callback(false, "400 - No token", JsonValue("token not available yet"));
        return;
    }
    ServiceRequest request(ServerRequestUrls::BaseServiceURL() + path, ContentType::QelJson, std::move(callback));
    ServerRequestHelper::AddCommonHeaders(request, ServiceConfig::ConnectAccessTokenValue());
    request.AddParam("data", ToJsonValue(pairs));
    ServiceCall::ExecuteRequest(std::move(request));
}

void PlayerService::SendPlayerStaticData(ServiceRequestCallback callback, const JsonValue& deviceData) {
    // Tests the stored token itself, where SendPairs asks CloudSaveController::IsLoggedIn().
    if (ServiceConfig::ConnectAccessToken.empty()) {
        QelDebug::Log("login not done yet, token not available");
        if (callback) callback(false, "400 - No token", JsonValue("token not available yet"));
        return;
    }
    // The address comes from GlobalConfigData, so a config file can change both its server and its
    // path.
    ServiceRequest request(com::tarvo::qel::init::GlobalConfigData::Instance().PlayerStaticDataUrl(),
                           ContentType::String, std::move(callback));
    ServerRequestHelper::AddCommonHeaders(request, ServiceConfig::ConnectAccessToken);
    request.AddParam("playerStaticData", deviceData);
    request.AddParam("deviceId", UserDeviceInfo::Udid());
    ServiceCall::ExecuteRequest(std::move(request));
}

// Appends without clearing the list and stops at the first item that is not an object with a
// string key and a string value. Earlier items stay: a bad third item gives false with two pairs
// added. An empty array gives true and adds nothing.
bool PlayerService::ReadPairs(const JsonValue& value, List<PairData>& pairs) {
    if (!value.IsArray()) return false;
    for (const auto& item : value.Items()) {
        const auto* key = item.IsObject() ? item.Find("key") : nullptr;
        const auto* text = item.IsObject() ? item.Find("value") : nullptr;
        if (!key || !key->IsString() || !text || !text->IsString()) return false;
        pairs.Add({key->AsString(), text->AsString()});
    }
    return true;
}

} // namespace Player
} // namespace Tarvo::Service
