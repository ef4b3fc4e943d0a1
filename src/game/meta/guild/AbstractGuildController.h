#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class GuildsConfigModel;

/// The base of the guild's controllers that post one activity, named by `_route`, with the parameters of GetParams:
///
///     void KickGuildMemberController::CreationComplete()
///     {
///         Super::CreationComplete();
///         _route = RouteHelper::GUILD_KICK;
///     }
class AbstractGuildController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AbstractGuildController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void Execute() override;

    /// Adds the served event's values to `_params`.
    virtual void GetParams() {}

    Handle<GuildsConfigModel> _guildsConfigModel;
    std::string _route;
};

} // namespace Halberd
