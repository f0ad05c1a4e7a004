#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/routines/Routine.h"
#include "game/core/foundation/views/UIListViewModel.h"
#include "game/events/event_system/EventProgression.h"

class Label;
class Image;

namespace Pantrova::EventSystem {

/// One level of the entered map event as a marker binds it: its place in the event and its record.
struct BrennickEventLevelModel : Tarvo::MVVM::IViewModel {
    int index = 0;
    BrennickEventLevel level;
};

/// A level's marker on an event map: locked until the level is won, then unlocked. Its label counts from 0.
class UIBrennickEventLevel : public Tarvo::MVVM::UIViewModelOf<BrennickEventLevelModel> {
public:
    Ref<Object> LockState;
    Ref<Object> UnlockState;
    Ref<Label> Leveltext;

    AUTHORED(UIBrennickEventLevel, LockState, UnlockState, Leveltext)

protected:
    void InitializeControls() override;
};

/// The markers of a map event, one at each authored map point, made once the event screen has applied the
/// player's progress. More levels than points get no marker.
class UIBrennickEventProgression : public Tarvo::MVVM::UIListViewModel<BrennickEventLevelModel, UIBrennickEventLevel> {
public:
    List<Ref<Object>> targets;

    AUTHORED(UIBrennickEventProgression, m_Content, m_Template, targets)

protected:
    void Start() override;
    void ListOf() override {}

private:
    Routine BuildWhenProcessed();
};

/// The other marker look of an event map: locked, unlocked, completed, and the flag and gift of a checkpoint.
/// Won levels keep the look their template gives them.
class SagaMapLevelObject : public Tarvo::MVVM::UIViewModelOf<BrennickEventLevelModel> {
public:
    Ref<Label> LevelNumberText;
    Ref<Object> LockedObjectParent;
    Ref<Object> UnLockedObjectParent;
    Ref<Image> CompletedTickIcon;
    Ref<Image> CheckPointFlagIcon;
    Ref<Image> CheckPointGiftIcon;

    void SetLockedState(bool isCheckpointLevel);
    void SetUnLockedState(bool isCheckpointLevel);

    AUTHORED(SagaMapLevelObject, LevelNumberText, LockedObjectParent, UnLockedObjectParent, CompletedTickIcon,
             CheckPointFlagIcon, CheckPointGiftIcon)

protected:
    void InitializeControls() override;
};

} // namespace Pantrova::EventSystem

/// One stop of an event map's path and the path pieces to travel after it.
struct SagaMapLevelStage {
    int levelNumber = 0;
    List<Ref<Object>> traversalObjects;

    RECORD(SagaMapLevelStage, levelNumber, traversalObjects)
};

struct SagaMapLevelStagesList {
    List<SagaMapLevelStage> mapStagesList;

    RECORD(SagaMapLevelStagesList, mapStagesList)
};

/// The path pieces of an event map between two levels.
class SagaMapTransitionHandler : public Component {
public:
    SagaMapLevelStagesList mapStagesListObj;

    /// The pieces of the stages from `currentLevelNo` up to `levelNo` - 2, in order; stages are taken by their place
    /// in the list. Empty when `levelNo` - 1 is not beyond `currentLevelNo`.
    List<Ref<Object>> GetTraversalPath(int currentLevelNo, int levelNo) const;

    AUTHORED(SagaMapTransitionHandler, mapStagesListObj)
};
