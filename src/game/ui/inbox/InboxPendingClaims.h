#pragma once
#include "base/Containers.h"
#include "engine/routines/Routine.h"

#include <string>
#include <utility>

namespace TarvoConnect::Inbox::PendingClaims {

/// The claims of letters' gifts that were asked of the backend and not yet paid, kept in the save. A claim is noted,
/// and the note is on the disk, before the backend is asked; the note goes in the same save as the gifts. A game
/// closed between the backend's answer and that save finds the note at its next start and asks again: an answer
/// that the gifts are claimed, by that request or by the one before, pays them then, once.
using Pairs = List<std::pair<std::string, std::string>>;

/// The player preference that holds the notes, as a list of {id, session, rewards}.
inline constexpr const char* Key = "inboxClaimsPending";

/// Notes the claim of a letter's gifts and saves, waiting for the write to reach the disk.
void Note(const std::string& id, const Pairs& rewards);
/// Whether the claim of a letter is noted.
bool Has(const std::string& id);
/// Drops the note of a letter; the next save writes that.
void Drop(const std::string& id);
/// Pays the gifts of a noted letter and drops its note, in one save; false without a note.
bool Pay(const std::string& id);
/// For each claim noted by an earlier run of the game: once the player is logged in, asks the backend again, pays
/// the gifts it reports claimed and drops the note it refuses; a note without an answer that tells waits for the
/// next start.
Routine Resume();

} // namespace TarvoConnect::Inbox::PendingClaims
