#pragma once
// Engine-internal: the frame loop moves scene loads on once per frame.
namespace scene_steps {
void Advance();
} // namespace scene_steps
