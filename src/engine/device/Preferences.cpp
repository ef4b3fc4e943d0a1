/*
 * Loads the settings into a map once, answers from that map, and writes it back as a whole. Encode
 * and Decode are the two directions of one format, so a change to either needs its match in the
 * other and must still read the files that exist. A change flag joins the setters and deleters to
 * Save: they raise it, and Save does nothing while it is down.
 */
#include "engine/device/Preferences.h"

#include "base/files/Files.h"
#include "base/json/Json.h"
#include "base/log/Console.h"
#include "base/text/Encodings.h"
#include "base/text/Numbers.h"
#include "base/text/Utf8.h"

#include <bit>
#include <cmath>
#include <fmt/format.h>

namespace Engine {
namespace {

// The file is one JSON object of numbers and texts. What JSON cannot hold is wrapped, since it would otherwise make the
// whole file unreadable: {"floatBits": 2139095040} for an infinity, {"bytes": Base64} for text that is not UTF-8.
constexpr const char* FLOAT_BITS = "floatBits";
constexpr const char* BYTES = "bytes";

Json Encode(int value)
{
    return value;
}

Json Encode(float value)
{
    return std::isfinite(value) ? Json(value) : Json::Members{{FLOAT_BITS, std::bit_cast<uint32_t>(value)}};
}

Json Encode(const std::string& text)
{
    return Utf8::IsValid(text) ? Json(text) : Json::Members{{BYTES, Base64::Encode(text)}};
}

Preferences::Value Decode(const Json& json)
{
    if (json.IsInteger()) {
        return Numbers::Narrow<int>(json.AsInt64());
    }
    if (json.IsNumber()) {
        return static_cast<float>(json.AsDouble());
    }
    if (const Json* bits = json.Find(FLOAT_BITS)) {
        // 2139095040 is 0x7F800000, which as the bits of a float is positive infinity.
        return std::bit_cast<float>(Numbers::Narrow<uint32_t>(bits->AsUInt64()));
    }
    return json.IsText() ? json.AsText() : Base64::Decode(json.At(BYTES).AsText());
}

} // namespace

Preferences::Preferences(std::filesystem::path file) : _file(std::move(file))
{
    // It holds the player's login, which a file of an older version showed to every user.
    Files::MakePrivate(_file);
    const std::optional<std::string> text = Files::TryRead(_file);
    if (!text) {
        return;
    }
    try {
        const Json document = Json::Parse(*text);
        for (const auto& [key, json] : document.AsObject()) {
            _values.Set(key, Decode(json));
        }
    } catch (const Error& error) {
        // Entries read before the bad one are already in the map, and are dropped with it.
        _values.Clear();
        SetFileAside(error.what());
    }
}

Preferences::~Preferences()
{
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    // Find gives null for a missing key and get_if passes that null on, as it gives null for a
    // value of another kind, so one check covers both.
    const int* value = std::get_if<int>(_values.Find(key));
    return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const
{
    const float* value = std::get_if<float>(_values.Find(key));
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const std::string* value = std::get_if<std::string>(_values.Find(key));
    return value ? *value : std::string(fallback);
}

void Preferences::DeleteKey(std::string_view key)
{
    // Or-ing keeps an earlier unsaved change on record when there was no such key to remove.
    _hasChanges |= _values.Remove(key);
}

void Preferences::DeleteAll()
{
    _values.Clear();
    _hasChanges = true;
}

void Preferences::Save()
{
    if (!_hasChanges || _file.empty()) {
        return;
    }

    Json document = Json::Members();
    for (const auto& [key, value] : _values) {
        document.Set(key, std::visit([](const auto& held) { return Encode(held); }, value));
    }
    Console::Guard("saving the preferences", [&] {
        Files::WriteAtomically(_file, document.ToIndentedText(), Files::Access::OWNER);
        // Reached only if the write did not throw, so a failed save leaves the flag up.
        _hasChanges = false;
    });
}

void Preferences::Set(std::string_view key, Value value)
{
    const Value* existing = _values.Find(key);
    // The kind counts as well as the value: a float 1 over an int 1 is a change. Setting an equal
    // value of the same kind is not, which spares Save a write.
    _hasChanges |= !existing || *existing != value;
    _values.Set(std::string(key), std::move(value));
}

void Preferences::SetFileAside(std::string_view reason)
{
    const std::filesystem::path aside = std::filesystem::path(_file).concat(".damaged");
    std::filesystem::rename(_file, aside);
    Console::Warning(fmt::format("The preferences were damaged and are now in '{}': {}", aside.string(), reason));
}

} // namespace Engine
