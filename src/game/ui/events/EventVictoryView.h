#pragma once

#include "game/ui/results/AbstractVictoryView.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Halberd {

class EventConfig;
class EventMissionConfig;
class EventModel;

/// The result of an event battle: the player's place on the event's leaderboard, the gauge of its reward steps, the
/// objectives of an event that allows simulation, and the arena and mission names.
class EventVictoryView final : public AbstractVictoryView
{
    DECLARE_TYPE(EventVictoryView, AbstractVictoryView);

public:
    /// How many steps, from the first, the points reach: the count stops at the first step they do not.
    static int CountStepsReached(const EventConfig& event, int points);

private:
    void OnCustomTesselReady() override;
    void CheckVictoryScreen(const StateController* state) override;
    void RefreshResultScreen() override;
    void RefreshRecapScreen() override;
    void RefreshEventRanking() override;
    void RefreshEventMilestone() override;
    void RefreshMissionObjectives() override;

    /// The event of the battle context, or null.
    const EventConfig* ContextEvent() const;
    const EventMissionConfig* ContextMission() const;

    Handle<EventModel> _eventModel;
    Ref<Sprite> _pointsIconSprite;
};

} // namespace Halberd
