#pragma once
#include "base/Containers.h"
#include "base/Event.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/online/inbox/InboxRecords.h"
#include "game/ui/screens/Screens.h"

#include <functional>
#include <string>

namespace TarvoConnect::Inbox {

/// Switches the inbox on from its remote settings, loads the inbox's content catalog, fetches the first page of
/// unread mail, tells the hub whether there is new mail, and pops up direct messages on their trigger screens once
/// tutorials and popups are out of the way. One per game, kept across scenes.
class InboxManager : public Component {
public:
    static inline Ref<InboxManager> sharedInstance;
    /// The language whose text entries are shown.
    static inline std::string pCurrentLanguage = "English";
    static inline bool pNewMessagesAvailable = false;
    /// Told when a fetch or the closing inbox has set pNewMessagesAvailable, so that the badges follow at once.
    static Event<>& NewMailChanged();
    static void SetNewMessagesAvailable(bool available);
    /// The catalog is loaded and the first fetch has ended.
    static inline bool isInboxInitialize = false;
    /// Holds Initialize while the manager is enabled: a hub retries a failed start with it.
    static inline std::function<void()> InitAgain;
    /// When set, the layout of every opened message.
    static inline Ref<Object> directMessageView;

    /// Direct messages waiting for their trigger screen.
    List<MessageDetail> directMessages;
    RoutineHandle checkRoutine;

    void OnRemoteFetched(bool isLatestRCFetched);
    void Initialize();
    /// The direct-message trigger, told every completed screen switch.
    void OnScreenChange(Screens screen);
    /// The text of the current language from a text array: its entry (letter case ignored), else the first, else "".
    static std::string GetLocalisedText(const List<KeyValueData>& texts);

    /// Adds the direct messages of a fetched page that are not waiting already: every start fetches the first page
    /// again, and a letter must not pop up twice.
    void QueueDirectMessages(const List<MessageDetail>& fetched);

    /// The inbox's remote switch and unlock level: whether the hub's inbox buttons show.
    static bool IsUnlocked();
    /// The inbox buttons' tap: the inbox popup, or the no-internet popup while offline or before the inbox is ready.
    static void ShowInboxPopup();
    /// The folder of the content network that holds the inbox's catalog and screen.
    static std::string CatalogAddress();

    AUTHORED(InboxManager)

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine Init();
    Routine CheckForDirectMessage(List<MessageDetail> selected);
    ListenerId remoteFetched{};
    ListenerId loginListener{};
    /// The last fetch ran without a login, so it found nothing.
    bool fetchedLoggedOut = false;
};

} // namespace TarvoConnect::Inbox
