/*
 * Creates the engine's globals in a set order and fills the type and format registries, then takes
 * it all down in the destructor.
 */
#include "engine/loop/Runtime.h"

#include "base/tasks/Scheduler.h"
#include "base/types/TypeRegistry.h"
#include "engine/EngineTypes.h"
#include "engine/assets/AssetFormats.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/FrameTime.h"
#include "engine/scene/ComponentLoop.h"
#include "engine/scene/Graveyard.h"
#include "engine/scene/Scenes.h"

namespace Engine {

Runtime::Runtime(std::unique_ptr<Clock> clock)
{
    // Created first, these outlive every other global, whose destructors may therefore use them.
    Global<Scheduler>().isLockStep = Cast<VirtualClock>(clock.get()) != nullptr;
    // The cast above has to come first, as the move leaves `clock` null.
    SetGlobal<Clock>(std::move(clock));
    Global<FrameTime>();
    Global<FrameLoop>();
    Global<ComponentLoop>();
    Global<Graveyard>();
    Global<Scenes>();

    RegisterEngineTypes(Global<TypeRegistry>());
    RegisterEngineFormats(Global<AssetFormats>());
}

Runtime::~Runtime()
{
    Global<Scenes>().DestroyAll();
    Global<Scheduler>().StopAll();
    // No further frame will come to do this, and it needs the globals still in place.
    Global<Graveyard>().EndFrame();
    ResetGlobals();
}

} // namespace Engine
