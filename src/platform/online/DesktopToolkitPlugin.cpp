/*
 * Answers the toolkit's queries from values given at construction, and keeps access tokens in one
 * JSON object on disc. Token and SaveToken read the file afresh on each call, so no copy in memory
 * can grow stale. One mutex guards both the file's use and the country and time, which a thread
 * from network_countryAndTime_init fills in; until it has run, the country is none and the time 0.
 */
#include "platform/online/DesktopToolkitPlugin.h"

#include "base/Error.h"
#include "base/files/Files.h"
#include "base/json/Json.h"
#include "base/log/Console.h"

#include <chrono>

namespace Engine {
namespace {

constexpr char TOKENS_FILE[] = "tokens.json";

// A missing file, unreadable text and JSON that is no object all give an empty object. The next
// save then writes a file with just its own token.
Json ReadTokens(const std::filesystem::path& file)
{
    try {
        if (const std::optional<std::string> text = Files::TryRead(file)) {
            Json tokens = Json::Parse(*text);
            if (tokens.IsObject()) {
                return tokens;
            }
        }
    } catch (const Error& error) {
        Console::Warning(std::string("The stored access tokens are unreadable, and are forgotten: ") + error.what());
    }
    return Json::Members();
}

} // namespace

DesktopToolkitPlugin::DesktopToolkitPlugin(std::filesystem::path folder, std::string deviceId, std::string country,
                                           std::string userAgent)
    : _file(std::move(folder) / TOKENS_FILE),
      _deviceId(std::move(deviceId)),
      _country(std::move(country)),
      _userAgent(std::move(userAgent))
{
}

std::optional<std::string> DesktopToolkitPlugin::qorvanaDeviceUniqueId()
{
    // Needs no lock, as the field is not changed after construction.
    return _deviceId;
}

std::optional<std::string> DesktopToolkitPlugin::qorvanaUserAgent()
{
    return _userAgent;
}

std::optional<std::string> DesktopToolkitPlugin::network_country()
{
    const std::scoped_lock lock(_mutex);
    return _networkCountry;
}

double DesktopToolkitPlugin::network_time()
{
    const std::scoped_lock lock(_mutex);
    return _networkTime;
}

std::optional<std::string> DesktopToolkitPlugin::qorvmobileAccessToken_get()
{
    return Token(std::nullopt);
}

std::optional<std::string> DesktopToolkitPlugin::qorvmobileAccessToken_get(int8_t env)
{
    return Token(env);
}

bool DesktopToolkitPlugin::qorvmobileAccessToken_save(const std::optional<std::string>& token)
{
    return SaveToken(std::nullopt, token);
}

bool DesktopToolkitPlugin::qorvmobileAccessToken_save(int8_t env, const std::optional<std::string>& token)
{
    return SaveToken(env, token);
}

void DesktopToolkitPlugin::qorvmobileAccessToken_delete()
{
    SaveToken(std::nullopt, std::nullopt);
}

void DesktopToolkitPlugin::qorvmobileAccessToken_delete(int8_t env)
{
    SaveToken(env, std::nullopt);
}

std::optional<std::thread> DesktopToolkitPlugin::network_countryAndTime_init()
{
    // The thread uses this object, so the caller, who receives it, must join it before the plug-in
    // is destroyed.
    return std::thread([this] {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        const std::scoped_lock lock(_mutex);
        _networkCountry = _country;
        _networkTime = std::chrono::duration<double>(sinceEpoch).count();
    });
}

std::string DesktopToolkitPlugin::KeyOf(std::optional<int8_t> env)
{
    // std::to_string takes the int8_t as an int, so 3 gives the key "3" and not a character.
    return env ? std::to_string(*env) : "default";
}

std::optional<std::string> DesktopToolkitPlugin::Token(std::optional<int8_t> env)
{
    const std::scoped_lock lock(_mutex);
    const Json tokens = ReadTokens(_file);
    const Json* token = tokens.Find(KeyOf(env));
    return token && token->IsText() ? std::optional(token->AsText()) : std::nullopt;
}

/// None deletes the token.
bool DesktopToolkitPlugin::SaveToken(std::optional<int8_t> env, const std::optional<std::string>& token)
{
    // Held from the read to the write. Two saves for different environments would otherwise both
    // start from the same old file, and the later write would lose the other's token.
    const std::scoped_lock lock(_mutex);
    Json tokens = ReadTokens(_file);
    if (token) {
        tokens.Set(KeyOf(env), *token);
    } else {
        // The file is written afterwards even if there was no such key.
        tokens.AsObject().Remove(KeyOf(env));
    }
    try {
        Files::WriteAtomically(_file, tokens.ToText(), Files::Access::OWNER);
        return true;
    } catch (const std::exception& exception) {
        // A failed write leaves the caller with false. The delete methods return nothing, so there
        // the warning is the only sign.
        Console::Warning(std::string("The access tokens cannot be kept: ") + exception.what());
        return false;
    }
}

} // namespace Engine
