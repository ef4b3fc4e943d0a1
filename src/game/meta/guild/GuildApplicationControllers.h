#pragma once

#include "game/meta/guild/AbstractGuildController.h"

namespace Halberd {

class DateModel;

/// Asks to join a guild. An open guild takes the player at once; any other records the application.
class ApplyToGuildController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(ApplyToGuildController, NetworkAbstractCommonController);

    void Execute() override;
    void NetworkActivitySuccess() override;
};

/// Withdraws the player's application.
class CancelGuildApplyController final : public AbstractGuildController
{
    DECLARE_TYPE(CancelGuildApplyController, AbstractGuildController);

    void CreationComplete() override;
    void GetParams() override;
    void NetworkActivitySuccess() override;
};

/// Takes an applicant into the player's guild as a recruit.
class AcceptGuildApplyController final : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AcceptGuildApplyController, NetworkAbstractCommonController);

    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;

    Handle<DateModel> _dateModel;
};

/// Turns an applicant away.
class RefuseGuildApplyController final : public AbstractGuildController
{
    DECLARE_TYPE(RefuseGuildApplyController, AbstractGuildController);

    void CreationComplete() override;
    void GetParams() override;
    void NetworkActivitySuccess() override;
};

} // namespace Halberd
