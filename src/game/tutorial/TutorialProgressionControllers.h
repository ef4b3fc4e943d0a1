#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

/// Keeps the tutorial's progress at a checkpoint: the chains completed, a copy of the local save if the checkpoint
/// asks for one, and during the forced tutorial a snapshot of the player.
class SaveTutorialProgressionController final : public VantorComplientController
{
    DECLARE_TYPE(SaveTutorialProgressionController, VantorComplientController);

private:
    void Execute() override;
};

/// Gives the local save of the last checkpoint back to the data layer, once, while the forced tutorial runs.
class RestoreTutorialProgressionController final : public VantorComplientController
{
    DECLARE_TYPE(RestoreTutorialProgressionController, VantorComplientController);

private:
    void Execute() override;
};

/// Makes an element of a screen known to the tutorial under its key.
class RegisterTutorialViewController final : public Tessel::AbstractController
{
    DECLARE_TYPE(RegisterTutorialViewController, AbstractController);

private:
    void Execute() override;
};

/// Forgets the element of a key.
class ForgetTutorialViewController final : public Tessel::AbstractController
{
    DECLARE_TYPE(ForgetTutorialViewController, AbstractController);

private:
    void Execute() override;
};

} // namespace Halberd
