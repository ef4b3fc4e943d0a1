#pragma once

#include "framework/data/ConfigModel.h"
#include "game/helpers/ids/ConstantsIdHelper.h"

namespace Halberd {

/// The designers' tunable numbers: `constants.constantsById.At(ConstantsIdHelper::MAX_ARMOR)`.
class ConstantsConfigModel final : public ConfigModel
{
    DECLARE_TYPE(ConstantsConfigModel, ConfigModel);

public:
    using Table = OrderedMap<uint32_t, float>;

    /// Copies into the modules' tables the constants that each reads. Throws when one is missing.
    void FillLists();

    void Reset() override;

    Table constantsById;
    Table healthModuleById;
    Table shieldModuleById;
    Table abilityModuleById;
    Table orderModuleById;

    /// The one mission in which a soldier's ability may play its cinematic.
    OrderedMap<uint32_t, uint32_t> abilityCinematicMissionIdsBySoldierId;

private:
    void CopyConstants(Table& table, std::initializer_list<uint32_t> ids) const;
    void CopyConstantOr(Table& table, uint32_t id, float fallback) const;
};

} // namespace Halberd
