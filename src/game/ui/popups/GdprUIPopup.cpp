/*
 * Opens the consent panel's two links through one shared helper, which logs a warning when the
 * device does not open the page.
 */
#include "game/ui/popups/GdprUIPopup.h"

#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "platform/device/Device.h"

REGISTER(GdprUIPopup)

void GdprUIPopup::Open(const std::string& url) {
    // An empty link, or a run without installed services, makes the tap do nothing.
    if (url.empty() || !GameServices::IsInstalled()) return;
    if (!GameServices::Device().OpenUrl(url)) QelDebug::LogWarning("The page could not be opened: " + url);
}

void GdprUIPopup::OnClickTermsOfService() {
    Open(termsofService);
}

void GdprUIPopup::OnClickPrivacyPolicy() {
    Open(privacyPolicy);
}
