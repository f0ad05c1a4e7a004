#pragma once
#include <functional>
#include <string>
#include <vector>

class GamePrefHandler;

namespace Customization {

/// Converts the worn items and colours of saves made before the catalogue came from the server, which kept them
/// keyed by skeleton slot, into the current forms.
namespace AvatarMigration {

/// The current-form JSON of an old worn-items text, or "" when the text is not in the old form. `knownItems` are
/// the names of every item image data asset. Throws when an entry's folder is unknown.
std::string MigrationDataDressData(const std::string& text, const std::vector<std::string>& knownItems);
/// The current-form JSON of an old colours text, or "" when the text is not in the old form.
std::string MigrateColorData(const std::string& text);
/// Converts the stored preferences in place; true when the worn items were in the old form. A conversion that
/// fails clears both, so that the avatar starts from the defaults. `migrationDue` is called when old worn items
/// were found (the server's migration is then due).
bool MigrateCustomizationOldData(GamePrefHandler& prefs, const std::vector<std::string>& knownItems,
                                 const std::function<void()>& migrationDue);

} // namespace AvatarMigration
} // namespace Customization
