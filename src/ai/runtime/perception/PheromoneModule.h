#pragma once

#include "ai/runtime/perception/AbstractSensorModule.h"

namespace Quillon {

struct PheromoneAntenna
{
    /// ON_ACTIVATE asks once whenever the module is resumed.
    UpdateMethod updateMethod = UpdateMethod::ON_CALL;
};

/// Drops pheromones, and keeps those that its owner touches. The owner needs an actor.
class PheromoneModule : public AbstractSensorModule
{
    DECLARE_TYPE(PheromoneModule, AbstractSensorModule);

public:
    /// The latest answer, nearest first. The distances are squared.
    std::vector<uint32_t> nearPheromoneId;
    std::vector<float> nearPheromoneDistance;
    Signal<PheromoneModule&> changed;

    explicit PheromoneModule(PheromoneAntenna antenna) : _antenna(antenna) {}

    void ComputePheromone() { Ask(&AiThreadDecorator::ComputePheromone); }

    /// See Environment::AddPheromone.
    void DropPheromone(const Ref<Pheromone>& pheromone, float deltaRestore);

    void Initialize(Environment& environment) override;
    void Update(Environment& environment) override { ComputePheromone(); }
    void Pause() override;
    void Resume() override;

protected:
    void Disconnect() override;

private:
    void SynchronizedPheromones(uint32_t feedbackId);

    PheromoneAntenna _antenna;
};

} // namespace Quillon
