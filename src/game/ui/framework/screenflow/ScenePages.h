#pragma once

#include <string>
#include <vector>

/// When a scene's pictures are read. A cuisine's scene, the one with the restaurant's front, is first shown from its
/// front (the hub), which draws only the front and its guests; the kitchen behind it shows only on the way into a
/// level, so its pages are read then rather than held decoded on the hub.
namespace scene_pages {

/// Whether a scene's load reads the pages that its root object `root` names, given the names of all its roots: in a
/// cuisine's scene about to be shown from its front only the front's and its guests'; otherwise every root's.
bool ReadAtLoad(const std::vector<std::string>& roots, const std::string& root);

/// Whether the cuisine's scene loaded next is shown first from its front (the hub, as at a launch) or goes on into the
/// kitchen (the story's episode before a new player's first level), whose pages its load then reads as well.
void ShownFromFront(bool front);

/// On the way into a level: starts the pages that the loaded scenes' roots name and their load left unread, once
/// the next screen change has let go of the pages the hub drew (Display::PrefetchPagesOf after a screen change).
void ReadKitchenAfterScreenChange();

} // namespace scene_pages
