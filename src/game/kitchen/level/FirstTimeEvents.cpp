/*
 * Sends a named analytics event once, taking a negative preference as not sent yet; a stored 0
 * already counts as sent.
 */
#include "game/kitchen/level/FirstTimeEvents.h"

#include "game/analytics/AnalyticsMediator.h"
#include "game/core/persistence/DataProvider.h"

void ReportFirstTimeKitchenEvent(const std::string& name) {
    auto provider = DataProvider::instance;
    if (!provider || provider->GetPlayerPref(name) >= 0) return;
    provider->SetPlayerPref(name, 1);
    AnalyticsMediator::Fire_Event_WorldID(name, provider->levelNumber(), provider->cuisineNumber(),
                                          provider->worldNumber());
}
