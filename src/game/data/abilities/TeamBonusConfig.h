#pragma once

#include "base/types/Type.h"

namespace Halberd {

/// Whether the soldiers share an expertise or a faction.
enum class TeamBonusType
{
    TRAIT,
    FACTION
};
ENUM_NAMES(TeamBonusType, TRAIT, FACTION)

/// Whether a tier is reached from its threshold upward, or only at exactly that count.
enum class TeamBonusLogicType
{
    INCLUSIVE,
    EXCLUSIVE
};
ENUM_NAMES(TeamBonusLogicType, INCLUSIVE, EXCLUSIVE)

/// A bonus, in three tiers, that a team earns when enough of its soldiers share a layer.
class TeamBonusConfig : public Object
{
    DECLARE_TYPE(TeamBonusConfig, Object);

public:
    uint32_t idCrc = 0;
    std::string teamBonusId;

    /// Its place in the file.
    int index = 0;

    TeamBonusType bonusType = TeamBonusType::TRAIT;
    TeamBonusLogicType logicType = TeamBonusLogicType::INCLUSIVE;

    /// The layer whose soldiers count.
    uint32_t layerIdCrc = 0;

    int t1Threshold = 0;
    int t2Threshold = 0;
    int t3Threshold = 0;

    /// Followed by the tier, the tag that the team's agents get.
    std::string btTag;

    /// Where one is empty, that kind of agent gets neither a smart object nor the tag.
    std::string archetypePathSoldier;
    std::string archetypePathSupervisor;

    std::string iconPath;

    /// The designers' texts.
    std::string bonusName;
    std::string t1Description;
    std::string t2Description;
    std::string t3Description;

    /// The keys of their translations.
    std::string locBonusName;
    std::string locT1Description;
    std::string locT2Description;
    std::string locT3Description;

    std::string LocalizedBonusName() const;
    std::string LocalizedT1Description() const;
    std::string LocalizedT2Description() const;
    std::string LocalizedT3Description() const;
};

/// How far one team has come with one bonus.
struct TeamBonusResult
{
    uint32_t idCrc = 0;
    int matchCount = 0;

    /// The tier reached, 1 to 3, or 0.
    int activatedThresholdIndex = 0;
    int missingForNextThreshold = 0;

    bool operator==(const TeamBonusResult&) const = default;
};

} // namespace Halberd
