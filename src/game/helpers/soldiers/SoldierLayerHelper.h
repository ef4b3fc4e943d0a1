#pragma once

#include <cstdint>
#include <span>

namespace Halberd {
class ItemsConfigModel;
class SoldierConfig;
class SoldiersConfigModel;
} // namespace Halberd

/// Tests soldiers against the groups that they can belong to.
namespace Halberd::SoldierLayerHelper {

inline constexpr uint32_t FACTION_NONE = 0x9A92CFBD;
inline constexpr uint32_t ROLE_TANK = 0x43105ABB;
inline constexpr uint32_t ROLE_SUPPORT = 0x0A865DDD;
inline constexpr uint32_t ROLE_DPS = 0x949111EB;
inline constexpr uint32_t SUBROLE_POINTMAN = 0xF7D52422;
inline constexpr uint32_t SUBROLE_STRIKER = 0xDCF877E1;
inline constexpr uint32_t SUBROLE_GUARDIAN = 0x7A38A7DC;
inline constexpr uint32_t SUBROLE_ENFORCER = 0x5115F41F;
inline constexpr uint32_t SUBROLE_SUPPORT = 0x4921CD2E;
inline constexpr uint32_t SUBROLE_TECHNICIAN = 0x620C9EED;

/// A weapon family counts as a layer. False for no soldier.
bool IsSoldierFittingLayer(const SoldierConfig* config, uint32_t layerId);

/// The soldier must fit one of the layers of each kind that is listed. Genders and unknown ids are ignored.
bool IsSoldierFittingLayers(const SoldiersConfigModel& soldiersModel, const ItemsConfigModel& itemsModel,
                            const SoldierConfig& config, std::span<const uint32_t> layerIds);

} // namespace Halberd::SoldierLayerHelper
