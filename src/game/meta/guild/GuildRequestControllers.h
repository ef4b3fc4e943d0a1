#pragma once

#include "game/meta/guild/AbstractGuildController.h"

namespace Halberd {

class DateModel;
class SoldiersConfigModel;

/// Asks the guild for tokens of a soldier. No second request can be made while one waits for its answer.
class RequestInGuildController final : public AbstractGuildController
{
    DECLARE_TYPE(RequestInGuildController, AbstractGuildController);

    void CreationComplete() override;
    void GetParams() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<SoldiersConfigModel> _soldiersModel;
    Handle<DateModel> _dateModel;
};

/// Gives one token to the member who asked for it, for soft currency.
class DonateInGuildController final : public AbstractGuildController
{
    DECLARE_TYPE(DonateInGuildController, AbstractGuildController);

    void CreationComplete() override;
    void GetParams() override;
    void NetworkActivitySuccess() override;
    Ref<NetworkCommonResponseModel> InitializeResponseModel() const override;
};

/// Sends a mail to members of the guild.
class SendGuildMailController final : public AbstractGuildController
{
    DECLARE_TYPE(SendGuildMailController, AbstractGuildController);

    void CreationComplete() override;
    void GetParams() override;
    void NetworkActivitySuccess() override;
};

} // namespace Halberd
