#pragma once

#include "ai/runtime/agents/AbstractModule.h"
#include "ai/runtime/smart-objects/SmartObject.h"
#include "game/battle/fx/WeaponPresentation.h"
#include "game/data/effects/Buff.h"
#include "support/ai/BehaviourTest.h"
#include "support/game/SampleConfig.h"

namespace Halberd {
class SoldierPostAgentCreationController;
}

namespace Testing {

/// Stands in for the presentation modules of a soldier that its weapon drives. It counts the shots' effects, and
/// turns on the spot when told to.
class PresentationProbe final : public Quillon::AbstractModule,
                                public ITurnOnSpotSource,
                                public IShootingFxSource,
                                public IInGameFxPlayer
{
    DECLARE_TYPE(PresentationProbe, Quillon::AbstractModule);

public:
    bool IsWaitingTurnOnSpot() const override { return _isWaitingTurnOnSpot; }
    void SetWaitingTurnOnSpot(bool isWaiting);

    void ActivateShootingFX(bool criticalShot, bool hasMissed) override;
    Engine::SceneObject* GetWeaponBulletAnchor(WeaponSlot slot) const override { return nullptr; }
    void PlayInGameFxBehaviour(FxType fxType, Quillon::Agent& sourceAgent, float lifetime,
                               std::optional<Vector3> position, const FxParameters& parameters) override;

    int shootingFxCount = 0;
    int missedFxCount = 0;
    int flashCount = 0;

private:
    bool _isWaitingTurnOnSpot = false;
};

/// A battle's world with soldiers of the sample game, each an agent with the game's modules, made from the real
/// configuration as the soldier's assembly makes them. The weapon's animator is the test graph "BattleSoldier". The
/// game's watchers are registered under their paths, so that archetypes that the test mounts can list them.
class BattleAgentTest : public Quillon::BehaviourTest
{
public:
    struct SoldierSetup
    {
        /// As the tables name the soldier: "Okoro".
        std::string_view name;
        std::string_view team = "Blue";
        Vector3 position;
        int level = 1;
        int rank = 1;
        int weaponTier = 1;

        /// Applied to the base stats, before the battle.
        std::vector<Ref<Buff>> preBattleBuffs;

        /// The archetype file that the soldier runs, with its rules and watchers. Without one the soldier has an empty
        /// archetype and no behaviour.
        std::string archetype;

        /// For AssembleSoldier: the game's own body, weapon and archetype of the soldier, as its configuration names
        /// them, in place of the test's templates and an empty archetype.
        bool gameTemplates = false;

        /// For AssembleSoldier: degrees to the right of the world's forward axis.
        float heading = 0;

        /// The soldier's slot of the deployment grid, from 1 to 3, for the tests that give it one.
        int row = 2;
        int line = 1;
    };

    BattleAgentTest();

    /// The agent carries its modules and its configuration, and its weapon is bound; it has no target yet.
    Ref<Quillon::Agent> SpawnSoldier(const SoldierSetup& setup);

    /// The same soldier as the battle makes it: its body and its weapon from the templates "Soldier" and "Rifle", or
    /// the game's own, put together by the real SoldierPostAgentCreationController in the room "Arena", which the first
    /// call makes. The controller is left to finish on its own: run frames until it raises `initialized`.
    Halberd::SoldierPostAgentCreationController& AssembleSoldier(const SoldierSetup& setup);

    /// Has the soldier run the archetype "Mortal", whose only piece is the health watcher: at 0 hit points, unless an
    /// extra life saves it, the soldier is neutralised, killed and tagged "KILLED".
    void KillAtZeroHealth(Quillon::Agent& soldier);

    /// A cover whose front faces `forward`, at floor height.
    Ref<Quillon::SmartObject> AddCover(std::string name, Vector3 position, Vector3 forward, int index = 0);
    Ref<Quillon::SmartObject> AddOutOfCover(std::string name, Vector3 position);

    /// The world time since the current world started ticking for the test, in seconds.
    float WorldTime();

    SampleConfig config;

private:
    void PrepareAssembly();

    Handle<Quillon::Environment> _timedWorld;
    Handle<Quillon::Environment> _assemblyWorld;
    float _worldTime = 0;
};

} // namespace Testing
