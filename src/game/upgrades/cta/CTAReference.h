#pragma once
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>

class Label;

namespace CTA {

enum class CTARefType : std::int32_t {
    None = 0,
    Wheel = 1,
    FreeSpin = 2,
    World = 3,
    IdleEarning = 4,
    Upgrade = 5,
    Kitchen = 6,
    Interior = 7,
    Decor = 8,
    DecorGroup = 9,
    KitchenItem = 10,
    InteriorItem = 11,
    DailyChallenge = 12,
    Achievement = 13,
    Guild = 14,
    GuildViewUI = 15,
    ChatUI = 16,
    Support = 17,
    SupportNewMessage = 18,
    NewMail = 19,
};
ENUM_NAMES(CTARefType, None, Wheel, FreeSpin, World, IdleEarning, Upgrade, Kitchen, Interior, Decor, DecorGroup,
           KitchenItem, InteriorItem, DailyChallenge, Achievement, Guild, GuildViewUI, ChatUI, Support,
           SupportNewMessage, NewMail)

/// The badge on a button: shown while a badge node with the id built from its type and ids exists. A tab's
/// badge can count the items waiting under it.
class CTAReference : public Component {
public:
    /// The node id of a reference of that type.
    static std::string IdFor(CTARefType type, const std::string& worldId, const std::string& cuisineId,
                             const std::string& groupId, const std::string& itemId);

    virtual void Init(const std::string& worldId, const std::string& cuisineId, const std::string& groupId,
                      const std::string& itemId);
    /// Shows or hides the badge from the trees as they are now.
    virtual void Set();
    void On();
    void Off();
    const std::string& ID() const { return _ID; }

    CTARefType type = CTARefType::None;
    Ref<Object> CTAIcon;
    Ref<Label> upgradeCount;

private:
    std::string _ID; // NOLINT(bugprone-reserved-identifier): the design's name

public:
    AUTHORED(CTAReference, type, CTAIcon, upgradeCount)
};

} // namespace CTA
