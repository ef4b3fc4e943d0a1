/*
 * Names the members of EventStanding for the type description; a member without a line here is not
 * part of it, so a new field needs its own line, with its name and member pointer kept in step.
 */
#include "server/players/EventStanding.h"

namespace GameServer {

void EventStanding::Describe(TypeBuilder<EventStanding>& type)
{
    type.Field("runStart", &EventStanding::runStart);
    type.Field("energy", &EventStanding::energy);
    type.Field("energyCountedAt", &EventStanding::energyCountedAt);
    type.Field("refillsBought", &EventStanding::refillsBought);
    type.Field("missionIdToObjectives", &EventStanding::missionIdToObjectives);
    type.Field("stepsCollected", &EventStanding::stepsCollected);
    type.Field("preparedMissionId", &EventStanding::preparedMissionId);
    type.Field("day", &EventStanding::day);
    type.Field("missionIdToDailyTry", &EventStanding::missionIdToDailyTry);
    type.Field("missionIdToDailyCompletion", &EventStanding::missionIdToDailyCompletion);
}

} // namespace GameServer
