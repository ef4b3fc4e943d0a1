#include "game/helpers/text/PlayerNames.h"

#include "base/text/Bidi.h"

#include <fmt/format.h>

#include <algorithm>

namespace Halberd::PlayerNames {
namespace {

constexpr char NUMBER_SIGN = '#';
/// Between a name and the number joined to it: a blank that takes no room, so that a line may break before the number
/// but never inside the name, which breaks at its blanks only, or inside the number.
constexpr std::string_view ZERO_WIDTH_SPACE = "\u200B";
/// The name, a blank, "#" and the number.
constexpr std::string_view SPACED_NAME_TEMPLATE = "{0} #{1}";
/// The name, "#" and the number, as the leaderboards write a player's full user name.
constexpr std::string_view FULL_USERNAME_TEMPLATE = "{0}#{1}";

bool IsDigits(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

} // namespace

std::string Number(int hashtag)
{
    return fmt::format("{}{}", NUMBER_SIGN, hashtag);
}

std::string Plain(std::string_view username, int hashtag, Spelling spelling)
{
    const std::string_view form = spelling == Spelling::SPACED ? SPACED_NAME_TEMPLATE : FULL_USERNAME_TEMPLATE;
    return fmt::format(fmt::runtime(form), username, hashtag);
}

std::string Shown(std::string_view username, int hashtag, Spelling spelling)
{
    return Shown(Plain(username, hashtag, spelling));
}

std::string Shown(std::string_view plain)
{
    const std::size_t mark = plain.rfind(NUMBER_SIGN);
    if (mark == std::string_view::npos || !IsDigits(plain.substr(mark + 1))) {
        return Bidi::Isolate(plain);
    }
    std::string_view username = plain.substr(0, mark);
    username.remove_suffix(username.size() - (username.find_last_not_of(' ') + 1));
    const bool isJoined = username.size() == mark;
    return Bidi::Isolate(username) + std::string(isJoined ? ZERO_WIDTH_SPACE : "") +
           std::string(plain.substr(username.size()));
}

} // namespace Halberd::PlayerNames
