#pragma once

#include "base/math/Color.h"
#include "base/types/Type.h"

namespace Halberd {

enum class AbilityMode
{
    PASSIVE,
    ACTIVE
};
ENUM_NAMES(AbilityMode, PASSIVE, ACTIVE)

/// Bits. An ability whose row names no type has none of them.
enum class AbilityType
{
    OFFENSIVE = 1,
    DEFENSIVE = 2,
    HEAL = 4,
    ALL = 7
};
ENUM_NAMES(AbilityType, OFFENSIVE, DEFENSIVE, HEAL, ALL)

/// The static description of one ability. Durations are seconds.
class AbilityConfig final : public Object
{
    DECLARE_TYPE(AbilityConfig, Object);

public:
    uint32_t abilityId = 0;
    std::string referenceId;

    /// The designers' texts, and the keys of their translations.
    std::string name;
    std::string description;
    std::string loc_name;
    std::string loc_description;

    AbilityMode mode = AbilityMode::PASSIVE;
    AbilityType type = {};

    /// The text key of the type's label.
    std::string typeName;
    std::string spritePath;

    /// Set when a soldier's agent is assembled.
    float channelDuration = 0;
    float cooldownDuration = 0;
    float abilityDuration = 0;

    /// Whether it may be used between two waves.
    bool runOnTransition = false;
    std::string deployedAgentName;

    AbilityConfig() = default;

    /// Leaves out `referenceId`, `runOnTransition` and `deployedAgentName`.
    AbilityConfig(const AbilityConfig& other);

    /// The archetype tag that starts the ability, and the behaviour tree that runs it.
    std::string Tag() const;
    std::string BtName() const;

    Color GetColor() const;
};

} // namespace Halberd
