#pragma once
// Engine-internal: how the frame loop advances Time.
#include <cstdint>

namespace time_driver {
/// Starts a frame in which `realSeconds` passed; answers the game seconds it adds.
double BeginFrame(float realSeconds);
/// Inside a fixed step DeltaTime reads the fixed step.
void SetInFixedStep(bool inside);
} // namespace time_driver
