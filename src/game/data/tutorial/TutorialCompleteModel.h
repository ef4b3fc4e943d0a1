#pragma once

#include "framework/tessel/AbstractStateModel.h"

namespace Halberd {

class PlayerProgressionModel;
class PromptOffer;

/// The answer to the request that completes a tutorial.
class TutorialCompleteModel final : public Tessel::AbstractStateModel
{
    DECLARE_TYPE(TutorialCompleteModel, AbstractStateModel);

public:
    static void Describe(TypeBuilder<TutorialCompleteModel>& type);

    /// Point it at the live model before the request, and the answer merges straight into that.
    Ref<PlayerProgressionModel> player;
    std::vector<Ref<PromptOffer>> adHocAdvert;

    /// The last request failed or was refused: nothing waits for its answer any longer.
    bool refused = false;
};

} // namespace Halberd
