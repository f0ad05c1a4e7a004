#pragma once
#include <string>

/// Sends the analytics event that tour data names, by the name's row: a dedicated mediator operation, the generic
/// send, nothing for "GA_" names, and the operation named after the rest for "FB_" names.
class UITutorialAnalytics {
public:
    static void FireUITutAnalytics(const std::string& eventName);
};
