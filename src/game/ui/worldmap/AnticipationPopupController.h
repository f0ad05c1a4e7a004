#pragma once
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/ui/framework/popups/PopupUI.h"

#include <functional>
#include <string>

class Slider;

/// The player's way towards a teased feature's unlock level, as the level rules report it.
struct FeatureAnticipationProgress {
    /// 0 to 1; 1 when the feature is not teased or already open.
    float progress = 1;
    int levelsLeft = 0;
    int cuisinesLeft = 0;
    int worldsLeft = 0;
    int completed = 0;
    int target = 0;
};

/// Where the screens learn whether a feature is teased and how far the player is towards it. The level rules plug
/// in here; until they do no feature is teased.
struct FeatureAnticipation {
    static inline std::function<bool(GameRemoteData::FeatureName)> checkAnticipation;
    static inline std::function<FeatureAnticipationProgress(GameRemoteData::FeatureName)> progress;
    /// Set when a level was finished since the map was last left: teaser sliders then animate from the step before.
    static inline bool shouldUpdateAnticipation = false;

    static bool IsTeased(GameRemoteData::FeatureName feature) {
        return checkAnticipation && checkAnticipation(feature);
    }
    static FeatureAnticipationProgress ProgressOf(GameRemoteData::FeatureName feature) {
        return progress ? progress(feature) : FeatureAnticipationProgress{};
    }
    /// A feature button's teaser: hides the slider of a feature that is not teased (false); else shows the way
    /// to its unlock on the slider, which grows over 1 s from the step before when a level was finished since,
    /// showing the effect while it grows, and shows the icon (true). The slider hides once the way is complete.
    static bool ShowProgress(GameRemoteData::FeatureName feature, const Ref<Slider>& slider, const Ref<Object>& icon,
                             const Ref<Object>& effect);
    /// The teaser popup of a feature, with the feature as its one parameter.
    static void ShowTeaserPopup(GameRemoteData::FeatureName feature);
};

/// The teaser of a feature that opens later: how many levels are still to be completed and the way there. Its
/// only parameter is the feature; any value outside the teased features closes it at once.
class AnticipationPopupController : public Kelvane::Popup::Popup1Btn {
public:
    using FeatureName = GameRemoteData::FeatureName;

    Ref<Label> titleText;
    Ref<Label> infoText;
    Ref<Label> targetGoalText;
    Ref<Label> timerText;
    Ref<Image> icon;
    Ref<Image> background;
    Ref<Object> timerBar;
    Ref<Slider> slider;
    std::string achievementIcon;
    std::string dailyChallengeIcon;
    std::string chefstreakIcon;
    std::string chefstreakBackground;
    std::string featuresBackground;

    FeatureName currentFeaturePopup = FeatureName::None;

    /// Fills the popup for the feature; false (and nothing shown) for a feature that is not teased.
    bool SetUpFeature(FeatureName feature, const FeatureAnticipationProgress& progress);
    void PlayClickSound();
    /// The key's translation, or the English default when it is empty.
    static void I2Translation(const Ref<Label>& label, const std::string& key, const std::string& defaultText);

protected:
    void OnEnable() override;

public:
    AUTHORED(AnticipationPopupController, titleText, infoText, targetGoalText, timerText, icon, background, timerBar,
             slider, achievementIcon, dailyChallengeIcon, chefstreakIcon, chefstreakBackground, featuresBackground)
    FIELD_MARKS(AnticipationPopupController, Sprite(achievementIcon), Sprite(dailyChallengeIcon),
                Sprite(chefstreakIcon), Sprite(chefstreakBackground), Sprite(featuresBackground))
    OPERATIONS(AnticipationPopupController, PlayClickSound)
};
