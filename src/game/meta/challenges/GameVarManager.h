#pragma once
#include "engine/scene/Object.h"
#include "game/meta/gamevars/GameVarSaveData.h"

#include <string>

/// Named integer counters in a JSON file of their own, read by achievement variables and the test harness.
/// Nothing writes the file but Save and ClearAllVars. The file is a store of its own, apart from the save part of
/// the same record type.
class GameVarManager : public Component {
public:
    using GameVar = GameVarSystem::GameVar;
    using Data = GameVarSystem::GameVarSaveData;

    /// "GameVar: Name: <name>, Value: <count>".
    static std::string ToString(const GameVar& var);

    static Ref<GameVarManager> instance();

    /// Reads the file once. A file that is missing (as on a first start) or unreadable gives an empty record.
    void LoadGameVars();
    Data& GetData() { return data; }
    void SetVar(const std::string& name, int count);
    void AddToVar(const std::string& name, int delta);
    bool VarExists(const std::string& name) const;
    /// -1 with a log line when there is no such variable.
    int GetVar(const std::string& name) const;
    void Save();
    void ClearAllVars();
    std::string ToString() const;

    /// Relative to the writable files of GameServices.
    std::string path = "gamevars/GameVarData.json";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    GameVar* Find(const std::string& name);

    Data data;
    bool loaded = false;

public:
    AUTHORED(GameVarManager, path)
};
