#pragma once

/// The full pause of a running level as the screens ask for it: the paused callbacks, time scale 0, and the chef,
/// the assistant and every seated customer standing still. Resume undoes each of them.
struct LevelPause {
    static void PauseGame();
    static void ResumeGame();
};
