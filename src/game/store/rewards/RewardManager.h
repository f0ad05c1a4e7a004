#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"
#include "game/store/rewards/RewardCollection.h"

#include <functional>
#include <optional>
#include <string>

enum class Screens : std::int32_t;

namespace RewardFramework {

/// The chest table: named chests, each a list of collections one of which is drawn.
struct ChestRewardCollection {
    List<RewardCollectionList> chestRewards;
    RECORD(ChestRewardCollection, chestRewards)
};

/// One wheel: its name and its collections, one per slot.
struct SpinWheelData {
    std::string dataName;
    RewardCollectionList spinRewards;
    RECORD(SpinWheelData, dataName, spinRewards)
};

struct SpinWheelRewardCollection {
    List<SpinWheelData> spinWheelRewards;
    RECORD(SpinWheelRewardCollection, spinWheelRewards)
};

/// Keeps the parsed chest and wheel tables and answers which collection a named chest gives. Lookups hand out the
/// collections inside the tables, not copies: a caller that multiplies one must copy it first.
///
/// The tables come from the reward storage: the built-in texts, replaced by downloaded ones. New texts take effect
/// at the next switch to the restaurant hub (or the first lookup). A text that does not parse is logged and that
/// table stays as it was last parsed, or built-in when nothing was parsed yet.
class RewardManager : public Component {
public:
    static inline Ref<RewardManager> instance;

    /// The built-in table texts of the shipped data.
    static constexpr const char* BuiltInChestTable = "config/rewards/chestRewards.json";
    static constexpr const char* BuiltInWheelTable = "config/rewards/spinWheelRewardCollection.json";

    bool refreshRequired = false;
    bool ifInit = false;
    ChestRewardCollection chestRewardCollection;
    SpinWheelRewardCollection spinWheelRewardCollection;
    RewardCollection defaultReward;

    /// The current table texts; by default the built-in ones.
    std::function<std::string()> chestTableText;
    std::function<std::string()> wheelTableText;

    List<RewardCollectionList>& chestRewards() { return chestRewardCollection.chestRewards; }
    List<SpinWheelData>& spinWheelRewards() { return spinWheelRewardCollection.spinWheelRewards; }

    /// The collection of the first chest of that name, drawn by chance when it holds several; for a missing chest
    /// `defaultReward` when asked for, else nothing.
    RewardCollection* GetRewardCollection(const std::string& chestRewardName, bool sendDefaultValue);
    SpinWheelData* GetSpinWheelData(const std::string& name);
    RewardCollection* GetSpinWheelRewardCollection(const std::string& name);

    void InitFill();
    /// Downloaded storage files have replaced the texts: they are parsed at the next switch to the hub.
    void OnChestFilesLoaded();
    void OnBeforeScreenChange(Screens target);

    AUTHORED(RewardManager, defaultReward)

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    RewardCollection* Draw(RewardCollectionList& chest);
    bool parsedChests = false;
    bool parsedWheels = false;
};

} // namespace RewardFramework
