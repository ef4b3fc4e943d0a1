#pragma once

#include "game/data/items/ItemConfig.h"

namespace Halberd {

/// The item that is collected to unlock one soldier and to raise their rank.
class TokenItemConfig : public ItemConfig
{
    DECLARE_TYPE(TokenItemConfig, ItemConfig);

public:
    uint32_t soldierId = 0;
    int soldierReferenceId = 0;

    TokenItemConfig() { type = ItemType::SOLDIER_TOKEN; }
};

/// A token that unlocks its soldier outright.
class FullTokenItemConfig final : public TokenItemConfig
{
    DECLARE_TYPE(FullTokenItemConfig, TokenItemConfig);

public:
    FullTokenItemConfig() { type = ItemType::FULL_TOKEN; }
};

} // namespace Halberd
