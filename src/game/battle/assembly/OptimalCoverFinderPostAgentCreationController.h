#pragma once

#include "ai/runtime/agents/AgentId.h"
#include "ai/runtime/controllers/PostAgentCreationController.h"
#include "base/math/Vector.h"

#include <vector>

namespace Quillon {
class AbstractSmartObjectComponent;
class Environment;
class SmartObject;
class Team;
} // namespace Quillon

namespace Halberd {

class AbstractCoverSmartObjectComponent;
class CoverSmartObjectComponent;
class OutOfCoverSmartObjectComponent;

/// Keeps the lists of every cover and out-of-cover spot of the battle's world for the cover nodes, and answers the
/// measures between spots and agents that their scoring asks for many times per decision. It sits on the cover
/// finder's agent, which the world knows by the tag "CoverFinder". Measures are cached for a fifth of a second of
/// real time, so a pause or the battle's speed does not change how long they hold.
class OptimalCoverFinderPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(OptimalCoverFinderPostAgentCreationController, PostAgentCreationController);

public:
    /// Seconds of real time for which a measure is reused.
    static constexpr float DATE_TIME_LIMIT = 0.2f;

    /// In the order in which they became ready.
    const std::vector<Ref<CoverSmartObjectComponent>>& covers() const { return _covers; }
    const std::vector<Ref<OutOfCoverSmartObjectComponent>>& outOfCovers() const { return _outOfCovers; }

    /// Squared, between the agent's actor and the spot's scene object.
    float GetDistance(const AbstractCoverSmartObjectComponent& cover, const Quillon::Agent& agent);

    /// 1 straight in front of a registered cover, -1 straight behind it.
    float GetDotBetweenCoverForwardAndCoverToAgent(const CoverSmartObjectComponent& cover, const Quillon::Agent& agent);

    /// True when the target stands between the current agent and the cover, as the target sees them.
    bool IsTargetInsideCoverCurrentAgentArea(const Quillon::Agent& current, const Quillon::Agent& target,
                                             const AbstractCoverSmartObjectComponent& cover);

    /// Squared distances from the spot to the nearest soldier of the agent's own team, the agent left out, and to the
    /// nearest one of the other team. Infinite for a side without soldiers.
    struct CloserAgents
    {
        float minTeammateDistance;
        float minOpponentDistance;
    };
    CloserAgents SetCloserAgents(const AbstractCoverSmartObjectComponent& cover, const Quillon::Agent& current);

protected:
    void PostInitialization(Quillon::Agent& agent) override;
    void OnDispose() override;

private:
    template <class T>
    struct Dated
    {
        T value;
        double date;
    };

    using CoverAndAgentKey = std::pair<uint32_t, Quillon::AgentId>;

    /// The current agent and the target, then the cover.
    using CurrentTargetCoverKey = std::pair<uint64_t, uint32_t>;

    void RegisterCover(Quillon::SmartObject& smartObject);
    void RegisterOutOfCover(Quillon::SmartObject& smartObject);
    void MakeCoverReady(const Ref<CoverSmartObjectComponent>& cover);
    void MakeOutOfCoverReady(const Ref<OutOfCoverSmartObjectComponent>& outOfCover);
    void OnComponentAdded(Quillon::SmartObject& smartObject, Quillon::AbstractSmartObjectComponent& component);
    void OnSmartObjectAdded(Quillon::SmartObject& smartObject);
    void OnSmartObjectRemoved(Quillon::SmartObject& smartObject);
    void StopListeningToWorld();

    static bool IsFresh(double date);

    OrderedMap<uint32_t, Vector3> _coverIdToNormalizedForward;
    OrderedMap<uint32_t, Ref<CoverSmartObjectComponent>> _coverIdToCover;
    std::vector<Ref<CoverSmartObjectComponent>> _covers;
    OrderedMap<uint32_t, Ref<OutOfCoverSmartObjectComponent>> _outOfCoverIdToOutOfCover;
    std::vector<Ref<OutOfCoverSmartObjectComponent>> _outOfCovers;

    OrderedMap<CoverAndAgentKey, Dated<float>> _coverAndAgentKeyToCoverToAgentDot;
    OrderedMap<CurrentTargetCoverKey, Dated<bool>> _curentTargetCoverKeyToBehind;
    OrderedMap<CoverAndAgentKey, Dated<float>> _coverToAgentKeyToDistance;

    OrderedMap<std::string, Handle<Quillon::Team>> _teamNameToTeam;
    Handle<Quillon::Environment> _environment;
};

} // namespace Halberd
