#pragma once

#include "framework/game/Service.h"

namespace Halberd {

class BattleCinematicModel;
struct IntroCinematicCommand;

// The core framework's side of the battle's cinematics, apart from the battle's own service of the same name.
namespace Core {

/// Ends the intro once its view reports that the intro's animation has played through.
class BattleCinematicService final : public Service
{
    DECLARE_TYPE(BattleCinematicService, Service);

public:
    BattleCinematicService();

private:
    void OnTesselReady();
    void OnIntroCinematicCommand(const IntroCinematicCommand& command);

    Handle<BattleCinematicModel> _cinematicModel;
};

} // namespace Core

} // namespace Halberd
