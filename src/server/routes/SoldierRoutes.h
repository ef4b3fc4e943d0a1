#pragma once

#include "server/routes/Routes.h"

namespace GameServer {

/// Recruiting, training, promoting and arming soldiers.
class SoldierRoutes final : public Routes
{
public:
    using Routes::Routes;

    static void Register(RouteTable& table);

    /// Pays for the soldier's first rank and recruits them.
    void Recruit(uint32_t soldierId);

private:
    void Unlock();
    void Train();
    void RankUp();
    void CraftWeapon();
    void AssignWeapon();

    void PayForRank(uint32_t soldierId, int rank);

    /// Returns the experience that the request's materials give.
    int64_t SpendTrainingMaterials();

    /// The weapon that the request names, which must be of the soldier's chain.
    const WeaponItemConfig& WeaponFor(const SoldierProgression& soldier) const;
};

} // namespace GameServer
