/*
 * Equips backend requests with headers and login parameters and answers which access token counts
 * at the moment. Each request gets the game token and content type through AddCommon, and the
 * overload with a token adds one more header. State is split: the token and its decision flag live
 * in static fields of the process, while the version of the last login is read from device
 * preferences.
 */
#include "game/online/backend/ServiceConfig.h"

#include "base/time/WallClock.h"
#include "game/core/foundation/GameServices.h"
#include "game/online/backend/GlobalConfigData.h"
#include "game/online/backend/ServiceRequest.h"
#include "game/online/services/device/UserDeviceInfo.h"
#include "platform/prefs/Preferences.h"

namespace com::tarvo::qel::server::common {

using init::GlobalConfigData;

void ServiceConfig::AddCommon(Tarvo::Service::ServiceRequest& request) {
    request.AddHeader(GameTokenKey, GameTokenValue());
    request.AddHeader(ContentTypeKey, std::string(ContentTypeValue));
}

const std::string& ServiceConfig::GameTokenValue() {
    return GlobalConfigData::GameToken();
}

std::string ServiceConfig::ConnectAccessTokenValue() {
    // The token may already be held while this still gives an empty text; setting the flag is
    // enough to reveal it, with no second login.
    return isCloudDataCompareDone ? ConnectAccessToken : std::string();
}

void ServerRequestValues::SetLastLoginVersion() {
    GameServices::Preferences().SetString(LastLoginAppVersionKey, AppInfo::AppVersion());
}

void ServerRequestHelper::AddCommonHeaders(Tarvo::Service::ServiceRequest& request) {
    ServiceConfig::AddCommon(request);
}

void ServerRequestHelper::AddCommonHeaders(Tarvo::Service::ServiceRequest& request, const std::string& accessToken) {
    ServiceConfig::AddCommon(request);
    // The token goes out as passed, without a look at isCloudDataCompareDone, so the caller
    // chooses between the raw field and the gated value. An empty one still makes a header.
    request.AddHeader(ServiceConfig::ConnectAccessTokenKey, accessToken);
}

void ServerRequestHelper::AddLoginRequestParams(Tarvo::Service::ServiceRequest& request, const std::string& deviceId) {
    using Keys = ServerRequestKeys;
    // Stored "1.4" against running "1.5" gives true, equal versions give false.
    // SetLastLoginVersion must therefore run after this, or the comparison would find no change.
    const bool forceProfileUpdate =
        GameServices::Preferences().GetString(ServerRequestValues::LastLoginAppVersionKey) != AppInfo::AppVersion();
    request.AddParam(Keys::DeviceId, deviceId);
    request.AddParam(Keys::Platform, UserDeviceInfo::PlatformForServerRequest());
    request.AddParam(Keys::Country, UserDeviceInfo::Country());
    request.AddParam(Keys::DeviceName, UserDeviceInfo::DeviceName());
    request.AddParam(Keys::DeviceModel, UserDeviceInfo::DeviceModel());
    request.AddParam(Keys::DeviceType, UserDeviceInfo::DeviceType());
    request.AddParam(Keys::IpAddress, UserDeviceInfo::IpAddress());
    request.AddParam(Keys::IsForceProfileUpdate, forceProfileUpdate);
    request.AddParam(Keys::LocalizationLanguage, AppInfo::LocalizationLanguage());
    request.AddParam(Keys::SystemLanguage, AppInfo::SystemLanguage());
    request.AddParam(Keys::AppVersion, AppInfo::AppVersion());
}

std::string ServerRequestHelper::SessionDate() {
    return GameServices::Clock().Now().ToString("yyyy/MM/dd");
}

const std::string& ServerRequestUrls::BaseServiceURL() {
    return GlobalConfigData::ServerUrl();
}

} // namespace com::tarvo::qel::server::common
