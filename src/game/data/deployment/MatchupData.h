#pragma once

#include "base/math/Color.h"
#include "game/data/abilities/TeamBonusConfig.h"

#include <vector>

namespace Engine {
class Sprite;
}

namespace Halberd {

class SoldierProgression;

/// Another player whose team can be fought.
struct OpponentData
{
    std::string name;
    int level = 0;
    int leaderboardPlace = 0;
    int teamPower = 0;
    Ref<Sprite> portrait;
    Ref<Sprite> rankBorder;
    Ref<Sprite> rankIcon;
    Ref<Sprite> order1;
    Ref<Sprite> order2;
    OrderedMap<uint32_t, Ref<SoldierProgression>> soldierProgressionsById;
};

struct OpponentsData
{
    std::vector<OpponentData> opponents;
};

struct TeamBonusData
{
    TeamBonusResult teamBonus;
    Ref<TeamBonusConfig> config;
};

/// The active bonuses of one side.
struct TeamBonusesData
{
    std::vector<TeamBonusData> teamBonuses;
};

/// The comparison of both sides' power, above the grid.
struct TeamPowersData
{
    std::string teamPowerText;
    std::string enemyPowerText;
    bool isWarningSign = false;
    Color enemyPowerColor;
};

} // namespace Halberd
