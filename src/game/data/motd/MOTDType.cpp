/*
 * Maps a message's type to its buttons, name and icon, with a fallback for numbers that the enum
 * does not list.
 */
#include "game/data/motd/MOTDType.h"

#include "game/helpers/paths/PathHelper.h"

#include <bit>

namespace Halberd {

int Count(MOTDButtonType buttons)
{
    // READ_MORE | FIND is 2 | 4 = 6, which has two bits set and so counts as 2.
    return std::popcount(static_cast<uint8_t>(buttons));
}

MOTDButtonType GetButtons(MOTDType type)
{
    switch (type) {
    case MOTDType::NEW_BUNDLE:
    case MOTDType::NEW_GAME_MODE:
    case MOTDType::EVENT:
    case MOTDType::BUNDLE_SALE:
    case MOTDType::CURRENCY_SALE:
    case MOTDType::INTEL_SALE:
    case MOTDType::ENERGY_SALE:
        return MOTDButtonType::ACTION;
    case MOTDType::SINGLE_CHARACTER:
    case MOTDType::FEATURED_CHARACTER:
        return MOTDButtonType::READ_MORE | MOTDButtonType::FIND;
    case MOTDType::UPDATE:
        return MOTDButtonType::READ_MORE;
    default:
        // NEW_ORDER, MAINTENANCE and UNDEFINED end here, as does a number outside the enum.
        return MOTDButtonType::NO_BUTTONS;
    }
}

std::optional<LocalizationKey> GetKey(MOTDType type)
{
    const std::string_view name = DescribeEnum(type).FindName(static_cast<int>(type));
    // UNDEFINED is a listed name, so it needs a test of its own.
    if (type == MOTDType::UNDEFINED || name.empty()) {
        return std::nullopt;
    }
    // EVENT gives MOTD_TYPE_EVENT, so renaming an enumerator changes its text key.
    return LocalizationKey("MOTD_TYPE_" + std::string(name));
}

std::string GetTranslatedName(MOTDType type)
{
    const std::optional<LocalizationKey> key = GetKey(type);
    return key ? key->Get() : std::string();
}

std::string GetIcon(MOTDType)
{
    return PathHelper::INBOX_ICON_GENERIC_PATH;
}

} // namespace Halberd
