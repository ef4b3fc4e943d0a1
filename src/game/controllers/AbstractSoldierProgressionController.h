#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class SoldierProgression;
class SoldiersConfigModel;

/// The base of the controllers of a SoldierNetworkEvent. It counts as cooling down from the event to the answer, and
/// after a success it works the soldier's stats out anew and sorts the lists of soldiers.
class AbstractSoldierProgressionController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(AbstractSoldierProgressionController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    /// Mirrors in the models what the server has done.
    virtual void UpdateProgression() = 0;

    /// Announces it, once the stats and the lists are current.
    virtual void ExecuteSignals() = 0;

    /// Before each request, and after a success.
    virtual void ClearData() {}

    /// The soldier of the served event.
    uint32_t SoldierId() const;
    SoldierProgression& Soldier() const;

    Handle<SoldiersConfigModel> _soldiersModel;
};

} // namespace Halberd
