#pragma once

#include "base/types/Enum.h"
#include "game/data/localization/LocalizationKey.h"

namespace Halberd {

/// How a message of the day is presented.
enum class MOTDType
{
    UNDEFINED = 0,
    NEW_BUNDLE = 1,
    SINGLE_CHARACTER = 2,
    NEW_GAME_MODE = 3,
    NEW_ORDER = 4,
    EVENT = 5,
    UPDATE = 6,
    MAINTENANCE = 7,
    BUNDLE_SALE = 102,
    CURRENCY_SALE = 103,
    INTEL_SALE = 104,
    ENERGY_SALE = 105,
    FEATURED_CHARACTER = 202,
};
ENUM_NAMES(MOTDType, UNDEFINED, NEW_BUNDLE, SINGLE_CHARACTER, NEW_GAME_MODE, NEW_ORDER, EVENT, UPDATE, MAINTENANCE,
           BUNDLE_SALE, CURRENCY_SALE, INTEL_SALE, ENERGY_SALE, FEATURED_CHARACTER)

/// The buttons under a message, as flags.
enum class MOTDButtonType : uint8_t
{
    NO_BUTTONS = 0,
    READ_MORE = 2,
    FIND = 4,
    ACTION = 8,
};
ENUM_NAMES(MOTDButtonType, NO_BUTTONS, READ_MORE, FIND, ACTION)

constexpr MOTDButtonType operator|(MOTDButtonType a, MOTDButtonType b)
{
    return static_cast<MOTDButtonType>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}

constexpr bool Contains(MOTDButtonType buttons, MOTDButtonType flags)
{
    return (buttons | flags) == buttons;
}

int Count(MOTDButtonType buttons);

MOTDButtonType GetButtons(MOTDType type);

/// The key of the type's name. UNDEFINED has none, nor has a type that only the server knows.
std::optional<LocalizationKey> GetKey(MOTDType type);
std::string GetTranslatedName(MOTDType type);

/// All types share one icon.
std::string GetIcon(MOTDType type);

} // namespace Halberd
