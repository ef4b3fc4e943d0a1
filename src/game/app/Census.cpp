/*
 * Takes a snapshot of what the process holds and compares it with an earlier one. Take reads
 * instance counters, global services and the models of the current context, and changes none of
 * them. The result is a plain value, so it can be kept across a restart and passed as the
 * reference to a later census. IsWithin and IsMemoryWithin then look for growth only: a figure
 * that has fallen passes.
 */
#include "game/app/Census.h"

#include "ai/runtime/world/Timer.h"
#include "base/object/Global.h"
#include "base/object/InstanceCounter.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/WorkerPool.h"
#include "engine/device/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "framework/game/Game.h"
#include "framework/tessel/AbstractContext.h"
#include "framework/tessel/AbstractContextAccessor.h"
#include "framework/tessel/Timer.h"
#include "game/data/application/SceneModel.h"
#include "game/data/application/TesselStateModel.h"
#include "game/data/bundles/AssetBundleModel.h"
#include "game/data/video/VideoPlayerModel.h"
#include "game/helpers/device/ProcessMemory.h"
#include "game/net/router/Network.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

// Binary megabytes: 1,572,864 bytes print as 1.5 MB.
constexpr double BYTES_PER_MEGABYTE = 1024.0 * 1024.0;

/// Of the Tessel context, which a soft restart makes anew. The core services last for the process.
int CountServices()
{
    // Between contexts there may be none to ask, and the count is then 0.
    const Handle<Tessel::AbstractContext> context = Tessel::AbstractContextAccessor::Context();
    return context ? static_cast<int>(context->Services().size()) : 0;
}

/// Of the events of the parts that live for the whole process.
int CountListeners()
{
    Game& game = Game::Instance();
    const Vantor::Lifecycle& lifecycle = game.lifecycle;
    // All the events go into one sum. A listener that a restart leaves bound raises it, but the
    // total does not tell which event holds it, and one lost here can hide one gained there.
    int count = lifecycle.onUpdate.ListenerCount() + lifecycle.onLateUpdate.ListenerCount() +
                lifecycle.onFixedUpdate.ListenerCount() + lifecycle.onPause.ListenerCount() +
                lifecycle.onResume.ListenerCount() + lifecycle.onRestart.ListenerCount() +
                lifecycle.onQuit.ListenerCount();
    count += game.stateMachine.onStateChanged.ListenerCount();
    count += Vantor::Network::Instance().onError.ListenerCount();
    count += Global<Application>().lowMemory.ListenerCount();

    // The sandbox has no scene model.
    if (const Handle<SceneModel> scenes = GameAccessor::GetModel<SceneModel>()) {
        count += scenes->sceneLoadStarted.ListenerCount() + scenes->sceneLoadCompleted.ListenerCount() +
                 scenes->sceneUnloaded.ListenerCount();
    }
    // Unlike the scene model, this one and the two below are dereferenced without a test, so a
    // census needs a context that has them.
    count += GameAccessor::GetModel<TesselStateModel>()->tesselReady.ListenerCount();
    const AssetBundleModel& bundles = *GameAccessor::GetModel<AssetBundleModel>();
    count += bundles.bundleDownloadRequired.ListenerCount() + bundles.bundleDownloadLaunched.ListenerCount();
    const VideoPlayerModel& video = *GameAccessor::GetModel<VideoPlayerModel>();
    count += video.videoStartPlaying.ListenerCount() + video.videoEndPlaying.ListenerCount();
    return count;
}

} // namespace

Census Census::Take()
{
    // The figures overlap by design: a scene object counts among the objects too, and inactive
    // ones are included, so hiding an object does not lower the count.
    return {
        // The worker pools' threads, the background work's and the game's own server's lanes, stay for the process.
        .threads = WorkerPool::CountThreadsOutsidePools(),
        .objects = InstanceCounter<Object>::Count(),
        .sceneObjects = static_cast<int>(Global<Scenes>().Objects(Inactive::INCLUDE).size()),
        .routines = Global<Scheduler>().RoutineCount(),
        .timers = InstanceCounter<Quillon::Timer>::Count() + InstanceCounter<Tessel::Timer>::Count(),
        .services = CountServices(),
        .callbacks = InstanceCounter<AnyDelegate>::Count(),
        .listeners = CountListeners(),
        .residentBytes = ProcessMemory::ResidentBytes(),
        .heapBytes = ProcessMemory::HeapBytes(),
    };
}

bool Census::IsWithin(const Census& reference, float percent) const
{
    const auto isWithin = [percent](int count, int referenceCount) {
        // The cast cuts the allowance to a whole number. At 1 percent, a reference of 50 allows
        // 0.5, cut to 0, so 51 fails; a reference of 1000 allows 10, so 1010 passes. A reference
        // of 0 allows no growth at any percentage.
        return count <= referenceCount + static_cast<int>(referenceCount * percent / 100.0f);
    };
    return isWithin(threads, reference.threads) && isWithin(objects, reference.objects) &&
           isWithin(sceneObjects, reference.sceneObjects) && isWithin(routines, reference.routines) &&
           isWithin(timers, reference.timers) && isWithin(services, reference.services) &&
           isWithin(callbacks, reference.callbacks) && isWithin(listeners, reference.listeners);
}

bool Census::IsMemoryWithin(const Census& reference, float percent) const
{
    // Memory gets no rounding down: at 2 percent the factor is 1.02, so 200 MB may grow to about
    // 204 MB. Both figures must pass.
    const double factor = 1.0 + percent / 100.0;
    return residentBytes <= reference.residentBytes * factor && heapBytes <= reference.heapBytes * factor;
}

std::string Census::ToString() const
{
    return fmt::format("{} threads, {} objects, {} scene objects, {} routines, {} timers, {} services, {} callbacks, "
                       "{} listeners, {:.1f} MB resident and {:.1f} MB of heap",
                       threads, objects, sceneObjects, routines, timers, services, callbacks, listeners,
                       residentBytes / BYTES_PER_MEGABYTE, heapBytes / BYTES_PER_MEGABYTE);
}

} // namespace Halberd
