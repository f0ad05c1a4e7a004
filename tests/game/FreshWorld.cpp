// Every test of this program starts on an empty world, and on the game's process-wide state as at launch: the log's
// hooks, queue and file, the start-up checkpoints, and no content delivery for downloaded scenes.
#include "support/FreshWorld.h"

#include "game/analytics/timing/FunTimeManager.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/foundation/logging/ServerLogHandler.h"
#include "game/core/remote/addressables/AddressableService.h"

namespace {
class FreshLaunch : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        QelDebug::Reset();
        ServerLogHandler::Reset();
        FunTimeManager::Reset();
        AddressableService::Install(nullptr, "");
    }
};

bool InstallFreshLaunch() {
    testing::UnitTest::GetInstance()->listeners().Append(new FreshLaunch);
    return true;
}
} // namespace

static const bool freshWorld = test_support::InstallFreshWorld();
static const bool freshLaunch = InstallFreshLaunch();
