#pragma once
#include "engine/scene/Object.h"

/// An empty component that content may carry.
class EnumData : public Component {
public:
    AUTHORED(EnumData)
};
