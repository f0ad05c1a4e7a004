#include "HubFixture.h"
#include "game/core/foundation/timers/TimeProvider.h"
#include "game/core/persistence/FacadeTimerPrefStore.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"
#include "game/meta/dailylogin/DailyLoginController.h"
#include "game/ui/framework/links/GameLink.h"

#include <algorithm>
#include <fstream>
#include <sstream>

using hub_testing::HubTest;

namespace {

TEST_F(HubTest, ArrivalsThatQueueSeveralCalendarChecksOpenTheCalendarOnce) {
    auto link = Object::Create("GameLink")->AddComponent<GameLink>();
    std::ifstream calendar(std::string(PANTROVA_SOURCE_DIR) + "/content/config/rewards/dailyLoginCalendar.json");
    std::ostringstream days;
    days << calendar.rdbuf();
    files.Write("config/rewards/dailyLoginCalendar.json", days.str());
    remote->rDailyRewardData = MakeShared<RDailyRewardData>();
    remote->rDailyRewardData->IsFeatureEnable = true;
    remote->rDailyRewardData->UnlockAt = "W01_C01_L001";
    remote->rDailyRewardData->MileStones = "7,14,30";
    // The calendar needs the timer service's online time.
    timers->SetPrefStore(std::make_shared<FacadeTimerPrefStore>());
    timers->ProjectInitDone();
    ASSERT_TRUE(timers->GetTimeProvider());
    timers->GetTimeProvider()->isOnline = true;
    auto& daily = facade->DailyLoginController();
    daily.OnRemoteFetchComplete();
    daily.OnCloudDataSync(0);
    AddPopup("DailyLoginPopup", 40);
    auto calendarOpen = [&] {
        auto names = OpenNames();
        return std::find(names.begin(), names.end(), "DailyLoginPopup") != names.end();
    };

    // The hub shows, another popup opens over it, and the hub is enabled three times more under that popup: each
    // enabling queues a check that waits for the popups to close.
    ShowHub();
    popups->ShowPopup(records["lowLifePopup"]);
    Frames(3);
    for (int i = 0; i < 3; ++i) {
        hubScreen->SetActive(false);
        hubScreen->SetActive(true);
        Frames(2);
    }
    Frames(20);
    EXPECT_FALSE(calendarOpen());
    popups->HidePopup(records["lowLifePopup"]);

    int openings = 0;
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        if (!calendarOpen()) continue;
        ++openings;
        // The calendar grants the day as it opens; the player then closes it.
        EXPECT_EQ(facade->GetPlayerData()->DailyRewardIndex, 0);
        daily.DailyLoginData.IsCollectedForToday = 1;
        daily.DailyLoginData.SavePrefData();
        popups->HidePopup(popups->dailyLoginPopup);
        Frames(10);
    }
    EXPECT_EQ(openings, 1);
    // A check that was still waiting when the day was granted finds it collected and opens nothing.
    daily.Init();
    Frames(20);
    EXPECT_FALSE(calendarOpen());
    EXPECT_EQ(facade->GetPlayerData()->DailyRewardIndex, 0);
    DestroyImmediate(link->ObjectRef());
}

} // namespace
