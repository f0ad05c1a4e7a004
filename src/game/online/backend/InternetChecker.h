#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/ui/screens/Screens.h"

#include <memory>
#include <optional>

namespace platform {
class PingProbe;
}

namespace com::tarvo::qel::server::core {

/// Watches the network: pings a public host every 5 s, keeps the result in `isInternetAvailable`, and starts one
/// silent login when the network comes back on the restaurant screen while the player is not logged in. A scene
/// component; the first one survives scene loads, a later one destroys its object.
class InternetChecker : public Component {
public:
    static constexpr const char* pingAddress = "1.1.1.1";
    static constexpr float waitingTime = 5.0f;

    static inline Ref<InternetChecker> instance;
    /// The result of the last check.
    static inline bool isInternetAvailable = false;

    /// The platform reports a network, whatever the ping says.
    static bool IsInternetReachable();
    /// The screen flow reports every screen it switches to.
    static void OnPreScreenChanged(Screens target) { currentScreen = target; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Check();
    void OnNetworkAvailable();

    static inline std::optional<Screens> currentScreen;
    std::shared_ptr<platform::PingProbe> ping;
    float pingStartTime = 0;

    AUTHORED(InternetChecker)
};

} // namespace com::tarvo::qel::server::core
