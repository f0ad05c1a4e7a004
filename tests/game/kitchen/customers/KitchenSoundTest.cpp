/*
 * Drives real stations, seats and the level manager and checks which clip each sound source ends
 * up holding. The fixture hangs a music source and an audio handler on the level manager, and two
 * helpers give stations and seats a source and clip names of their own. A test makes the kitchen
 * call, lets time run with RunSeconds where the change needs it, and reads the source back as one
 * string through Heard. That string folds clip, loop, mute and playing state together, so one
 * comparison covers all four. The upgrade and chef tests read something else: a one-shot on a
 * separate controller, and line names with a tooltip key.
 */
#include "CustomerFixture.h"
#include "game/kitchen/customers/ChefController.h"
#include "game/ui/framework/presentation/audio/AudioController.h"
#include "game/ui/framework/presentation/audio/AudioHandler.h"
#include "game/ui/framework/presentation/audio/SoundSource.h"

/// The kitchen with the level's audio handler on a music source: stations and seats play their clips on sources
/// of their own objects, which keep what they play.
class KitchenSoundTest : public CustomerTest {
protected:
    KitchenSoundTest() {
        auto object = Object::Create("Audio", kitchen);
        music = object->AddComponent<SoundSource>();
        music->music = true;
        handler = object->AddComponent<AudioHandler>();
        handler->audioSource = music;
        handler->winMusic = "win";
        manager->audioHandler = handler;
    }

    /// A station as the kitchen scene makes it: a sound source beside it and its clips set.
    Ref<StationControl> AddSoundStation(StationType type, Stations bit, float processTime, float burnTime,
                                        List<ValidFood> valid = {}) {
        auto station = AddStation(type, bit, processTime, burnTime, std::move(valid));
        // Switching the station off and on again makes its activation happen with the source
        // already in place. Nothing here assigns audioSource; the grill test asserts that the
        // station found it by itself.
        station->object().SetActive(false);
        station->object().AddComponent<SoundSource>();
        station->object().SetActive(true);
        station->processAudio = "sizzle";
        station->itemReadyAudio = "ready";
        station->burnAudio = "burn";
        station->checkMarkAudio = "check";
        station->trashAudio = "trash";
        return station;
    }

    Ref<CustomerControl> AddSoundSeat() {
        auto seat = AddSeat();
        // Unlike a station, a seat has its source assigned by hand.
        seat->audioSource = seat->object().AddComponent<SoundSource>();
        seat->orderHolderPopupAudio = "order_pop";
        seat->itemServedAuidio = "served";
        seat->angryAudio = "angry";
        return seat;
    }

    static std::string Heard(const Ref<StationControl>& s) { return Heard(*s->audioSource); }
    // Mute is reported for a stopped source as well as a playing one, so a paused grill reads
    // "sizzle (looping) (muted)" while a source that was stopped reads "muted" or "silence". The
    // clip name of a stopped source is left out, even if the source still has one.
    static std::string Heard(const SoundSource& source) {
        if (!source.IsPlaying()) return source.Mute() ? "muted" : "silence";
        return source.clip + (source.loop ? " (looping)" : "") + (source.Mute() ? " (muted)" : "");
    }

    Ref<SoundSource> music;
    Ref<AudioHandler> handler;
};

namespace {

TEST_F(KitchenSoundTest, AGrillSizzlesWhileItCooksThenDingsThenSoundsTheBurn) {
    auto grill =
        AddSoundStation(StationType::ProcessStation, Stations::Station02, 2, 3, {Accepts(Stations::Station01)});
    ASSERT_TRUE(grill->audioSource) << "the station takes the source of its object";
    GiveHand(0, Stations::Station01);

    grill->OnThisStationReached();
    EXPECT_EQ(Heard(grill), "sizzle (looping)");
    // Cooking takes 2 s, so 2.1 s lands just past its end. The next 3.1 s passes the burn time of
    // 3 s, which is counted from the moment the food is ready.
    RunSeconds(2.1f);
    EXPECT_EQ(grill->stationStatus, StationStatus::Full);
    EXPECT_EQ(Heard(grill), "ready") << "the ding replaces the sizzle";
    RunSeconds(3.1f);
    EXPECT_EQ(grill->food->foodStatus, FoodState::Burn);
    EXPECT_EQ(Heard(grill), "burn");

    // The source was still playing the burn clip just before, so the silence can come from nothing
    // but the reset.
    registry->ResetStations();
    EXPECT_EQ(Heard(grill), "silence");
}

TEST_F(KitchenSoundTest, AToppingPlaysItsSoundOnceAndTheBinItsOwn) {
    auto topping =
        AddSoundStation(StationType::ToppingStation, Stations::Station03, 1, 0, {Accepts(Stations::Station01)});
    GiveHand(0, Stations::Station01);
    topping->OnThisStationReached();
    EXPECT_EQ(Heard(topping), "sizzle") << "a topping station never loops its process sound";

    auto bin = AddSoundStation(StationType::TrashStation, Stations::Station04, 0, 0);
    // The second item goes into the other hand, so the bin check does not depend on what the
    // topping station did with the first.
    GiveHand(1, Stations::Station01);
    bin->OnThisStationReached();
    EXPECT_EQ(Heard(bin), "trash");
}

TEST_F(KitchenSoundTest, ATapTicksOnlyAtAStationThatIsNotBusyAndPausingMutesTheStations) {
    auto grill =
        AddSoundStation(StationType::ProcessStation, Stations::Station02, 5, 0, {Accepts(Stations::Station01)});
    // The grill is idle here, so the tick is heard. The second CheckMark comes during the 5 s of
    // cooking and must leave the loop alone, because both sounds share one source and the tick
    // would replace the sizzle.
    grill->CheckMark(true);
    EXPECT_EQ(Heard(grill), "check");
    GiveHand(0, Stations::Station01);
    grill->OnThisStationReached();
    grill->CheckMark(true);
    EXPECT_EQ(Heard(grill), "sizzle (looping)") << "a busy station keeps its cooking sound";

    // Pause and resume reach the grill through these callbacks, so they are registered before the
    // manager fires. Pausing mutes the source and keeps clip and loop, which is why the sizzle is
    // simply there again on resume.
    grill->RegisterGamePauseCallbacks();
    manager->FireGamePausedDelegate();
    EXPECT_EQ(Heard(grill), "sizzle (looping) (muted)");
    manager->FireGameResumedDelegate();
    EXPECT_EQ(Heard(grill), "sizzle (looping)");

    // The value 1 goes with sound off, against what the key suggests. The result is "silence" and
    // not "muted", so the toggle ends the sizzle instead of only muting it.
    services.preferences.SetInt("IsSound", 1);
    handler->SoundToggled();
    EXPECT_EQ(Heard(grill), "silence");
    grill->CheckMark(true);
    EXPECT_EQ(Heard(grill), "silence") << "nothing plays while sound is off";
}

TEST_F(KitchenSoundTest, ASeatPopsItsOrderThanksForTheFoodAndGrumblesOnceWhenAngry) {
    Play(GOALTYPE::SERVECUSTOMERS, 1);
    auto seat = AddSoundSeat();
    Seat(seat, {"GrilledFish", "NULL"});
    EXPECT_EQ(Heard(*seat->audioSource), "order_pop");

    // A patience of 10 makes the guest angry within the next 0.2 s. Stopping the source by hand
    // afterwards makes a repeat visible: were the sound started again during the following 0.5 s,
    // Heard would return "angry" once more.
    seat->patienceHandler->SetUIValue(10);
    RunSeconds(0.2f);
    EXPECT_EQ(Heard(*seat->audioSource), "angry");
    seat->audioSource->Stop();
    RunSeconds(0.5f);
    EXPECT_EQ(Heard(*seat->audioSource), "silence") << "the angry sound plays once";

    GiveHand(0, Stations::Station01 | Stations::Station02, 10);
    seat->OnThisStationReached();
    EXPECT_EQ(Heard(*seat->audioSource), "served");
}

TEST_F(KitchenSoundTest, AWonLevelPlaysTheWinMusicOnceOnTheMusicSource) {
    manager->OnLevelCompleted(true);
    RunSeconds(0.1f);
    EXPECT_EQ(Heard(*music), "win");
}

TEST_F(KitchenSoundTest, AnUpgradeJumpPlaysTheUpgradeSoundOnTheGlobalSource) {
    // The controller has no parent, so it does not go away with the kitchen and the test destroys
    // it itself at the end.
    auto controller = Object::Create("AudioController")->AddComponent<AudioController>();
    registry->itemUpgradedAudio = "upgrade";
    auto grill = AddSoundStation(StationType::ProcessStation, Stations::Station02, 1, 0);
    registry->OnKitchenItemUpgraded(grill->stationData.stationName, false, [] {});
    EXPECT_EQ(controller->audioSource->LastOneShot(), "upgrade");
    EXPECT_FLOAT_EQ(controller->audioSource->volume, 1);
    DestroyImmediate(controller->ObjectRef());
}

TEST_F(KitchenSoundTest, AChefReactionPicksTheLastLineOfItsKindForTheTooltip) {
    auto chef = Object::Create("Mentor", kitchen)->AddComponent<ChefController>();
    // Two lines share the kind TRASH to show that the last match wins, and no line has the kind
    // BURN, which forces the fallback to the first entry. GetAudio also sets tooltipKey as a side
    // effect, so the key is checked after the call.
    chef->audioList = {{"hello", CHEFAUDIOTYPE::NONE, "line_hello", "linea_hola", "chef_hello"},
                       {"bin 1", CHEFAUDIOTYPE::TRASH, "line_bin1", "linea_bin1", "chef_bin_1"},
                       {"bin 2", CHEFAUDIOTYPE::TRASH, "line_bin2", "linea_bin2", "chef_bin_2"}};
    EXPECT_EQ(chef->GetAudio(CHEFAUDIOTYPE::TRASH), "line_bin2");
    EXPECT_EQ(chef->tooltipKey, "chef_bin_2");
    EXPECT_EQ(chef->GetAudio(CHEFAUDIOTYPE::BURN), "line_hello") << "a kind with no line falls back to the first";
    chef->isSecondLanguage = true;
    EXPECT_EQ(chef->GetAudio(CHEFAUDIOTYPE::TRASH), "linea_bin2");

    // With the key cleared, an empty key after the grumpy call proves that the call set none. The
    // index starts from 0 so that this is the first report of three; the trash reaction after it
    // is not held back by that count.
    chef->tooltipKey.clear();
    chef->curGrumpyIndex = 0;
    chef->PlayChefAnim(1, CHARACTEREMOTES::GRUMPY);
    EXPECT_EQ(chef->tooltipKey, "") << "the first of three grumpy reports brings no reaction";
    chef->PlayChefAnim(1, CHARACTEREMOTES::TRASH);
    EXPECT_EQ(chef->tooltipKey, "chef_bin_2");
}

} // namespace
