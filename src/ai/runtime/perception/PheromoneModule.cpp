/*
 * Links an agent to the world's pheromones: drops go straight to the environment, and a sensor
 * answer is copied into the two near lists before listeners are told. The antenna's update method
 * decides when questions are asked and what pausing and resuming do.
 */
#include "ai/runtime/perception/PheromoneModule.h"

#include "ai/runtime/world/Environment.h"
#include "base/log/Console.h"

namespace Quillon {

void PheromoneModule::DropPheromone(const Ref<Pheromone>& pheromone, float deltaRestore)
{
    _env->AddPheromone(pheromone, deltaRestore);
}

void PheromoneModule::Initialize(Environment& environment)
{
    Connect(environment, _antenna.updateMethod);
    if (owner->actor) {
        ListenFor(MessageType::COMPUTE_PHEROMONE, {this, &PheromoneModule::SynchronizedPheromones});
    } else {
        // Without an actor no answer is listened for, so the near lists stay empty.
        Console::Warning("Agent need actor to detect pheromones");
    }
}

/// An antenna that asks on moves goes on doing so.
void PheromoneModule::Pause()
{
    if (_antenna.updateMethod == UpdateMethod::ON_UPDATE) {
        AbstractSensorModule::Pause();
    }
}

void PheromoneModule::Resume()
{
    AbstractSensorModule::Resume();
    if (_antenna.updateMethod == UpdateMethod::ON_ACTIVATE) {
        // The base class has to resume first, so that the question comes from a running module.
        ComputePheromone();
    }
}

void PheromoneModule::Disconnect()
{
    AbstractSensorModule::Disconnect();
    changed.Dispose();
    nearPheromoneId.clear();
    nearPheromoneDistance.clear();
}

void PheromoneModule::SynchronizedPheromones(uint32_t feedbackId)
{
    _env->proxy->NearPheromoneList(owner->id, nearPheromoneId, nearPheromoneDistance);
    changed.Execute(*this);
}

} // namespace Quillon
