#pragma once

/// Reads the window's pending events: pointers, keys, typed text and the wheel go to Input (the mouse as
/// pointer 0, fingers as further pointers); closing, focus and minimising go to the Engine. Starts and
/// stops the platform's text input as Input asks. The app calls it once per frame before RunFrame.
class SdlEvents {
public:
    /// Returns false once the window was closed.
    static bool Pump();
};
