#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Object.h"
#include "game/core/remote/records/RUnlockRecords.h"

#include <string>

/// A named anchor on a button, panel or area that tours point at, highlight, show and hide. It registers with
/// the tour manager through the `AddTutorialReferences` group above it; the saved appear state then decides
/// whether its object shows.
class TutorialReference : public Component {
public:
    std::string ID;
    GameRemoteData::FeatureName featureName = GameRemoteData::FeatureName::None;

    /// True without a game manager or a feature; otherwise whether the feature's teaser shows.
    bool CheckFeatureAnticipation() const;

    AUTHORED(TutorialReference, ID, featureName)
};

/// Registers every tutorial reference on its object and below while it is enabled, and removes them again when
/// disabled. A group enabled before the tour manager exists retries at each frame end.
class AddTutorialReferences : public Component {
public:
    bool includeInactive = true;

    void AddRefs();
    void AddTutorialId(const Ref<TutorialReference>& ref);

    AUTHORED(AddTutorialReferences, includeInactive)
    OPERATIONS(AddTutorialReferences, AddRefs)

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine RegisterWhenReady();
};
