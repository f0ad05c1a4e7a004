/*
 * Enabling instantiates the named template and keeps the copy in `timelineGO`; disabling destroys
 * that copy, so the next showing gets a fresh one.
 */
#include "game/ui/framework/screenflow/intro/IntroTimelineScreenController.h"

#include "engine/assets/SceneLoader.h"

namespace UI {

REGISTER(IntroTimelineScreenController)

void IntroTimelineScreenController::OnEnable() {
    timelineGO = SceneLoader::Instantiate(timelineName, ObjectRef());
    timelineGO->SetActive(true);
}

void IntroTimelineScreenController::OnDisable() {
    if (timelineGO) Destroy(timelineGO);
    timelineGO = {};
}

} // namespace UI
