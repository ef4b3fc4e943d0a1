#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

class GuildModel;

/// Orders the shown guild's members by the event's criterion, the highest first. The screen refreshes itself.
class SortGuildMembersController final : public VantorComplientController
{
    DECLARE_TYPE(SortGuildMembersController, VantorComplientController);

    void CreationComplete() override;
    void Execute() override;

    Handle<GuildModel> _guildModel;
};

/// Orders the shown guild's applications, the oldest first.
class SortGuildApplicationsController final : public VantorComplientController
{
    DECLARE_TYPE(SortGuildApplicationsController, VantorComplientController);

    void CreationComplete() override;
    void Execute() override;

    Handle<GuildModel> _guildModel;
};

} // namespace Halberd
