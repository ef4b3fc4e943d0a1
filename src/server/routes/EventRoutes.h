#pragma once

#include "server/events/EventProgress.h"
#include "server/guilds/GuildStore.h"
#include "server/routes/SquadRoutes.h"

namespace GameServer {

/// The events of the table: their list, entering and playing their missions, auto-winning them, the rewards of their
/// points and the refills of their attempts bought for gold. Each does what the client's controller does to its own
/// copy: a fee is paid on entry or after a win as the event says, and a simulation always uses its attempts.
class EventRoutes final : public SquadRoutes
{
public:
    EventRoutes(Player& player, const Form& form, GuildStore& guilds);

    static void Register(RouteTable& table, GuildStore& guilds);

private:
    Json ListEvents();
    void Prepare();
    Json Play();
    Json Simulate();
    Json CollectReward();
    Json BuyEnergy();

    const EventRule& FormEvent() const;
    const EventMissionRule& FormMission(const EventRule& event) const;

    /// The campaign mission whose battle the event's mission is fought on.
    const MissionConfig& BattleOf(const EventMissionRule& mission) const;

    EventProgress _progress;
};

} // namespace GameServer
