#pragma once

/// Whether the kitchen is playing a level of a live event; characters turn and walk differently there.
bool InsideLiveEvent();
