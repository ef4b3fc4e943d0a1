#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

/// The rewards of one PvP season.
struct FindItemPvpConfig
{
    static void Describe(TypeBuilder<FindItemPvpConfig>& type);

    std::vector<uint32_t> lootTables;

    /// In server time.
    std::string endDate;
};

/// What PvP gives, for the search for an item: the current season first, then the next.
class FindItemPvpModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(FindItemPvpModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<FindItemPvpModel>& type);

    std::vector<FindItemPvpConfig> soloPvp;
    std::vector<FindItemPvpConfig> guildPvp;
};

} // namespace Halberd
