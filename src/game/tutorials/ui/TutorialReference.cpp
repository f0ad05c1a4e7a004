/*
 * Feeds the tour manager with the references found below a group object: enabling the group adds
 * them, at once or from a routine that waits for the manager, and disabling takes them out. Each
 * reference is passed along with the answer of its own feature check.
 */
#include "game/tutorials/ui/TutorialReference.h"

#include "game/kitchen/level/GameManager.h"
#include "game/tutorials/ui/UITutorialManager.h"

REGISTER(TutorialReference)
REGISTER(AddTutorialReferences)

bool TutorialReference::CheckFeatureAnticipation() const {
    if (!GameManager::instance || featureName == GameRemoteData::FeatureName::None) return true;
    std::string unlockLevelId;
    return GameManager::CheckAnticipation(featureName, unlockLevelId);
}

void AddTutorialReferences::OnEnable() {
    if (!UITutorialManager::instance) {
        StartRoutine(RegisterWhenReady());
        return;
    }
    AddRefs();
}

Routine AddTutorialReferences::RegisterWhenReady() {
    while (!UITutorialManager::instance)
        co_await WaitEndOfFrame();
    AddRefs();
}

void AddTutorialReferences::AddRefs() {
    for (auto& ref : ObjectRef()->GetComponentsInChildren<TutorialReference>(includeInactive))
        AddTutorialId(ref);
}

void AddTutorialReferences::AddTutorialId(const Ref<TutorialReference>& ref) {
    if (auto manager = UITutorialManager::instance.TryGet()) manager->AddTutRef(ref, ref->CheckFeatureAnticipation());
}

void AddTutorialReferences::OnDisable() {
    auto manager = UITutorialManager::instance.TryGet();
    if (!manager) return;
    // The search uses the same `includeInactive` as the registration; switching the flag off in
    // between would leave the inactive references registered.
    for (auto& ref : ObjectRef()->GetComponentsInChildren<TutorialReference>(includeInactive))
        manager->RemoveTutRef(ref);
}
