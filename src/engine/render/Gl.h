// The one place that includes the OpenGL ES headers. Only ES 2.0 calls are used, so that
// the renderer runs on an ES 2 context as well as on ES 3.
#pragma once
#include <GLES2/gl2.h>

namespace render {

/// Throws with `what` and the GL error code when the GL reports an error.
void CheckGl(const char* what);

} // namespace render
