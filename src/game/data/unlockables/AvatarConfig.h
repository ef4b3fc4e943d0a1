/*
 * Holds portrait data and, apart from it, the rule that unlocks a portrait. Only the rule
 * describes its fields for reading from data; AvatarConfig has no such description, so code has to
 * fill its members directly.
 */
#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// A player's portrait.
struct AvatarConfig
{
    uint32_t portraitIdCRC = 0;
    std::string name;
    std::string description;
    bool openImage = false;
    int displayPriority = 0;
    std::string imageLocation;
};

/// What a player must do to wear a portrait.
struct AvatarUnlockConfig
{
    // Column names and members differ in places: "Portrait_ID" lands in `avatarId`.
    static void Describe(TypeBuilder<AvatarUnlockConfig>& type)
    {
        type.Field("Unlock_Id", &AvatarUnlockConfig::unlockId);
        type.Field("Type", &AvatarUnlockConfig::type);
        type.Field("Item", &AvatarUnlockConfig::item);
        type.Field("Value", &AvatarUnlockConfig::value);
        type.Field("Portrait_ID", &AvatarUnlockConfig::avatarId);
    }

    uint32_t unlockId = 0;
    uint32_t type = 0;
    std::string item;
    uint32_t value = 0;
    uint32_t avatarId = 0;
};

} // namespace Halberd
