#pragma once
#include "base/Event.h"
#include "base/time/TimeSpan.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RLiveFeatureRecords.h"

#include <optional>
#include <string>

class Button;

namespace support {

/// Decides when to ask the player for a store rating and records the answers: the remote switches, the player's
/// last answer, the wait after it (in time or in won levels) and asking again after an app update. One is enabled
/// on the hub and one on the rate-us popup; both hooks below reach whichever is enabled.
class RateUsViewer : public Component {
public:
    enum class userType { Default = 0, NoReview = 1, Positive = 2, Negative = 3, Updated = 4 };
    static constexpr const char* DateTimeFormatString = "dd-MM-yyyy HH:mm:ss";

    /// Runs Init of the enabled viewers.
    static Event<>& TriggerRateUsPopup();
    /// Runs SaveRateUsUserConfigdata of the enabled viewers.
    static Event<userType>& saveRateUsReviewUserConfig();

    void Init();
    void CheckForConditions();
    void SaveRateUsUserConfigdata(userType type);
    bool CheckVerDiff() const;
    bool IsFeatureEnabledHereOn() const;
    bool IsCurrentCuisineEnabled() const;
    static int GetUserTypeIndex(const std::string& name);
    void ForceRateUsPopup();
    void ResetUserRateUsData();
    void OnReviewFailedToOpen();
    static void LogError(const std::string& message);

    /// Reads a duration in the day.hours:minutes:seconds form ("1.00:00:00", "00:30:00"); nothing for other text.
    static std::optional<TimeSpan> ParseTimeSpan(const std::string& text);
    static std::string NameOf(userType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(RateUsViewer)
    OPERATIONS(RateUsViewer, Init, ForceRateUsPopup, ResetUserRateUsData)
};

/// The rate-us popup: its two answers and its close button. The first answer, close or back key counts; every
/// later one on the same popup does nothing.
class RateUsController : public Component {
public:
    bool isRated = false;
    Ref<Button> closeButton;

    void ReviewPositive();
    void ReviewNegative();
    void CloseRateUs();
    void CloseRateUsFromBackButton(std::string popupName);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(bool positive);
    Routine Toast(bool positive);
    Routine Closing(bool fromCloseButton);
    static void CarryOut(bool positive);

public:
    AUTHORED(RateUsController, closeButton)
    OPERATIONS(RateUsController, ReviewPositive, ReviewNegative, CloseRateUs)
};

} // namespace support
