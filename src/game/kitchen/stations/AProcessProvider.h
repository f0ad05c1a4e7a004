#pragma once
#include "engine/scene/Object.h"

/// A clock on a station's object that the station can hold and release together with the others.
class AProcessProvider : public Component {
public:
    virtual void PauseProcess() = 0;
    virtual void ResumeProcess() = 0;
    AUTHORED(AProcessProvider)
};
