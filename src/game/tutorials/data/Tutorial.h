#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"
#include "game/tutorials/data/TutorialRecords.h"

#include <string>

class ABaseStation;

/// One main step of a guide: the object to tap and the texts of its sub-steps.
struct TutorialSteps {
    std::string stepName;
    Ref<ABaseStation> stepObject;
    std::string analyticsOnMainStepStart;
    List<std::string> _stepsText;
    List<StepTextAndPosition> stepTextAndPositions;
    std::string analyticsOnMainStepEnd;
};

/// The step list of one running guide. The scene holds an inactive template; a tutorial copies it per run, fills
/// it and destroys the copy at its reset.
class Tutorial : public Component {
public:
    std::string tutorialName;
    std::string tutorialID;
    std::string tapToContinueText;
    bool tapToContinue = false;
    Vec3 toolTipOffset;
    TOOLTIPCHARPOSITION _characterPosition = TOOLTIPCHARPOSITION::RIGHT_TOP;
    std::string analyticsEventNameOnStart;
    List<TutorialSteps> stepsList;
    std::string analyticsEventNameOnEnd;

    AUTHORED(Tutorial, tutorialName, tutorialID, tapToContinueText, tapToContinue, toolTipOffset, _characterPosition,
             analyticsEventNameOnStart, analyticsEventNameOnEnd)
};

/// Marks a station, seat or button for highlight-circle mode: its first child is the circle shown.
class HighligtedCircleObjectRef : public Component {
public:
    /// The circle, or empty when the marker has no child.
    Ref<Object> Circle() const;

    AUTHORED(HighligtedCircleObjectRef)
};
