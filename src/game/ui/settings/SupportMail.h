#pragma once
#include <string>

/// The support mail the help button prepares when the support chat is not available: the fields support needs
/// to find the player, and the mail link that opens the player's mail program with them.
struct SupportMail {
    std::string address;
    std::string subject = "Pantrova Customer Support";
    std::string appVersion;
    std::string playerId;
    std::string serverUserId;
    std::string deviceId;
    std::string platform;
    std::string deviceName;
    std::string deviceModel;
    std::string osVersion;
    std::string token;
    /// "UTPR" for a player who has bought something, else "UTFR".
    std::string userType;

    static std::string UserType(int purchases) { return purchases > 0 ? "UTPR" : "UTFR"; }
    std::string Body() const;
    /// "mailto:" with the escaped subject and body.
    std::string Link() const;
    /// Escapes for an address: letters, digits and "-_.*" stay, a space is "%20", everything else "%XX".
    static std::string Escape(const std::string& text);
};
