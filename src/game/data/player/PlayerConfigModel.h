#pragma once

#include "framework/data/ConfigModel.h"

namespace Halberd {

/// Holds nothing: the player's configuration is read where a loadout needs it, by PlayerConfigParser.
class PlayerConfigModel final : public ConfigModel
{
    DECLARE_TYPE(PlayerConfigModel, ConfigModel);

public:
    void Reset() override {}
};

} // namespace Halberd
