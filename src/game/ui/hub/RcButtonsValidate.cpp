/*
 * Locks the buttons whose configured level the player has not reached yet. Both constructors set a
 * configuration source and a progress reader, then run one pass through Start; the shorter one
 * reads both from the data provider. The sources are asked again on each pass, so a later
 * ValidateButton works with current values. A pass only locks: it does not switch a button back
 * on.
 */
#include "game/ui/hub/RcButtonsValidate.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/persistence/DataProvider.h"
#include "game/core/remote/RemoteDataHandler.h"

#include <exception>

namespace {

Shared<GameRemoteData::RButtonsConfig> CurrentConfig() {
    return DataProvider::instance->remoteDataHandler->GetButtonConfig();
}

RcButtonsValidate::Progress LatestProgress() {
    RcButtonsValidate::Progress latest;
    DataProvider::instance->GetLatestLevelID(latest.world, latest.cuisine, latest.level);
    return latest;
}

} // namespace

RcButtonsValidate::RcButtonsValidate(List<ButtonValidateList> buttons_)
    : configSource(CurrentConfig), progress(LatestProgress) {
    Start(std::move(buttons_));
}

RcButtonsValidate::RcButtonsValidate(List<ButtonValidateList> buttons_, Shared<GameRemoteData::RButtonsConfig> config_,
                                     ProgressReader progress_)
    : configSource([config = std::move(config_)] { return config; }), progress(std::move(progress_)) {
    Start(std::move(buttons_));
}

void RcButtonsValidate::Start(List<ButtonValidateList> buttons_) {
    auto config = ButtonConfigData();
    // Returning before the buttons are stored leaves the list empty, so a later ValidateButton
    // finds nothing to lock.
    if (!config || !config->enableButtonConfig) return;
    buttons = std::move(buttons_);
    ValidateButton();
}

Shared<GameRemoteData::RButtonsConfig> RcButtonsValidate::ButtonConfigData() const {
    return configSource ? configSource() : nullptr;
}

void RcButtonsValidate::ValidateButton() {
    auto config = ButtonConfigData();
    if (!config) return;
    for (const auto& gate : config->buttonConfigData) {
        int at = buttons.FindIndex([&](const ButtonValidateList& b) { return b.buttonId == gate.buttonId; });
        if (at < 0 || isUnlocked(gate)) continue;
        auto& entry = buttons[at];
        if (entry.buttonRef) entry.buttonRef->interactable = false;
        // Missing images or labels are only logged; the button itself is already disabled.
        if (entry.imageToGrey.empty())
            QelDebug::LogError("RButtonsConfig >> Grey Image reference is missing for button: " + gate.buttonId);
        for (auto& image : entry.imageToGrey)
            if (image) image->grey = true;
        if (entry.textToGrey.empty())
            QelDebug::LogError("RButtonsConfig >> Grey Text reference is missing for button: " + gate.buttonId);
        for (auto& label : entry.textToGrey)
            if (label) label->SetColor(entry.lockColor);
    }
}

bool RcButtonsValidate::isUnlocked(const RButtonConfigData& gate) const {
    try {
        return IsReached(gate, progress());
    } catch (const std::exception& e) {
        QelDebug::Log("Exception: Unable to validate button with level detail " + std::string(e.what()));
        // Progress that cannot be read counts as not reached, so the button gets locked.
        return false;
    }
}

// World decides first, then cuisine, then level. For a player at world 2, cuisine 1, level 3, a
// gate at 1/5/9 is open, 2/1/3 is open and 2/1/4 is shut.
bool RcButtonsValidate::IsReached(const RButtonConfigData& gate, const Progress& latest) {
    if (gate.world != latest.world) return gate.world < latest.world;
    if (gate.cuisine != latest.cuisine) return gate.cuisine < latest.cuisine;
    return latest.level >= gate.level;
}
