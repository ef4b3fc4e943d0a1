#pragma once

#include "game/net/protocol/TesselRequests.h"

namespace Halberd {

class PlayerProgressionModel;

/// The base of the ready-made activities whose answer may carry bonus items, prompts and completed objectives. They
/// mirror their effect in the models after the sender's callback, and only when the server has accepted them.
class TesselCommonPushActivityRequest : public TesselPushActivityRequest
{
    DECLARE_TYPE(TesselCommonPushActivityRequest, TesselPushActivityRequest);

protected:
    explicit TesselCommonPushActivityRequest(std::string name, Json::Members parameters = {});

    void InitializeResponseModel() override;
    void OnCallback(bool success, const Json& rawData) override;
    virtual void OnAccepted() {}

    const Handle<PlayerProgressionModel> _playerProgressionModel;
};

} // namespace Halberd
