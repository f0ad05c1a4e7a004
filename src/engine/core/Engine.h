#pragma once
#include "base/Event.h"

/// The frame loop. One frame: input, a piece of work put off (Component::RunLater), fixed steps of 0.02 s game
/// time (none at time scale 0), Start of new components, Update, delayed calls, routines, tweens, LateUpdate,
/// drawing, end-of-frame routines, deferred destruction and scene steps, then a requested quit.
/// The app calls RunFrame once per displayed frame; tests and tools call it directly.
class Engine {
public:
    /// Runs one frame in which `realSeconds` of real time have passed.
    static void RunFrame(float realSeconds);

    /// Hooks of other engine parts, called in the frame at their place.
    static Event<>& InputPhase();
    static Event<>& TweenPhase();
    static Event<>& DrawPhase();

    /// Asks the loop to end after this frame; the quit handlers run at the end of the frame.
    static void Quit();
    static bool QuitRequested();

    /// The window lost or regained focus: focus handlers only.
    static void SetFocus(bool focused);
    /// Minimised (or restored): focus and pause handlers.
    static void SetMinimised(bool minimised);
    /// The window closed: the quit handlers run now.
    static void Close();
};
