/*
 * Builds the support mail as one mailto link: Body lays the player's fields out as plain text, and
 * Link escapes that text and the subject.
 */
#include "game/ui/settings/SupportMail.h"

#include <cctype>
#include <cstdio>

std::string SupportMail::Body() const {
    return "Please Enter your message here\nMessage: \n\n\n\n________\n\nPlease Do Not Modify Below Information\n\n"
           "AppVersion: " +
           appVersion + "\n\nUser ID: " + playerId + "\n\nServer User ID: " + serverUserId +
           "\n\nPlayer ID: " + playerId + "\n\nAndroid ID: " + deviceId + "\n\nPlatform: " + platform +
           "\n\nDevice Name: " + deviceName + "\n\nDevice Model: " + deviceModel + "\n\nOS Version: " + osVersion +
           "\n\nToken Number: " + token + "\n\nUser Type: " + userType + "\n\n________";
}

std::string SupportMail::Link() const {
    return "mailto:" + address + "?subject=" + Escape(subject) + "&body=" + Escape(Body());
}

std::string SupportMail::Escape(const std::string& text) {
    std::string out;
    // Works byte by byte, so a character of several bytes gives several escapes. The unsigned type
    // keeps isalnum within its allowed range and the hex at two digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for the percent sign, two digits and the terminator: a line break becomes
            // "%0A".
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}
