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
        QelDebug::LogError(Format("AchievementIconData.Load Fails : {0}", error.what()));
        return std::nullopt;
    }
}

std::string AchievementIconData::GetIconName(const std::string& sprite) {
    auto cut = sprite.rfind('_');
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
    if (queuedNotifications.empty()) {
        achIconData.reset();
        return;
    }
    if (!achIconData) achIconData = AchievementSystem::AchievementIconData::Load();
    QueueToast(queuedNotifications.front());
    if (!notificationIconIndex.empty()) QueueToastIcon(notificationIconIndex.front());
    queuedNotifications.pop_front();
    if (!notificationIconIndex.empty()) notificationIconIndex.pop_front();
}

void ToastNotification::QueueToast(const std::string& name) {
    auto tours = UITutorialManager::instance.TryGet();
    if (!tours || !tours->CheckUIAppearDic("RES_AC_BUTTON") || name.empty()) return;
    if (titleLoc) titleLoc->SetText(LocalizationManager::GetTranslation(name, "Common_UI"));
    auto manager = AchievementSystem::AchievementSystemManager::instance.TryGet();
    std::string format =
        LocalizationManager::GetTranslation(manager ? manager->GetDescriptionFromName(name) : "", "Common_UI");
    if (format.find("{0}") != std::string::npos && manager)
        format = Format(format, manager->GetTierTargetFromName(name));
    if (bodyLoc) bodyLoc->SetText(format);
    if (animator) animator->SetTrigger("Enter");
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
    queuedNotifications.clear();
    notificationIconIndex.clear();
}

void ToastNotificationHelper::OnToastOutAnimationPlayed() {
    if (toaster) toaster->PopNotification();
}
