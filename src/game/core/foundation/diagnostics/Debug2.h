/*
 * Formats a value as one line of text, puts it between a colour prefix and the closing tag when a
 * colour method is used, and hands it to the private log. The templates stay in the header because
 * callers instantiate them, while log is compiled once in the source file, which keeps the logging
 * header out of here. The text is built before log tests ifShowDebug, so a call costs its
 * formatting even when output is off.
 */
#pragma once
#include "base/Text.h"

#include <string>
#include <string_view>

/// Coloured debug lines for the launch log (not the console), written only while ifShowDebug holds.
class Debug2 {
public:
    // Being inline, this is one variable for the whole program, so a change takes effect for all
    // callers at once.
    static inline bool ifShowDebug = true;

    static constexpr std::string_view black = "<color=\"black\">";
    static constexpr std::string_view blue = "<color=\"blue\">";
    static constexpr std::string_view cyan = "<color=\"cyan\">";
    static constexpr std::string_view green = "<color=\"green\">";
    static constexpr std::string_view grey = "<color=\"grey\">";
    static constexpr std::string_view lime = "<color=\"lime\">";
    static constexpr std::string_view olive = "<color=\"olive\">";
    static constexpr std::string_view orange = "<color=\"orange\">";
    static constexpr std::string_view red = "<color=\"red\">";
    static constexpr std::string_view teal = "<color=\"teal\">";
    static constexpr std::string_view white = "<color=\"white\">";
    static constexpr std::string_view yellow = "<color=\"yellow\">";
    static constexpr std::string_view end = "</color>";

    template <class T>
    static void Log(const T& value) {
        log(Format("{0}", value));
    }
// LogColRed(5) logs the red prefix, then 5, then end. The prefix is a string_view, so it is made a
// string before the parts are joined.
#define PV_DEBUG2_COLOUR(Name, prefix)                                                                                 \
    template <class T>                                                                                                 \
    static void Name(const T& value) {                                                                                 \
        log(std::string(prefix) + Format("{0}", value) + std::string(end));                                            \
    }
    PV_DEBUG2_COLOUR(LogColBlack, black)
    PV_DEBUG2_COLOUR(LogColBlue, blue)
    PV_DEBUG2_COLOUR(LogColCyan, cyan)
    PV_DEBUG2_COLOUR(LogColGreen, green)
    PV_DEBUG2_COLOUR(LogColGrey, grey)
    PV_DEBUG2_COLOUR(LogColLime, lime)
    PV_DEBUG2_COLOUR(LogColOlive, olive)
    PV_DEBUG2_COLOUR(LogColOrange, orange)
    PV_DEBUG2_COLOUR(LogColRed, red)
    PV_DEBUG2_COLOUR(LogColTeal, teal)
    PV_DEBUG2_COLOUR(LogColWhite, white)
    PV_DEBUG2_COLOUR(LogColYellow, yellow)
#undef PV_DEBUG2_COLOUR

private:
    static void log(const std::string& text);
};
