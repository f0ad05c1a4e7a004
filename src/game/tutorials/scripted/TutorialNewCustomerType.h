#pragma once
#include "base/Containers.h"
#include "engine/scene/Object.h"
#include "game/core/persistence/TutorialDataHandler.h"

class CustomerControl;

/// Introduces a customer kind the first time one sits down in the level where the kind first appears: the level
/// pauses, the seat is lifted and the guide says what is special about it; closing the tooltip saves the kind.
class TutorialNewCustomerType : public Component {
public:
    List<int> newCustomerTypeIndex;
    Ref<CustomerControl> _currentCustomer;
    Ref<Object> highlightedObject;
    TUTORIALID _currentCustomerType = TUTORIALID::NORMAL;

    void Init();
    void ResetNewCustomerTypeTutorial();
    void CustomerCreated(Ref<CustomerControl> seat);

private:
    void RegisterSeats(bool on);
    void CustomerReachedToCounterCallback(Ref<CustomerControl> seat);
    void OnTooltipCloseStart();
    void OnTooltipClosed();
    void LevelResult(bool won);
    bool seatsListening = false;
    bool resultListening = false;

public:
    AUTHORED(TutorialNewCustomerType)
};
