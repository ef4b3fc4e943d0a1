#pragma once

#include "game/flow/states/ScreenState.h"
#include "game/flow/states/StateContexts.h"

namespace Halberd {

/// The player's guild, or the search for one.
class GuildHUBState final : public ScreenState
{
    DECLARE_TYPE(GuildHUBState, ScreenState);

public:
    static void Describe(TypeBuilder<GuildHUBState>& type);

    GuildHUBState();

    Ref<GuildHUBStateContext> GetStateContext() const { return TryGetContext<GuildHUBStateContext>(); }
};

/// One guild and its members.
class GuildInfoState final : public ScreenState
{
    DECLARE_TYPE(GuildInfoState, ScreenState);

public:
    static void Describe(TypeBuilder<GuildInfoState>& type);

    GuildInfoState();
};

/// Trying the guild requests out.
class GuildTestState final : public ScreenState
{
    DECLARE_TYPE(GuildTestState, ScreenState);

public:
    static void Describe(TypeBuilder<GuildTestState>& type);

    GuildTestState();
};

/// The guild war and its opponents.
class GuildWarChoiceState final : public ScreenState
{
    DECLARE_TYPE(GuildWarChoiceState, ScreenState);

public:
    static void Describe(TypeBuilder<GuildWarChoiceState>& type);

    GuildWarChoiceState();
};

/// The assignments before a guild war.
class GPVPEnlistmentState final : public ScreenState
{
    DECLARE_TYPE(GPVPEnlistmentState, ScreenState);

public:
    static void Describe(TypeBuilder<GPVPEnlistmentState>& type);

    GPVPEnlistmentState();
};

/// The soldiers who count towards an assignment.
class GuildEnlistmentCollectionState final : public ScreenState
{
    DECLARE_TYPE(GuildEnlistmentCollectionState, ScreenState);

public:
    static void Describe(TypeBuilder<GuildEnlistmentCollectionState>& type);

    GuildEnlistmentCollectionState();
};

} // namespace Halberd
