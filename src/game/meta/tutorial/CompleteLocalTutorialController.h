#pragma once

#include "game/controllers/NetworkAbstractCommonController.h"

namespace Halberd {

class TutorialCompleteModel;
class TutorialModel;

/// Tells the server that the forced tutorial is over, with the soldiers recruited and the offers collected meanwhile.
/// Until the server accepts, a flag in the preferences has the next launch tell it again.
class CompleteLocalTutorialController : public NetworkAbstractCommonController
{
    DECLARE_TYPE(CompleteLocalTutorialController, NetworkAbstractCommonController);

protected:
    void CreationComplete() override;
    void Execute() override;
    void NetworkActivitySuccess() override;
    void NetworkActivityFail() override;
    void SoftErrorCatched(int code) override;

    Handle<TutorialCompleteModel> _tutorialCompleteModel;
    Handle<TutorialModel> _tutorialModel;
};

/// The same when the forced tutorial ends early: the answer also brings the player's progression, and the stock learns
/// of every item.
class CompleteLocalTutorialPrematureController final : public CompleteLocalTutorialController
{
    DECLARE_TYPE(CompleteLocalTutorialPrematureController, CompleteLocalTutorialController);

private:
    void CreationComplete() override;
    void NetworkActivitySuccess() override;
};

} // namespace Halberd
