#pragma once
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "engine/ui/ControlEvent.h"

#include <string>

class Image;

namespace UI {

/// A screen's re-skin for hard levels and events: sprites of chosen images per theme, and an authored event.
struct LevelDifficulty {
    enum class EventName : std::int32_t { Normal = 0, Hard = 1, Event = 2 };

    struct EventSpecificData {
        EventName eventName = EventName::Normal;
        std::string eventSpecificSprite;
        RECORD(EventSpecificData, eventName, eventSpecificSprite)
    };

    struct EventSourceData {
        Ref<Image> sourceImage;
        List<EventSpecificData> eventSpriteData;
        /// Shows the first sprite listed for the theme; an image with none keeps its sprite.
        void SetEventSprite(EventName theme) const;
        RECORD(EventSourceData, sourceImage, eventSpriteData)
    };

    List<EventSourceData> listOfEventsSpriteData;
    ControlEvent<> extraLevelSpecificEvent;

    /// Re-skins every listed image, then raises the event on behalf of `owner`, the screen holding the record.
    void SwitchUI(EventName theme, const Component& owner) const;

    RECORD(LevelDifficulty, listOfEventsSpriteData, extraLevelSpecificEvent)
};

ENUM_NAMES(LevelDifficulty::EventName, Normal, Hard, Event)

} // namespace UI

/// Raises authored events when its object is enabled and disabled.
class UnityEventExtend : public Component {
public:
    ControlEvent<> OnEnableEvent;
    ControlEvent<> OnDisableEvent;

protected:
    void OnEnable() override { OnEnableEvent.Invoke(*this); }
    void OnDisable() override { OnDisableEvent.Invoke(*this); }

private:
    AUTHORED(UnityEventExtend, OnEnableEvent, OnDisableEvent)
};
