#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/online/backend/PlayerService.h"

#include <functional>
#include <string>

/// The developer login of the login screen, in a cheat-enabled run only: the tester picks or types a device id,
/// chooses whether to wipe the local data, the player's cloud data, or skip the backend login, and logs in as a
/// guest under that id. The ids used before are remembered and offered in the drop-down. A wipe ends the run, so
/// that the next launch starts clean.
class TestLoginCheatSystem : public Component {
public:
    std::string Key_ID = "Login IDs";
    Ref<InputField> ID;
    Ref<Dropdown> IDList;
    Ref<Toggle> clearLocal;
    Ref<Toggle> clearCloud;
    Ref<Toggle> skipServerLogin;
    Ref<Object> CheatLoginPanel;
    List<std::string> IDs;

    /// A cloud wipe was asked for and has not run yet.
    static bool DeleteCloud() { return deleteCloud; }
    static void DeleteCloud(bool value) { deleteCloud = value; }

    void Login();
    void SetID(int index);
    void SetEnvironment(int index);
    void ChangeLanguage();
    void OnLoginSuccess();
    void OnLoginFailure();
    /// The continuation of a developer login that asked for a cloud wipe: sends the reset pairs and deletes the
    /// server's avatar, and quits once both have answered. Nothing happens unless a wipe is still due.
    static void WipeCloud();
    /// Sends the reset pairs while logged in; onDone(success, answer) runs when the request answers.
    static void ClearGameCloudData(std::function<void(bool success, const std::string& answer)> onDone);
    static List<Tarvo::Service::PairData> GetResetPairs();
    /// Whether this run may use the panel: the developer settings switch the cheats on.
    static bool Allowed();

    AUTHORED(TestLoginCheatSystem, Key_ID, ID, IDList, clearLocal, clearCloud, skipServerLogin, CheatLoginPanel)
    OPERATIONS(TestLoginCheatSystem, Login, SetID, SetEnvironment, ChangeLanguage, OnLoginSuccess, OnLoginFailure)

protected:
    void Start() override;
    void OnDisable() override;

private:
    void OnLogIn(const std::string& status);
    static inline bool deleteCloud = false;
    ListenerId loginListener = 0;
};
