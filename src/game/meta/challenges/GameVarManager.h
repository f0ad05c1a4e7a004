#pragma once
#include "base/Containers.h"
#include "base/Reflect.h"
#include "engine/scene/Object.h"

#include <string>

namespace platform {
class FileStore;
}

/// Named integer counters in a JSON file of their own, read by achievement variables and the test harness.
/// Nothing writes the file but Save and ClearAllVars.
class GameVarManager : public Component {
public:
    struct GameVar {
        std::string name;
        int count = 0;
        /// "GameVar: Name: <name>, Value: <count>".
        std::string ToString() const;
        RECORD(GameVar, name, count)
    };
    struct Data {
        List<GameVar> gameVars;
        RECORD(Data, gameVars)
    };

    static Ref<GameVarManager> instance();
    /// The writable files the variable file lives in; it must outlive the manager.
    static void Connect(platform::FileStore& files);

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

    /// Relative to the writable files.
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
