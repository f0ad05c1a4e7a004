/*
 * Holds the named counters in memory and moves them to and from a JSON file. Start loads the file,
 * lookups then scan the list by name, and changes stay in memory until a save. Values set before
 * the load are lost, because loading begins from an empty record.
 */
#include "game/meta/challenges/GameVarManager.h"

#include "game/core/foundation/logging/QelDebug.h"

#include "game/core/foundation/singletons/SingleInstance.h"

#include "base/Errors.h"
#include "base/Json.h"
#include "base/Text.h"
#include "game/core/foundation/GameServices.h"
#include "platform/files/FileStore.h"

REGISTER(GameVarManager)

namespace {
Ref<GameVarManager>& Current() {
    static Ref<GameVarManager> instance;
    return instance;
}
platform::FileStore& Files() {
    return GameServices::Files();
}
} // namespace

std::string GameVarManager::ToString(const GameVar& var) {
    return "GameVar: Name: " + var.name + ", Value: " + ToText(var.count);
}

Ref<GameVarManager> GameVarManager::instance() {
    return Current();
}

void GameVarManager::Awake() {
    if (!ClaimSingleInstance(Current(), *this)) return;
}

void GameVarManager::Start() {
    LoadGameVars();
}

void GameVarManager::OnDestroy() {
    ReleaseSingleInstance(Current(), *this);
}

void GameVarManager::LoadGameVars() {
    if (loaded) return;
    // Set before the read, so a failed read is not tried again and a later call cannot overwrite
    // counters changed since.
    loaded = true;
    data = Data();
    try {
        auto text = Files().Read(path);
        if (text) FromJsonOverlay(data, *text);
    } catch (const std::exception& error) {
        // The overlay may have filled part of the record before it threw, so the record is emptied
        // again.
        data = Data();
        LogError(Format("GameVarManager.LoadGameVars Fails : {0}", error.what()));
    }
}

// Returns a pointer into the list, to be used before anything is added or cleared. With duplicate
// names the first entry wins.
GameVarManager::GameVar* GameVarManager::Find(const std::string& name) {
    for (auto& var : data.gameVars)
        if (var.name == name) return &var;
    return nullptr;
}

void GameVarManager::SetVar(const std::string& name, int count) {
    if (auto* var = Find(name))
        var->count = count;
    else
        data.gameVars.Add(GameVar{name, count});
}

// A missing counter starts from 0: adding 3 to an unknown name stores 3, although GetVar reports
// -1 for that name.
void GameVarManager::AddToVar(const std::string& name, int delta) {
    if (auto* var = Find(name))
        var->count += delta;
    else
        data.gameVars.Add(GameVar{name, delta});
}

bool GameVarManager::VarExists(const std::string& name) const {
    return const_cast<GameVarManager*>(this)->Find(name) != nullptr;
}

// A stored -1 looks the same as a missing name; VarExists tells them apart.
int GameVarManager::GetVar(const std::string& name) const {
    if (auto* var = const_cast<GameVarManager*>(this)->Find(name)) return var->count;
    QelDebug::Log("Var not in saved list.");
    return -1;
}

void GameVarManager::Save() {
    Files().Write(path, ToJson(data));
}

void GameVarManager::ClearAllVars() {
    data.gameVars.clear();
    Save();
}

std::string GameVarManager::ToString() const {
    std::string text;
    for (const auto& var : data.gameVars)
        text += ToString(var) + "\n";
    return text;
}
