/*
 * Gives the preference keys one spelling as compile-time constants, so that code writing a value
 * and code reading it agree on the name.
 */
#pragma once
#include <string_view>

namespace com::tarvo::qel::common {

/// Keys of the platform preferences shared by the features that use them.
struct PlayerPrefKey {
    // The quoted text identifies the stored value, so changing it leaves values saved under the
    // old text unread; renaming only the constant does not affect saved data.
    static constexpr std::string_view IsIntroVideoPlayed = "IsIntroVideoPlayed";
    static constexpr std::string_view DataClearedAppVersion = "DataClearedAppVersion";
    static constexpr std::string_view NewInstallKey = "QEL_NEW_INSTALL";
    static constexpr std::string_view NewInstallDateKey = "QEL_NEW_INSTALL_DATE";
    static constexpr std::string_view AppLaunchCounterKey = "QEL_APP_LAUNCH_COUNTER";
    // The key texts follow no single pattern, for example pc_Applied_Eyes beside pc_avatarData, so
    // use the constant rather than deriving a key from its name.
    static constexpr std::string_view PlayerCustomization_EyeType = "pc_Applied_Eyes";
    static constexpr std::string_view PlayerCustomization_EyeBrowType = "pc_Applied_EyeBrow";
    static constexpr std::string_view PlayerCustomization_LipType = "pc_Applied_Lip";
    static constexpr std::string_view LastLoginAppVersionKey = "Last_Login_AppVersion";
    static constexpr std::string_view PlayerCustomization_AvatarData = "pc_avatarData";
    static constexpr std::string_view PlayerCustomization_AvatarColorData = "pc_avatarColorData";
    static constexpr std::string_view PlayerCustomization_AvatarBGData = "pc_avatarBGData";
    static constexpr std::string_view PlayerCustomization_AvatarMigrationDone = "pc_avatarMigrationDone";
    static constexpr std::string_view PlayerCustomization_WelcomeBackPopup = "pc_UserExistWelcomeBack";
    static constexpr std::string_view PlayerCustomization_NewItemsPopup = "pc_UserExistNewItem";
    static constexpr std::string_view PlayerCustomization_OnBoardingState = "pc_onboardState";
    static constexpr std::string_view PlayerCustomization_MarketUnlockCostumeFTUE = "pc_CostumeFtueAfterMarketUnlock";
    // This is a separate entry from Last_Login_AppVersion; writing one does not update the other.
    static constexpr std::string_view UserLatestInstalledVersion = "App_Last_Version";
};

} // namespace com::tarvo::qel::common
