#pragma once

#include "game/controllers/VantorComplientController.h"

namespace Halberd {

/// Sets the music bus, and remembers the volume for the next launch.
class UpdateMusicVolumeController final : public VantorComplientController
{
    DECLARE_TYPE(UpdateMusicVolumeController, VantorComplientController);

private:
    void Execute() override;
};

/// Sets the sound-effect bus, and remembers the volume for the next launch.
class UpdateSfxVolumeController final : public VantorComplientController
{
    DECLARE_TYPE(UpdateSfxVolumeController, VantorComplientController);

private:
    void Execute() override;
};

/// Looks up the global sound parameters. No event is bound to it.
class LoadFMODGlobalParameterController final : public VantorComplientController
{
    DECLARE_TYPE(LoadFMODGlobalParameterController, VantorComplientController);

private:
    void Execute() override;
};

} // namespace Halberd
