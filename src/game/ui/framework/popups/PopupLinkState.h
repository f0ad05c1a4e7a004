#pragma once

namespace PopupLinkState {

/// The popup link's `allPopupClosed`: true once every popup has closed, and while there is no popup link. For
/// code that can't include the popup link itself.
bool AllPopupClosed();

} // namespace PopupLinkState
