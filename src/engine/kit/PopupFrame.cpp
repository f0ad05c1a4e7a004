/*
 * Shows and hides a popup object, leaving the transitions to an Animator on the same object;
 * without one, closing hides the popup at once.
 */
#include "engine/kit/PopupFrame.h"

#include "engine/animation/animator/Animator.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Object.h"

REGISTER(PopupFrame)

void PopupFrame::Open() {
    popup->SetActive(true);
    if (auto animator = GetComponent<Animator>()) animator->SetTrigger("Open");
    if (!openSound.empty()) Audio::PlaySound(openSound);
}

void PopupFrame::Close() {
    // Closing a hidden or unset popup does nothing, so its sound stays silent too.
    if (!IsOpen()) return;
    if (!closeSound.empty()) Audio::PlaySound(closeSound);
    if (auto animator = GetComponent<Animator>())
        animator->SetTrigger("Close");
    else
        Closed();
}

void PopupFrame::Closed() {
    popup->SetActive(false);
}

bool PopupFrame::IsOpen() const {
    return popup && popup->ActiveSelf();
}
