#pragma once

#include "base/math/Vector.h"
#include "base/types/Enum.h"
#include "base/types/Type.h"

namespace Halberd {

enum class SoldierStuffTypeEnum
{
    BOTH,
    INGAME,
    UI
};
ENUM_NAMES(SoldierStuffTypeEnum, BOTH, INGAME, UI)

enum class SoldierStuffFamilyEnum
{
    EXTRA,
    ACTIVE_ABILITY,
    PASSIVE_ABILITY,
    SHIELD
};
ENUM_NAMES(SoldierStuffFamilyEnum, EXTRA, ACTIVE_ABILITY, PASSIVE_ABILITY, SHIELD)

enum class SoldierAnchorEnum
{
    HAND_LEFT,
    HAND_RIGHT,
    ROOT,
    CUSTOM
};
ENUM_NAMES(SoldierAnchorEnum, HAND_LEFT, HAND_RIGHT, ROOT, CUSTOM)

/// Something that a soldier's model carries, as the tools that put models together describe it.
struct SoldierStuffGenerator
{
    static constexpr char LOW_SUFFIX[] = "_Low";

    static void Describe(TypeBuilder<SoldierStuffGenerator>& type);

    /// The soldier's id in the upper 32 bits, the index in the lower.
    void SetStuffKey(uint32_t soldierId, uint32_t index) { stuffKey = (uint64_t(soldierId) << 32) | index; }
    uint32_t soldierId() const { return static_cast<uint32_t>(stuffKey >> 32); }

    /// The low-detail mesh where the project has one, else the mesh itself.
    std::string GetLowModelMeshPath() const;
    std::string GetHighModelMeshPath() const;

    SoldierStuffGenerator Clone() const { return *this; }

    /// By family, then by index within it.
    bool operator<(const SoldierStuffGenerator& other) const;

    SoldierStuffTypeEnum stuffType = SoldierStuffTypeEnum::BOTH;
    SoldierStuffFamilyEnum stuffFamily = SoldierStuffFamilyEnum::EXTRA;
    std::string meshPath;
    SoldierAnchorEnum anchorEnum = SoldierAnchorEnum::HAND_LEFT;
    std::string anchorName;
    uint32_t indexByFamily = 0;
    uint64_t stuffKey = 0;
};

/// A weapon's models in full and in low detail.
struct WeaponGenerator
{
    static void Describe(TypeBuilder<WeaponGenerator>& type);

    WeaponGenerator Clone() const { return *this; }

    uint32_t WeaponId = 0;
    std::string TemplatePath;
    std::string TemplateLowPath;
};

/// Where an object is placed beneath its parent.
struct PlacementInfo
{
    static void Describe(TypeBuilder<PlacementInfo>& type);

    PlacementInfo Clone() const { return *this; }

    std::string parentPath;
    Vector3 localPosition = {};
    Vector3 localEulerAngles = {};
    Vector3 localScale = Math::ONE;
};

} // namespace Halberd
