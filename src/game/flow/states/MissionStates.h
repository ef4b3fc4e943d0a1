#pragma once

#include "game/flow/states/ScreenState.h"

namespace Halberd {

/// Choosing among campaigns. Each kind has a state of its own, by which the one screen knows what to list.
class BaseCampaignChoiceState : public ScreenState
{
    DECLARE_TYPE(BaseCampaignChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<BaseCampaignChoiceState>& type);

protected:
    BaseCampaignChoiceState();
};

class PVECampaignChoiceState final : public BaseCampaignChoiceState
{
    DECLARE_TYPE(PVECampaignChoiceState, BaseCampaignChoiceState);
};

class EventCampaignChoiceState final : public BaseCampaignChoiceState
{
    DECLARE_TYPE(EventCampaignChoiceState, BaseCampaignChoiceState);
};

class DailyCampaignChoiceState final : public BaseCampaignChoiceState
{
    DECLARE_TYPE(DailyCampaignChoiceState, BaseCampaignChoiceState);
};

/// Choosing among the events of one group.
class EventChildCampaignChoiceState final : public ScreenState
{
    DECLARE_TYPE(EventChildCampaignChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<EventChildCampaignChoiceState>& type);

    EventChildCampaignChoiceState();
};

/// A chapter's missions.
class PVEMissionChoiceState final : public ScreenState
{
    DECLARE_TYPE(PVEMissionChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<PVEMissionChoiceState>& type);

    PVEMissionChoiceState();

private:
    void OnEnter() override;
};

/// An event's missions.
class EventMissionChoiceState final : public ScreenState
{
    DECLARE_TYPE(EventMissionChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<EventMissionChoiceState>& type);

    EventMissionChoiceState();

private:
    void OnEnter() override;
};

/// A daily operation's missions.
class DailyMissionChoiceState final : public ScreenState
{
    DECLARE_TYPE(DailyMissionChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<DailyMissionChoiceState>& type);

    DailyMissionChoiceState();

private:
    void OnEnter() override;
};

/// The missions of a guild war's assignment.
class GuildEnlistementMissionChoiceState final : public ScreenState
{
    DECLARE_TYPE(GuildEnlistementMissionChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<GuildEnlistementMissionChoiceState>& type);

    GuildEnlistementMissionChoiceState();

private:
    void OnEnter() override;
};

/// The solo season and its opponents.
class SoloPVPMainState final : public ScreenState
{
    DECLARE_TYPE(SoloPVPMainState, ScreenState);

public:
    static void Describe(TypeBuilder<SoloPVPMainState>& type);

    SoloPVPMainState();
};

} // namespace Halberd
