// The small helpers the customization screen's files share: lenient reads of the catalogue's JSON, texts,
// and the objects and settings the screen looks at.
#pragma once
#include "base/Json.h"
#include "engine/scene/Object.h"

#include <string>
#include <string_view>
#include <vector>

class GamePrefHandler;

namespace Customization::View::Layout::parts {

const JsonValue* Member(const JsonValue& json, std::string_view key);

std::string Text(const JsonValue& json, std::string_view key);

int Int(const JsonValue& json, std::string_view key);

const std::vector<JsonValue>& Items(const JsonValue& json, std::string_view key);

bool IsNone(const std::string& name);

std::string Tr(const std::string& key);

// The catalogue names its tabs in English; the player reads them in the game's language, or as named when no
// text has been written for a tab.
std::string TabName(std::string name);

void SetLabel(const Ref<Object>& object, const std::string& text);

void SetSprite(const Ref<Object>& object, const std::string& sprite);

void Show(const Ref<Object>& object, bool shown);

void Click();

/// The rarity frame of a tile or card.
std::string RarityFrame(const std::string& rarity);

std::string CurrencyIcon(const std::string& type);

/// The picture of a background: "common/<version>/other/<name>.png".
std::string BackgroundKey(const std::string& name, const std::string& version);

bool MarketUnlocked(bool wardrobe);

int OnboardState();

/// The name of the tour that runs now (its own name, not its rule's), or empty.
std::string RunningTourId();

GamePrefHandler* Prefs();

/// The costume hint after the market opened: 1 due, 2 shown.
inline constexpr const char* MarketHintKey = "pc_CostumeFtueAfterMarketUnlock";

} // namespace Customization::View::Layout::parts
