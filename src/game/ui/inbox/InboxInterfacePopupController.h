#pragma once
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/online/inbox/InboxRecords.h"
#include "game/store/rewards/ChestReward.h"
#include "game/store/rewards/RewardCollection.h"

#include <string>
#include <utility>

class RectTransform;

namespace TarvoConnect::Inbox {

class UIInboxViewController;

/// The inbox popup: puts the inbox screen from the content network into itself and answers the screen's events:
/// sounds, the no-internet popup, the back key, closing, the inbox's analytics, and the rewards of a confirmed
/// claim, which it grants and shows in a chest.
class InboxInterfacePopupController : public Component {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> parent;
    Ref<RewardFramework::ChestReward> chestReward;
    Ref<Object> loading;
    Ref<Object> messageView;
    Ref<UIInboxViewController> inboxViewController;
    RewardFramework::RewardCollection rewards;
    Ref<RewardFramework::ChestReward> chestRewardInstance;

    /// A message's reward entries as reward items: "Gems", "W1Coin", "W2Coin", "W1/W2Coins", "Life",
    /// "Unlimited Life" and "BankNotes" with a whole amount of at least 1; every other entry is skipped. Nothing
    /// is reported here: the sourced events go out with the grant, once the backend has confirmed the claim.
    static RewardFramework::RewardCollection ConvertRewards(const List<std::pair<std::string, std::string>>& pairs);
    /// The reward types' names joined with " ; ".
    static std::string JoinedTypes(const RewardFramework::RewardCollection& collection);

    AUTHORED(InboxInterfacePopupController, content, parent, chestReward, loading)

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Connect();
    void OnClaimReward(const List<std::pair<std::string, std::string>>& pairs);
    void OnClaimMessage(const List<std::pair<std::string, std::string>>& pairs);
    void OnOpenMessage(const Shared<MessageDetail>& message);
    /// The back key closes the popup again once no letter is open.
    void OnCloseMessage(const Shared<MessageDetail>& message);
    void OnClose();
    void OnNoInternet();
    void OnClickSFX();
    void SetBackKeyCancel(bool cancel);
    void HidePopup();
    Routine EnableBackKeyNextFrame();
};

} // namespace TarvoConnect::Inbox
