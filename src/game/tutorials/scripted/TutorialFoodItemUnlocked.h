#pragma once
#include "base/Containers.h"
#include "base/Maths.h"
#include "engine/scene/Object.h"

class ABaseStation;
struct UnlockedStationInfo;

/// Presents the stations that unlock at this level, at every play of it: the level pauses, the stations rise above
/// the dimmed room and one guide tooltip names the last of them; closing it gives the level back.
class TutorialFoodItemUnlocked : public Component {
public:
    List<Ref<ABaseStation>> stationControls;
    int _currentLevelNum = 0;
    List<Ref<ABaseStation>> thisLevelUnlockedStation;
    List<Ref<Object>> highlightedObjectList;
    Vec3 customToolTipOffset;
    int indexVal = -1;
    /// The name of the unlock effect of the station being presented; empty for the station's own.
    std::string unlockVfxData;
    int currentGroupID = -1;
    int groupContainerIndex = -1;

    void Init();

private:
    void CheckForStationUnlock();
    void OnTooltipCloseStart();
    void OnTooltipClosed();
    void LevelResult(bool won);
    bool IsThirdLevel() const;
    bool listening = false;

public:
    AUTHORED(TutorialFoodItemUnlocked)
};
