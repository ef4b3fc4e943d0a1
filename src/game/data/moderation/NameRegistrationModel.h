#pragma once

#include "base/signals/Signal.h"
#include "framework/data/StateModel.h"
#include "game/data/moderation/ProfanityCheckerResponse.h"

namespace Halberd {

/// Announces the verdict on the name that the player has chosen.
class NameRegistrationModel final : public StateModel
{
    DECLARE_TYPE(NameRegistrationModel, StateModel);

public:
    void OnModerationResponse(const ProfanityCheckerResponse& response) { onNameModerated.Execute(response); }
    void Reset() override { onNameModerated.Dispose(); }

    Signal<const ProfanityCheckerResponse&> onNameModerated;
};

} // namespace Halberd
