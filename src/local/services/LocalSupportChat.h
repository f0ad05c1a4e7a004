#pragma once
#include "local/services/Deferred.h"
#include "platform/services/ServiceDialogs.h"
#include "platform/services/SupportChat.h"

#include <memory>
#include <string>

namespace local {

/// The support chat on the desktop: its FAQ and its conversation are small dialogs drawn over the game, and
/// nothing leaves the machine. It is ready in the frame after Initialize; the ServiceControl under "support" set
/// to fail (or cancel) keeps it from ever being ready, late delays that.
class LocalSupportChat : public platform::SupportChat {
public:
    static constexpr const char* FaqTitle = "Help & FAQ";
    static constexpr const char* ConversationTitle = "Pantrova support";

    /// Everything given must outlive this object.
    LocalSupportChat(platform::ServiceDialogs& dialogs, const platform::ServiceControl& control)
        : dialogs(dialogs), control(control) {}

    void Initialize(const std::string& appKey, const std::string& domain, const std::string& appId,
                    Callbacks callbacks) override;
    void UpdateUser(const User& value) override { user = value; }
    void SetPushToken(const std::string& token, const std::string& pushPlatform) override;
    void ShowFAQs(bool showConversationEntry, const Conversation& conversation) override;
    void ShowConversation(const Conversation& conversation) override;
    void Poll() override { answers.Poll(); }

    const User& CurrentUser() const { return user; }
    const std::string& PushToken() const { return pushToken; }
    bool IsReady() const { return ready; }

private:
    void Opened();
    void Closed();

    platform::ServiceDialogs& dialogs;
    const platform::ServiceControl& control;
    Deferred answers;
    Callbacks callbacks;
    User user;
    std::string pushToken;
    bool ready = false;
    bool open = false;
    std::shared_ptr<int> lifetime = std::make_shared<int>(0);
};

} // namespace local
