#pragma once
#include "engine/scene/Object.h"

#include <string>

class Label;

/// Shows one tip per showing of the loading overlay, going round the list; the next index is kept in the
/// device preferences, so the next launch shows the next tip.
class LoadingTips : public Component {
public:
    static constexpr const char* cachedListKey = "cachedList";

    List<std::string> loadingTipsKeys;
    Ref<Label> locAsset;
    std::string finalText;

protected:
    void OnEnable() override;

private:
    int i = 0;

    AUTHORED(LoadingTips, loadingTipsKeys, locAsset)
    FIELD_MARKS(LoadingTips, Required(locAsset), TextKey(loadingTipsKeys))
};
