#pragma once

#include "ai/runtime/controllers/PostAgentCreationController.h"
#include "game/battle/modules/MoveCoverEffect.h"

#include <string>
#include <vector>

namespace Halberd {

/// Gives an agent the modules that move it by animations that do not stay in place, and that play effects on its
/// moves to cover.
class MoveEffectPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(MoveEffectPostAgentCreationController, PostAgentCreationController);

public:
    static void Describe(TypeBuilder<MoveEffectPostAgentCreationController>& type);

    std::vector<std::string> notInPlaceAnimationNames;
    std::vector<MoveCoverEffect> moveCoverEffects;
    std::string cautiousKey;

    /// A new controller with the same settings, each effect copied.
    Ref<MoveEffectPostAgentCreationController> Clone() const;

protected:
    void PostInitialization(Quillon::Agent& agent) override;
};

/// Makes an agent of one of the arena's cover meshes: it takes the job "CoverMesh", and the team of the side it
/// stands on, none when it stands on the line between them.
class CoverPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(CoverPostAgentCreationController, PostAgentCreationController);

public:
    static constexpr char KEY_JOB_COVER_MESH[] = "CoverMesh";

protected:
    void PostInitialization(Quillon::Agent& agent) override;
};

/// The invisible agent of a team that plays its orders.
class OrderSupervisorPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(OrderSupervisorPostAgentCreationController, PostAgentCreationController);

protected:
    void PostInitialization(Quillon::Agent& agent) override;
};

/// The invisible agent of a team that carries its team bonuses.
class TeamBonusSupervisorPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(TeamBonusSupervisorPostAgentCreationController, PostAgentCreationController);

protected:
    void PostInitialization(Quillon::Agent& agent) override;
};

/// The invisible agent that plays the effects of the battle tutorial.
class BattleTutorialSupervisorPostAgentCreationController final : public Quillon::PostAgentCreationController
{
    DECLARE_TYPE(BattleTutorialSupervisorPostAgentCreationController, PostAgentCreationController);

protected:
    void PostInitialization(Quillon::Agent& agent) override;
};

} // namespace Halberd
