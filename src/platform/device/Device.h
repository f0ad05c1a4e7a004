#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// What the game asks of the machine it runs on. The desktop counts as the phone, never as the editor.
class Device {
public:
    virtual ~Device() = default;

    /// A random id made at the first start and kept across resets of the preferences.
    virtual const std::string& DeviceId() const = 0;
    /// An opaque random id of this installation; it identifies, it grants nothing.
    virtual const std::string& InstallationToken() const = 0;
    /// The name of the system language, such as "English"; "Unknown" when it cannot be told.
    virtual std::string SystemLanguage() const = 0;
    /// Physical memory in kB, -1 when it cannot be read.
    virtual int64_t MemoryKb() const = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string DeviceName() const = 0;
    /// Opens an http, https or mailto address in the user's program for it, without a shell. False when the
    /// address is refused or the program cannot be started.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// Whether the user's clock shows the time in the 24-hour form.
    virtual bool Uses24HourClock() const { return true; }
    /// Keeps the display from dimming or sleeping while the game runs. Nothing where there is no display.
    virtual void KeepDisplayAwake() {}
};

/// The system clipboard's text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string GetText() const = 0;
    virtual void SetText(std::string_view text) = 0;
};

/// Secrets of the player (access tokens of outside accounts), readable only by the user who runs the game.
class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string_view secret) = 0;
    virtual void Remove(std::string_view key) = 0;
};

} // namespace platform
