#pragma once

#include "base/math/Color.h"
#include "base/object/FunctionRef.h"
#include "base/types/Type.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Halberd {

class AbilityConfig;
class SoldierProgression;
class TeamBonusConfig;

/// One member of the squad, as the pick-team screen shows it.
class SoldierTeamElement final : public Object
{
    DECLARE_TYPE(SoldierTeamElement, Object);

public:
    Ref<SoldierProgression> progression;
    int slot = 0;
    bool isPreselectedSoldier = false;
    bool canBeUpgraded = false;

    std::string firstName;
    std::string secondName;
    int rank = 0;
    std::string levelText;
    std::string power;
    Color rarityColor;
    Ref<Sprite> weaponIcon;
    Ref<Sprite> roleIcon;

    bool gotBuff = false;
    Color buffColor;
    Ref<TeamBonusConfig> factionBonusConfig;
    Ref<TeamBonusConfig> traitBonusConfig;

    Ref<AbilityConfig> activeAbilityConfig;
    Ref<AbilityConfig> passiveAbilityConfig;
    Ref<Sprite> activeAbilityIcon;
    Ref<Sprite> passiveAbilityIcon;
    bool isPassiveAbilityUnlocked = false;
};

/// The squad that is being picked.
class SoldierTeamData
{
public:
    using SoldierIdList = std::vector<uint32_t>;

    /// False for a soldier who is a member already.
    bool AddSoldier(const Ref<SoldierTeamElement>& element);
    void RemoveSoldier(uint32_t soldierId) { _teamElementBySoldierId.Remove(soldierId); }
    void CleanUp() { _teamElementBySoldierId.Clear(); }

    int Count() const { return _teamElementBySoldierId.Size(); }
    bool HasSoldier(uint32_t soldierId) const { return _teamElementBySoldierId.Contains(soldierId); }
    Ref<SoldierTeamElement> GetSoldierTeamElement(uint32_t soldierId) const;
    const OrderedMap<uint32_t, Ref<SoldierTeamElement>>& TeamElementBySoldierId() const
    {
        return _teamElementBySoldierId;
    }

    /// The sum of the members' power as it is now.
    int Power() const;

    /// Warns of a soldier who is no member.
    void UpdateSoldierState(uint32_t soldierId, bool isUpgradable);

    /// Fixes the order in which the members are shown: that of joining, or the one that `sort` makes of their ids.
    void SortTeamSoldiers();
    void SortTeamSoldiers(FunctionRef<SoldierIdList(const SoldierIdList&)> sort);

    /// As they were at the last sort.
    const SoldierIdList& SoldierIds() const { return _sortedSoldierIds; }
    const std::vector<Ref<SoldierTeamElement>>& SoldierElements() const { return _sortedSoldierElements; }

private:
    OrderedMap<uint32_t, Ref<SoldierTeamElement>> _teamElementBySoldierId;
    SoldierIdList _sortedSoldierIds;
    std::vector<Ref<SoldierTeamElement>> _sortedSoldierElements;
};

} // namespace Halberd
