#pragma once

#include "framework/game/Service.h"

namespace Halberd {

/// Queued by a Tessel context once its services have started.
struct FireTesselReadyCommand : Command
{
};

/// Tells the core framework that the Tessel context is ready.
class TesselStateService final : public Service
{
    DECLARE_TYPE(TesselStateService, Service);

public:
    TesselStateService();

private:
    void FireTesselReady(const FireTesselReadyCommand& command);
};

} // namespace Halberd
