#pragma once

#include "game/flow/states/ScreenState.h"

namespace Halberd {

/// The home screen. Its scenes stay loaded under every other screen, and make way only for a battle.
class HUBState final : public StateController
{
    DECLARE_TYPE(HUBState, StateController);

public:
    static void Describe(TypeBuilder<HUBState>& type);

private:
    void OnEnter() override;
};

/// The daily and the lasting objectives.
class ObjectiveState final : public ScreenState
{
    DECLARE_TYPE(ObjectiveState, ScreenState);

public:
    static void Describe(TypeBuilder<ObjectiveState>& type);

    ObjectiveState();
};

/// Sound, language, graphics and account.
class SettingsState final : public ScreenState
{
    DECLARE_TYPE(SettingsState, ScreenState);

public:
    static void Describe(TypeBuilder<SettingsState>& type);

    SettingsState();
};

/// The player's mails.
class InboxState final : public ScreenState
{
    DECLARE_TYPE(InboxState, ScreenState);

public:
    static void Describe(TypeBuilder<InboxState>& type);

    InboxState();
};

/// The player's own record.
class PlayerProfileState final : public ScreenState
{
    DECLARE_TYPE(PlayerProfileState, ScreenState);

public:
    static void Describe(TypeBuilder<PlayerProfileState>& type);

    PlayerProfileState();
};

/// The ceremony of a new level.
class PlayerLevelUpState final : public ScreenState
{
    DECLARE_TYPE(PlayerLevelUpState, ScreenState);

public:
    static void Describe(TypeBuilder<PlayerLevelUpState>& type);

    PlayerLevelUpState();
};

/// What each level brings. The screen unloads its scene itself, when the player leaves the timeline.
class TimelineState final : public ScreenState
{
    DECLARE_TYPE(TimelineState, ScreenState);

public:
    static void Describe(TypeBuilder<TimelineState>& type);

    TimelineState();

private:
    void OnExit() override {}
};

/// One level's unlocks, over the timeline, which unloads this scene too.
class TimelineUnlocksState final : public ScreenState
{
    DECLARE_TYPE(TimelineUnlocksState, ScreenState);

public:
    TimelineUnlocksState();

private:
    void OnExit() override {}
};

/// Who made the game.
class CreditsState final : public ScreenState
{
    DECLARE_TYPE(CreditsState, ScreenState);

public:
    CreditsState();
};

} // namespace Halberd
