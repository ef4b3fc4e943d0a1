#include "game/net/router/LoggedSecrets.h"

#include "base/Error.h"
#include "base/json/Json.h"
#include "base/text/Strings.h"
#include "base/text/Unicode.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace Halberd::LoggedSecrets {
namespace {

/// Lower case. The login's identifier and the game server's session token, the request's signature, the platform's ID
/// token, the chat's access token, as the answers name it and as the chat's requests name it, and the platform store's
/// receipt, which whoever holds it first could redeem.
constexpr std::array<std::string_view, 8> SECRET_NAMES = {
    "authorization", "signature", "guid", "token", "idtoken", "qorvmobiaccesstoken", "qorvmobi_access_token", "receipt",
};

bool NamesASecret(std::string_view body)
{
    // An answer may hold the whole player: its case is folded once, not once a name.
    const std::string foldedBody = Unicode::ToUpper(body);
    return std::ranges::any_of(
        SECRET_NAMES, [&](std::string_view name) { return Strings::Contains(foldedBody, Unicode::ToUpper(name)); });
}

void MaskMembers(Json& value)
{
    if (value.IsArray()) {
        for (Json& item : value.AsArray()) {
            MaskMembers(item);
        }
        return;
    }
    if (!value.IsObject()) {
        return;
    }
    for (auto& [name, member] : value.AsObject()) {
        if (IsSecret(name)) {
            member = Json(std::string(MASK));
        } else {
            MaskMembers(member);
        }
    }
}

} // namespace

bool IsSecret(std::string_view fieldName)
{
    return std::ranges::find(SECRET_NAMES, Unicode::ToLower(fieldName)) != SECRET_NAMES.end();
}

std::string Dump(const HttpFields& fields)
{
    std::string dump;
    for (const HttpField& field : fields) {
        dump += fmt::format("{0}: {1} \n", field.name, IsSecret(field.name) ? MASK : field.value);
    }
    return dump;
}

std::string Mask(std::string_view body)
{
    if (!NamesASecret(body)) {
        return std::string(body);
    }
    Json parsed;
    try {
        parsed = Json::Parse(body, Json::Syntax::LENIENT);
    } catch (const FormatError&) {
    }
    if (!parsed.IsObject() && !parsed.IsArray()) {
        // Whatever it is, it names a secret and cannot be masked field by field.
        return fmt::format("({} bytes that name a secret, not shown)", body.size());
    }
    MaskMembers(parsed);
    return parsed.ToText();
}

} // namespace Halberd::LoggedSecrets
