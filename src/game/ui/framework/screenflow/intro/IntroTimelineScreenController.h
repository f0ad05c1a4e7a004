#pragma once
#include "engine/scene/Object.h"

#include <string>

namespace UI {

/// The intro timeline screen: while it is shown it holds a copy of the timeline template it names.
class IntroTimelineScreenController : public Component {
public:
    /// A template path below the content folder, such as "ui/intro/IntroTimeline".
    std::string timelineName;
    Ref<Object> timelineGO;

protected:
    void OnEnable() override;
    void OnDisable() override;

public:
    AUTHORED(IntroTimelineScreenController, timelineName)
};

} // namespace UI
