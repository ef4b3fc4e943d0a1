#pragma once

#include "framework/data/ConfigModel.h"

namespace Halberd {

/// How screens show a fire type.
struct WeaponFireTypeConfig
{
    uint32_t id = 0;
    std::string referenceId;

    /// A text key.
    std::string name;
    std::string description;
    std::string icon;
};

/// The fire types of the combat stat file. The weapons themselves belong to their soldiers.
class WeaponsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(WeaponsConfigModel, ConfigModel);

public:
    OrderedMap<uint32_t, WeaponFireTypeConfig> weaponFiretypeById;

    void Reset() override { weaponFiretypeById.Clear(); }
};

} // namespace Halberd
