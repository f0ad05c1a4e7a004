#pragma once
#include "base/time/DateTime.h"

#include <string>

/// How long start-up takes until the player can play. Five screens record a checkpoint the first time they are
/// reached; each checkpoint is an analytics event of its own, and once all five exist one "FunTimeReport" is sent
/// per run. Nothing is kept across launches. The checkpoints read the clock of GameServices.
class FunTimeManager {
public:
    static constexpr const char* SplashScreen = "FunTimeSplashScreen";
    static constexpr const char* IntroMenuScreen = "FunTimeIntroMenuScreen";
    static constexpr const char* LoadingScreen = "FunTimeLoadingScreen";
    static constexpr const char* RestaurantScreen = "FunTimeRestaurantScreen";
    static constexpr const char* UserInteractiveScreen = "FunTimeUserInteractiveScreen";

    static void TrackSplashScreenEvent() { TrackEvent(SplashScreen); }
    static void TrackIntroMenuScreenEvent() { TrackEvent(IntroMenuScreen); }
    static void TrackLoadingScreenEvent() { TrackEvent(LoadingScreen); }
    static void TrackRestaurantScreenEvent() { TrackEvent(RestaurantScreen); }
    static void TrackUserInteractiveScreenEvent() { TrackEvent(UserInteractiveScreen); }
    /// Sends the report when all five checkpoints exist; the screen flow calls it after every qualifying change.
    static void SubmitReport();

    static void TrackEvent(const std::string& key);
    /// Developer display of the start-up spans: the intro span ("FunTimeIntroMenuScreen"), the loading span
    /// ("FunTimeUserInteractiveScreen") or a given value ("FunTime").
    static void DisplayLoadingTime(const std::string& key, float value);
    static void ShowTime(const std::string& text, bool autoClose);
    /// Whether all five checkpoints are recorded in this run.
    static bool IsAllEventTrack();
    /// Whether the report went out in this run.
    static bool IsReported();
    /// Forgets the checkpoints and the report, as at launch: for a program that starts the game more than once, as
    /// the test programs do.
    static void Reset();

private:
    static void SendAnalyticEvent(const std::string& key);
};
