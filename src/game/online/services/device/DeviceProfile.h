#pragma once
#include "base/Json.h"

#include <string>

/// The device profile and its one upload per installation to the backend's player-static-data endpoint.
///
class DeviceProfile {
public:
    /// The seven sections in order; a section that fails is logged and left empty.
    static JsonValue GetAllInfo();
    /// The TimeInfo section as indented JSON text.
    static void SetTimeInfo(std::string& timeInfo);

    /// Starts the upload through the player service unless one was accepted on this installation. The backend
    /// accepts it only with a player's access token, so the backend login calls it after every successful login;
    /// without a token nothing is sent and the next login tries again.
    static void SendDataToServer();

private:
    static void OnSetDeviceData(bool isSuccess, const std::string& responseCode, const JsonValue& resultData);
};
