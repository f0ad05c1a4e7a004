#pragma once
#include "base/Containers.h"
#include "base/Handle.h"
#include "base/Maths.h"
#include "base/Reflect.h"
#include "game/core/remote/records/RUnlockRecords.h"

#include <functional>
#include <string>

class Button;
class Image;
class Label;

/// One button that a remote gate may hold back, as a screen authors it.
struct ButtonValidateList {
    std::string buttonId;
    Ref<Button> buttonRef;
    List<Ref<Image>> imageToGrey;
    List<Ref<Label>> textToGrey;
    Color lockColor = Color::White();
    Color unlockColor = Color::White();
    RECORD(ButtonValidateList, buttonId, buttonRef, imageToGrey, textToGrey, lockColor, unlockColor)
};

/// Greys the buttons of a screen that the remote button gates hold back until the player reaches a point of
/// the progression. It only greys: a button stays grey until the screen's objects are created again.
class RcButtonsValidate {
public:
    struct Progress {
        int world = 0;
        int cuisine = 0;
        int level = 0;
    };
    /// The player's furthest progress; may throw when there is none.
    using ProgressReader = std::function<Progress()>;

    /// Keeps the list and validates at once when gates are switched on; does nothing otherwise.
    explicit RcButtonsValidate(List<ButtonValidateList> buttons);
    RcButtonsValidate(List<ButtonValidateList> buttons, Shared<GameRemoteData::RButtonsConfig> config,
                      ProgressReader progress);

    void ValidateButton();
    /// The button gates of the remote data set as they are now, looked up on every call.
    Shared<GameRemoteData::RButtonsConfig> ButtonConfigData() const;
    /// Whether the player has reached the gate; false (and logged) when the progress cannot be read.
    bool isUnlocked(const RButtonConfigData& gate) const;
    static bool IsReached(const RButtonConfigData& gate, const Progress& latest);

private:
    void Start(List<ButtonValidateList> buttons);

    List<ButtonValidateList> buttons;
    std::function<Shared<GameRemoteData::RButtonsConfig>()> configSource;
    ProgressReader progress;
};
