/*
 * Shows queued achievement names as toasts, one at a time. PopNotification drives the chain: it
 * forgets the toast that ended, takes the front of both queues, has QueueToast write the texts and
 * start the animation, then sets the icon. The end of the out-animation calls PopNotification
 * again through the helper, until the queue is empty. The toast on screen is remembered so that
 * OnDisable can put it back.
 */
#include "game/ui/hub/ToastNotification.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/foundation/GameServices.h"
#include "game/core/foundation/logging/QelDebug.h"
#include "game/core/remote/localization/LocalizationManager.h"
#include "game/meta/achievements/AchievementSystemManager.h"
#include "game/tutorials/ui/UITutorialManager.h"
#include "platform/files/FileStore.h"

REGISTER(ToastNotification)
REGISTER(ToastNotificationHelper)

namespace AchievementSystem {

std::optional<AchievementIconData> AchievementIconData::Load() {
    try {
        if (!GameServices::IsInstalled()) return std::nullopt;
        auto text = GameServices::Content().Read(Path);
        if (!text) return std::nullopt;
        return FromJson<AchievementIconData>(*text);
    } catch (const std::exception& error) {
        // A list that fails to load is logged and treated like an absent one: toasts still show,
        // and the icon image is left as it was.
        QelDebug::LogError(Format("AchievementIconData.Load Fails : {0}", error.what()));
        return std::nullopt;
    }
}

std::string AchievementIconData::GetIconName(const std::string& sprite) {
    auto cut = sprite.rfind('_');
    // A cut at 0 would leave nothing before the "_", so it counts as no name. "star_gold_2" is cut
    // at 9 and gives "star_gold".
    if (cut == std::string::npos || cut == 0) return "";
    return sprite.substr(0, cut);
}

std::string AchievementIconData::Find(const std::string& icon) const {
    for (const auto& sprite : achievementIconList) {
        auto name = GetIconName(sprite);
        if (!name.empty() && name == icon) return sprite;
    }
    return "";
}

} // namespace AchievementSystem

void ToastNotification::PopNotification() {
    // The toast on screen, if any, has played out.
    showing.reset();
    showingIcon = -1;
    if (queuedNotifications.empty()) {
        // The icon list is dropped once the queue has run out; the next pop that finds a name
        // loads it again.
        achIconData.reset();
        return;
    }
    if (!achIconData) achIconData = AchievementSystem::AchievementIconData::Load();
    auto name = queuedNotifications.front();
    int iconIndex = notificationIconIndex.empty() ? -1 : notificationIconIndex.front();
    queuedNotifications.pop_front();
    if (!notificationIconIndex.empty()) notificationIconIndex.pop_front();
    // Only a toast that really started is remembered, because OnDisable queues again whatever
    // showing holds.
    if (QueueToast(name)) {
        showing = name;
        showingIcon = iconIndex;
    }
    if (iconIndex >= 0) QueueToastIcon(iconIndex);
}

bool ToastNotification::QueueToast(const std::string& name) {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->CheckUIAppearDic("RES_AC_BUTTON") || name.empty()) return false;
    if (titleLoc) titleLoc->SetText(LocalizationManager::GetTranslation(name, "Common_UI"));
    auto manager = AchievementSystem::AchievementSystemManager::instance.TryGet();
    std::string format =
        LocalizationManager::GetTranslation(manager ? manager->GetDescriptionFromName(name) : "", "Common_UI");
    // "Win {0} levels" with a target of 50 becomes "Win 50 levels"; a text without the mark is
    // shown as it is.
    if (format.find("{0}") != std::string::npos && manager)
        format = Format(format, manager->GetTierTargetFromName(name));
    if (bodyLoc) bodyLoc->SetText(format);
    if (animator) animator->SetTrigger("Enter");
    return true;
}

void ToastNotification::QueueToastIcon(int index) {
    auto manager = AchievementSystem::AchievementSystemManager::instance.TryGet();
    if (!manager || !achIconData || !icon) return;
    const auto* entry = manager->Entry(index);
    if (!entry) return;
    auto sprite = achIconData->Find(entry->icon);
    if (!sprite.empty()) icon->SetSprite(sprite);
}

void ToastNotification::OnDisable() {
    // The hub hid before the toast had played out (a tour opened the achievement screen over it, the player left):
    // it goes back to the head of the queue and shows again when the hub is back.
    if (showing) {
        // Name and icon index both return to the front, so that the next pop takes them together
        // again.
        queuedNotifications.push_front(*showing);
        if (showingIcon >= 0) notificationIconIndex.push_front(showingIcon);
    }
    showing.reset();
    showingIcon = -1;
}

void ToastNotificationHelper::OnToastOutAnimationPlayed() {
    if (toaster) toaster->PopNotification();
}
