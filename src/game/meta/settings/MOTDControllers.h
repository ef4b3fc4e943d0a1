#pragma once

#include "game/controllers/NetworkAbstractController.h"

namespace Halberd {

class MOTDModel;

/// Fetches the messages of the day afresh. The popup waits for the model to be READY, so every answer ends there: a
/// request that fails or is refused leaves no message.
class MOTDController final : public NetworkAbstractController
{
    DECLARE_TYPE(MOTDController, NetworkAbstractController);

private:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<MOTDModel> _motdModel;
};

/// Gives each message its type and makes the model READY. No event is bound to it.
class MOTDInitController final : public Tessel::AbstractController
{
    DECLARE_TYPE(MOTDInitController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
