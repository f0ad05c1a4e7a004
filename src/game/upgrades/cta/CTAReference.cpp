/*
 * Turns a button's badge on or off according to whether the manager's trees hold a matching node.
 * Init builds the node id from the reference's type and the given ids, and Set looks it up and
 * calls On or Off. Nothing here listens for tree changes, so Set has to be called again after the
 * trees change.
 */
#include "game/upgrades/cta/CTAReference.h"

#include "engine/ui/Label.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/records/RUnlockRecords.h"
#include "game/kitchen/level/GameManager.h"
#include "game/upgrades/cta/CTAManager.h"

REGISTER(CTA::CTAReference)

namespace CTA {

// These strings must match the ids that CTAManager::CreateTree gives its nodes, or the badge never
// shows. Cuisine "Thai" with item "Oven1" gives "ThaiOven1_KitchenItem"; a decor group is passed
// as "Group1". Types without a case, such as Guild, get an empty id, which Set treats as absent.
std::string CTAReference::IdFor(CTARefType type, const std::string& worldId, const std::string& cuisineId,
                                const std::string& groupId, const std::string& itemId) {
    switch (type) {
    case CTARefType::Wheel: return CTAID::wheel;
    case CTARefType::FreeSpin: return CTAID::freeSpin;
    case CTARefType::World: return worldId + CTAID::worldSuffix;
    case CTARefType::IdleEarning: return cuisineId + CTAID::idleEarningSuffix;
    case CTARefType::Upgrade: return cuisineId + CTAID::upgradeSuffix;
    case CTARefType::Kitchen: return cuisineId + CTAID::kitchenSuffix;
    case CTARefType::Interior: return cuisineId + CTAID::interiorSuffix;
    case CTARefType::Decor: return cuisineId + CTAID::decorSuffix;
    case CTARefType::DecorGroup: return cuisineId + groupId + CTAID::decorGroupSuffix;
    case CTARefType::KitchenItem: return cuisineId + itemId + CTAID::kitchenItemSuffix;
    case CTARefType::InteriorItem: return cuisineId + itemId + CTAID::interiorItemSuffix;
    case CTARefType::DailyChallenge: return CTAID::dailyChallenge;
    case CTARefType::Achievement: return CTAID::achievement;
    case CTARefType::Support: return CTAID::support;
    case CTARefType::SupportNewMessage: return CTAID::supportNewMessage;
    case CTARefType::NewMail: return CTAID::newMail;
    default: return {};
    }
}

void CTAReference::Init(const std::string& worldId, const std::string& cuisineId, const std::string& groupId,
                        const std::string& itemId) {
    _ID = IdFor(type, worldId, cuisineId, groupId, itemId);
    Set();
}

void CTAReference::Set() {
    bool exists = !_ID.empty() && CTAManager::Instance().CheckExists(_ID);
    // A daily-challenge or achievement badge stays off while that feature's coming-soon teaser shows.
    if (type == CTARefType::DailyChallenge || type == CTARefType::Achievement) {
        std::string unlockLevelId;
        auto feature = type == CTARefType::DailyChallenge ? GameRemoteData::FeatureName::DailyChallenge
                                                          : GameRemoteData::FeatureName::Achievement;
        // Only the result matters here; unlockLevelId is passed because the call takes it and is
        // not read afterwards.
        if (GameManager::CheckAnticipation(feature, unlockLevelId)) exists = false;
    }
    if (exists)
        On();
    else
        Off();
}

void CTAReference::On() {
    bool counted = type == CTARefType::Kitchen || type == CTARefType::Interior || type == CTARefType::Decor;
    if (counted && upgradeCount) {
        try {
            // The count is read from the first upgrade tree, whichever cuisine it belongs to.
            auto* tree = CTAManager::Instance().GetTree(TreeType::Upgrade);
            // GetNodeForId searches the root's direct children, which is where the tab nodes sit.
            // If the first upgrade tree belongs to another cuisine, no node is found and the label
            // is blanked.
            auto* node = tree ? tree->GetNodeForId(_ID) : nullptr;
            upgradeCount->SetText(node ? std::to_string(node->children.Count()) : std::string());
        } catch (const std::exception& error) {
            QelDebug::LogError(std::string("Error Showing Count :") + error.what());
        }
    }
    // Placed after the try block so that an exception while counting is logged and the badge still
    // appears.
    if (CTAIcon) CTAIcon->SetActive(true);
}

void CTAReference::Off() {
    if (CTAIcon) CTAIcon->SetActive(false);
}

} // namespace CTA
