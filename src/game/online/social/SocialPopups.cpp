/*
 * Builds the setups of the account links' popups and carries out what confirming them does.
 * ShowLinked and ShowSignedOut give a text key and a confirm callback to Show, which passes them
 * to the popup flow; the callback later looks at the scene and may go through LogInAgain to the
 * cloud save. No state is kept here: the popup flow, the screen flow and the cloud save are looked
 * up at each use, and a missing one skips that step.
 */
#include "game/online/social/SocialPopups.h"

#include "engine/scene/Scene.h"
#include "game/online/backend/CloudSaveController.h"
#include "game/ui/framework/popups/GlobalPopupController.h"
#include "game/ui/framework/popups/VxPopupFlow.h"
#include "game/ui/framework/screenflow/VxScreenFlow.h"

#include <any>

namespace FacebookLoginSystem {

using Kelvane::Popup::VxPopupFlow;

bool SocialPopups::InGameOrWorldScene() {
    auto isGameOrWorld = [](const std::string& name) {
        // The mark may stand anywhere in the name, but its underscore is needed: "World_3" matches
        // and "World" alone does not.
        return name.find("Game_") != std::string::npos || name.find("World_") != std::string::npos;
    };
    if (isGameOrWorld(SceneManager::ActiveScene().Name())) return true;
    // A scene group loads behind the intermediate scene, whose unloading leaves no loaded scene active: then the
    // loaded scenes tell.
    for (int i = 0; i < SceneManager::SceneCount(); ++i)
        if (isGameOrWorld(SceneManager::SceneAt(i).Name())) return true;
    return false;
}

void SocialPopups::Show(const Shared<Kelvane::Popup::Popup>& popup, SocialPopupSetup setup) {
    auto flow = VxPopupFlow::Instance();
    if (!flow || !popup) return;
    // The popup flow takes untyped parameters, so the setup travels as a shared pointer inside
    // std::any. A reader has to cast to exactly that pointer type to get it back.
    auto params = MakeShared<List<std::any>>();
    params->Add(MakeShared<SocialPopupSetup>(std::move(setup)));
    flow->ShowPopup(popup, nullptr, params);
}

void SocialPopups::ShowNoInternet() {
    if (auto flow = VxPopupFlow::Instance(); flow && flow->_globalPopups) flow->_globalPopups->ShowNoInternetPopup();
}

void SocialPopups::ShowLoading() {
    if (auto flow = VxPopupFlow::Instance()) flow->ShowPopup(flow->loadingPopup);
}

void SocialPopups::HideLoading() {
    if (auto flow = VxPopupFlow::Instance()) flow->HidePopup(flow->loadingPopup);
}

void SocialPopups::LogInAgain(com::tarvo::qel::server::login::LoginType type, bool upload) {
    ShowLoading();
    if (auto cloud = com::tarvo::qel::server::core::CloudSaveController::Instance)
        cloud->LogoutFromCurrentAndLoginAgain(type, upload);
}

void SocialPopups::ShowLinked(const std::string& textKey, com::tarvo::qel::server::login::LoginType account) {
    auto flow = VxPopupFlow::Instance();
    if (!flow) return;
    Show(flow->facebookLoginSuccessPopup, {.textKey = textKey,
                                           .confirm =
                                               [account] {
                                                   // The scene is tested when the player confirms, not
                                                   // when the popup is shown, so a scene change in
                                                   // between counts. The account is captured by value
                                                   // because this can run after ShowLinked has
                                                   // returned.
                                                   if (InGameOrWorldScene())
                                                       LogInAgain(account, true);
                                                   else if (auto screens = UI::VxScreenFlow::_sMyscreenFlow)
                                                       screens->GoBack();
                                               },
                                           .lockBack = true});
}

void SocialPopups::ShowSignedOut(const std::string& textKey) {
    auto flow = VxPopupFlow::Instance();
    if (!flow) return;
    Show(flow->facebookLogoutSuccessPopup, {.textKey = textKey,
                                            .confirm =
                                                [] {
                                                    // In other scenes confirming does nothing further
                                                    // here, unlike ShowLinked, which goes one screen
                                                    // back.
                                                    if (InGameOrWorldScene())
                                                        LogInAgain(com::tarvo::qel::server::login::LoginType::Guest,
                                                                   true);
                                                },
                                            .lockBack = true});
}

std::string SocialPopups::FailLocation(const std::string& otherwise) {
    auto flow = UI::VxScreenFlow::_sMyscreenFlow;
    // The caller's own word comes back both without a screen flow and on a screen that is not one
    // of the three below.
    if (!flow) return otherwise;
    switch (flow->currentActiveScreen) {
    case Screens::SettingsMain: return "restaurant_settings";
    case Screens::SettingsWorld: return "world_map_settings";
    case Screens::SettingsIntro: return "Intro_menu_settings";
    default: return otherwise;
    }
}

} // namespace FacebookLoginSystem
