#pragma once

#include <string>
#include <vector>

/// When a scene's pictures are read. A cuisine's scene, the one with the restaurant's front, is first shown from its
/// front (the hub), which draws only the front and its guests; the kitchen behind it shows only on the way into a
/// level, so its pages are read then rather than held decoded on the hub.
namespace scene_pages {

/// Whether a scene's load reads the pages that its root object `root` names, given the names of all its roots: in a
/// cuisine's scene only the front's and its guests'; in any other scene every root's.
bool ReadAtLoad(const std::vector<std::string>& roots, const std::string& root);

/// On the way into a level: starts the pages that the loaded scenes' roots name and their load left unread, once
/// the next screen change has let go of the pages the hub drew (Display::PrefetchPagesOf after a screen change), or
/// at once.
void ReadKitchenAhead(bool afterScreenChange = true);

/// Once the camera has left the front for the kitchen (the level's goals board): gives back the pages that only the
/// front's roots draw (the restaurant's front picture), which the level does not show, rather than hold them through
/// the level until the sweep of idle pages.
void LetFrontGo();

} // namespace scene_pages
