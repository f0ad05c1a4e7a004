/*
 * Plays rewarded videos on a fake service and checks what the game makes of them: the callbacks,
 * the music, the watch count, the button's caps and what is saved when. A request only queues a
 * video, and the service's next Poll plays it and fires the events, so a test has full control
 * over what happens between the two. Request goes straight to AdService, while Button and Watch go
 * through an AdVideoPlayer with the capped placement. Time moves only through Pass, and a second
 * Start stands for a restart of the game.
 */
#include "StoreFixture.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/core/persistence/SaveSystem.h"
#include "game/store/ads/AdManager.h"
#include "game/store/ads/AdService.h"
#include "game/store/ads/AdVideoPlayer.h"
#include "game/store/rewards/RewardHandler.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/PlayBgMusic.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"
#include "platform/services/RewardedVideo.h"

namespace {

using store_testing::StoreTest;

/// A video service whose shown video ends at the next Poll, watched or skipped as `watchToTheEnd` says; with
/// `closeLater` it closes at the Poll after that.
class FakeVideo : public platform::RewardedVideoService {
public:
    bool available = true;
    bool watchToTheEnd = true;
    bool closeLater = false;
    std::vector<std::string> shown;
    /// Runs while a shown video plays, after the service said it opened.
    std::function<void()> whilePlaying;

    void Initialize(std::string_view, platform::RewardedVideoEvents given) override { events = std::move(given); }
    void SetConsent(bool) override {}
    void SetMetaData(std::string_view, std::string_view) override {}
    std::string AdvertisingId() const override { return "ad-id"; }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo(std::string_view placement) override {
        shown.emplace_back(placement);
        // Nothing is reported before the next Poll, which leaves room for a second request or a
        // change of watchToTheEnd. A watched video reports opened, ended, rewarded and closed in
        // this order; a skipped one only opened and closed.
        later.Add([this] {
            events.opened();
            if (whilePlaying) whilePlaying();
            if (watchToTheEnd) {
                events.ended();
                events.rewarded("reward", 1);
            }
            if (closeLater)
                later.Add([this] { events.closed(); });
            else
                events.closed();
        });
    }
    void OnApplicationPause(bool) override {}
    void Poll() override { later.RunDue(); }

private:
    platform::RewardedVideoEvents events;
    store_testing::LaterCalls later;
};

/// Rewarded video on a fake service, with the "StreakRewards" placement capped at three videos an hour, ten
/// minutes apart.
class AdTest : public StoreTest {
protected:
    AdTest() {
        // The cap has to be in the remote data before AdManager starts. The numbers are the cycle
        // of 3600 seconds, its 3 videos and the gap of 600 seconds.
        remote->videoAdVisibility->videoAdProperty = {CappedPlacement("StreakRewards", 3600, 3, 600)};
        AdManager::UseService(&video, "0000abcd");
        AdManager::Init();
    }
    ~AdTest() override {
        // The manager holds the address of the fake video, a member of this fixture, so it lets go
        // of it before the members are destroyed.
        AdManager::UseService(nullptr, {});
        if (buttonObject) DestroyImmediate(buttonObject);
    }

    void Request() {
        AdService::ShowVideoAd(
            Screens::StreakAdReward, PointName::STREAKREWARDSCREEN, [this] { outcomes.push_back("closed"); },
            [this] { outcomes.push_back("completed"); }, [this] { outcomes.push_back("failed"); }, "StreakRewards");
    }
    AdVideoPlayer& Button() {
        if (buttonObject) DestroyImmediate(buttonObject);
        buttonObject = Object::Create("AdButton");
        // Inactive until the placement, the names and the handler are set, so that the activation
        // below finds them all in place.
        buttonObject->SetActive(false);
        auto player = buttonObject->AddComponent<AdVideoPlayer>();
        player->placement = AdCapPlacement::StreakRewards;
        player->screenName = Screens::StreakAdReward;
        player->pointName = PointName::STREAKREWARDSCREEN;
        // Like every owner, the test grants in the completion handler; the grant's save keeps the button's count.
        player->OnVideoPlaybackComplete.Add([this] {
            ++completions;
            RewardFramework::RewardHandler::GiveReward(Item(RewardFramework::RewardType::Gem, 1));
        });
        buttonObject->SetActive(true);
        button = player;
        return *player;
    }
    /// What the button shows: a capped placement with a gap is available exactly when it may show an ad.
    bool Available() {
        // showAd is the result of the last refresh, so it is worked out anew before it is read.
        button->Refresh();
        return button->showAd;
    }
    void Watch() {
        button->WatchAdVideo();
        video.Poll();
    }
    // Moves the clock, then has both kinds of timer look at the new time before one frame runs.
    // The tests pass 601 seconds to get just beyond the gap of 600.
    void Pass(int seconds) {
        clock.Advance(TimeSpan::FromSeconds(seconds));
        timers->StartAdCapTimers();
        timers->StartAdDiffCapTimers();
        Engine::RunFrame(0.02f);
    }

    FakeVideo video;
    std::vector<std::string> outcomes;
    Ref<Object> buttonObject;
    Ref<AdVideoPlayer> button;
    int completions = 0;
};

TEST_F(AdTest, AWatchedVideoClosesThenCompletesASkippedOneOnlyClosesAndTheLatestRequestWins) {
    Start();
    services.reachability.status = platform::NetworkReach::LocalNetwork;
    Request();
    video.Poll();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"closed", "completed"}));

    outcomes.clear();
    video.watchToTheEnd = false;
    Request();
    video.Poll();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"closed"}));

    outcomes.clear();
    video.watchToTheEnd = true;
    // This request is overtaken before any Poll, so its callbacks must never run. Two polls give a
    // leftover video the chance to report, and still only the later request's outcomes may appear.
    AdService::ShowVideoAd(
        Screens::StreakAdReward, PointName::STREAKREWARDSCREEN, [this] { outcomes.push_back("first closed"); },
        [this] { outcomes.push_back("first completed"); }, {}, "");
    Request();
    video.Poll();
    video.Poll();
    EXPECT_EQ(outcomes, (std::vector<std::string>{"closed", "completed"}));
    EXPECT_EQ(services.preferences.GetInt("AdWatchCount"), 3);
}

TEST_F(AdTest, TheMusicHoldsWhileAVideoPlaysAndGoesOnAfterIt) {
    Start();
    services.reachability.status = platform::NetworkReach::LocalNetwork;
    auto audio = Object::Create("Audio");
    audio->AddComponent<AudioController>();
    auto map = Object::Create("WorldMap");
    auto music = map->AddComponent<SoundSource>();
    map->AddComponent<PlayBgMusic>()->music = "music";
    Engine::RunFrame(0.02f);
    ASSERT_TRUE(music->IsPlaying());

    std::vector<bool> playing;
    // Samples the music between the opening and the end of the video. Two samples are expected,
    // one from the watched video and one from the skipped one, both silent.
    video.whilePlaying = [&] { playing.push_back(music->IsPlaying()); };
    Request();
    video.Poll();
    video.watchToTheEnd = false;
    Request();
    video.Poll();
    EXPECT_EQ(playing, (std::vector<bool>{false, false}));
    EXPECT_TRUE(music->IsPlaying());
    DestroyImmediate(map);
    DestroyImmediate(audio);
}

TEST_F(AdTest, NoVideoInTimeFailsAndNoNetworkOrNoScreenAsksForNothing) {
    Start();
    // With no waiting time allowed and no video at hand, two frames are enough for the request to
    // give up.
    remote->adIdData->videoAdWaitingTime = 0;
    video.available = false;
    Request();
    Engine::RunFrame(0.02f);
    Engine::RunFrame(0.02f);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"failed"}));

    outcomes.clear();
    video.available = true;
    // This request has no callbacks, so only the list of shown videos could give it away. The one
    // after it has a screen but no network and would show up in the outcomes as well.
    AdService::ShowVideoAd(Screens::None, PointName::STREAKREWARDSCREEN, {}, {}, {}, "");
    services.reachability.status = platform::NetworkReach::None;
    Request();
    video.Poll();
    EXPECT_TRUE(outcomes.empty());
    EXPECT_TRUE(video.shown.empty());
}

TEST_F(AdTest, TheWatchCountReportsItsMilestonesOnce) {
    Start();
    std::vector<std::string> events;
    auto listener =
        AnalyticsManager::SetEventAction([&](std::string name, std::string) { events.push_back(std::move(name)); });
    // The count passes 3, 4 and 5. The events belong to 3 and 5, and counting past 3 must not
    // report it a second time.
    for (int i = 0; i < 5; ++i)
        AdService::TrackVideoAdWatchedCount();
    AnalyticsManager::RemoveEventAction(listener);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Video_Ad_watched_3"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Video_Ad_watched_5"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Video_Ad_watched_4"), 0);
}

TEST_F(AdTest, ACappedButtonWaitsBetweenVideosAndAfterItsLastOneAcrossRestarts) {
    Start();
    Button();
    ASSERT_TRUE(button->pIsInitialized);
    EXPECT_TRUE(Available());

    Watch();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(button->pWatchCount(), 1);
    EXPECT_FALSE(Available()) << "the gap between videos";
    Pass(601);
    EXPECT_TRUE(Available());

    Watch();
    Pass(601);
    Watch();
    EXPECT_EQ(button->pWatchCount(), 3);
    Pass(601);
    // The gap of 600 seconds is over, so only the wait of the whole cycle can still hold the
    // button back after its third video.
    EXPECT_FALSE(Available()) << "the cycle's wait after its last video";

    Start();
    Button();
    EXPECT_FALSE(Available()) << "the wait survives a restart";
    EXPECT_EQ(button->pWatchCount(), 3);
    // Once the cycle's 3600 seconds are over the count starts again at 0, and with it the
    // placement's three videos.
    Pass(3600);
    EXPECT_TRUE(Available());
    EXPECT_EQ(button->pWatchCount(), 0);
}

TEST_F(AdTest, AWatchedVideoReachesTheDiskAsOneSaveSoAKillLeavesItUnseenOrWhole) {
    const GameDataEnum parts[] = {GameDataEnum::PLAYER_DATA, GameDataEnum::PREF_STORAGE, GameDataEnum::ECONOMY_DATA};
    auto onDisk = [&] {
        std::vector<std::optional<std::string>> bytes;
        for (auto part : parts)
            bytes.push_back(files.Read(SaveSystem::PartPath(part)));
        return bytes;
    };
    // The service reports the end and the close together (as when the player closes a finished video), or the
    // close in a later frame: then the ad counter of the end is saved alone at its frame's end.
    for (bool closeLater : {false, true}) {
        SCOPED_TRACE(closeLater ? "closed in a later frame" : "ended and closed together");
        video.closeLater = closeLater;
        Start();
        Button();
        // Saves everything first, so that the bytes read next match the game in memory and any
        // later difference comes from the video.
        facade->SaveAllGame();
        const auto before = onDisk();
        const int counted = facade->GetADCount();
        const int gems = Gems();
        const int watched = button->pWatchCount();
        std::vector<std::optional<std::string>> atTheGrant;
        // Runs after the test's grant: a kill here must find nothing of the video saved but its counter.
        button->OnVideoPlaybackComplete.Add([&] { atTheGrant = onDisk(); });
        button->WatchAdVideo();
        video.Poll();
        if (closeLater) {
            // Running a frame between the end and the close lets the end's own save happen; the
            // second Poll then delivers the close and with it the grant.
            Engine::RunFrame(0.02f);
            video.Poll();
        }
        ASSERT_EQ(completions, 1);
        // Both passes share one fixture, so the count goes back to 0 for the next one.
        completions = 0;
        // The parts keep the order of the array above: player data, preferences, economy. Only the
        // first may differ at the grant, and only when a frame ended before the close.
        EXPECT_EQ(atTheGrant[0] != before[0], closeLater) << "the ad counter";
        EXPECT_TRUE(atTheGrant[1] == before[1]) << "the placement's count and timers saved before the reward";
        EXPECT_TRUE(atTheGrant[2] == before[2]) << "the reward saved before its grant ended";
        const auto after = onDisk();
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_TRUE(after[i] != before[i]) << GameDataKeyName(parts[i]) << " unsaved after the close";

        Start();
        Button();
        // Read after a restart, so these values come from the disk. The baselines are taken anew
        // in each pass, because the second one starts with what the first one saved.
        EXPECT_EQ(facade->GetADCount(), counted + 1);
        EXPECT_EQ(button->pWatchCount(), watched + 1);
        EXPECT_EQ(Gems(), gems + 1);
        EXPECT_FALSE(Available()) << "the gap's timer was saved";
    }
}

TEST_F(AdTest, AnInvisibleOrLockedPlacementHidesItsButton) {
    // Locks the placement behind a level before the game starts. The button then never
    // initializes, and asking it directly gives no ad either.
    remote->videoAdVisibility->videoAdProperty[0].UnlockAt = "W01_C01_L009";
    Start();
    Button();
    EXPECT_FALSE(button->pIsInitialized);
    float left = 0;
    EXPECT_FALSE(button->IsAdAvailable(left));
}

} // namespace
