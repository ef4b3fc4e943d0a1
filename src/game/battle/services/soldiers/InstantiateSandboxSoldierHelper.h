#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Vector.h"
#include "base/object/FunctionRef.h"
#include "base/types/Type.h"

#include <string>
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Quillon {
class Archetype;
}

namespace Halberd {

class SoldierConfig;
class SoldierPostAgentCreationController;

/// Turns a soldier configuration into a soldier of the sandbox: a real soldier of the battle, with its weapon, its
/// progression and its assembly filled in, that also carries the sandbox's own controller, one box to be clicked on and
/// a selection marker. The AI framework makes the agent once the returned object starts. Reached as
/// Global<InstantiateSandboxSoldierHelper>(), since successive spawns of a soldier hand out its weapons in turn.
class InstantiateSandboxSoldierHelper final
{
public:
    // What every caller gives.
    static constexpr int DEFAULT_SOLDIER_LEVEL = 6;
    static constexpr int DEFAULT_SOLDIER_RANK = 2;
    static constexpr int DEFAULT_SOLDIER_GEAR_LEVEL = 0;
    static constexpr bool DEFAULT_SOLDIER_EQUIPPED = true;

    /// Under the game's template folder.
    static constexpr char SELECTED_MARKER_TEMPLATE_PATH[] = "Templates/Sandbox/StandaloneSelectedSoldierMarker";
    static constexpr char SELECTED_MARKER_NAME[] = "SELECTED_MARKER";

    /// The interactor anchor that the weapon is first put under. Without it the weapon starts as a root.
    static constexpr char WEAPON_ANCHOR_LABEL[] = "Hand_R";

    /// Builds the soldier from its template for the arena that is loaded: the grunts dress for its environment, and
    /// the medium-detail model is taken unless `forceLow`. `team` is "Blue" or "Red". Throws when the template is
    /// missing or the soldier has no weapon.
    Engine::SceneObject& Spawn(const Ref<SoldierConfig>& soldierConfig, std::string_view team, Vector3 position,
                               const Ref<Quillon::Archetype>& archetype, bool forceLow, int soldierLevel,
                               int soldierRank, int gearLevel, bool slotEquipped);

    /// Builds the soldier from a copy of `source`, which is a soldier's body.
    Engine::SceneObject& Spawn(const Engine::SceneObject& source, const Ref<SoldierConfig>& soldierConfig,
                               std::string_view team, Vector3 position, const Ref<Quillon::Archetype>& archetype,
                               int soldierLevel, int soldierRank, int gearLevel, bool slotEquipped);

    /// The soldier whose low-detail template is at this path, read afresh from the soldiers' configuration, or null.
    /// Callers keep what they found, for each call parses the whole file.
    static Ref<SoldierConfig> GetSoldierConfigFromTemplatePath(std::string_view resourcePath);

    /// The soldier whose low-detail template path holds the name of this soldier's body, read afresh, or null.
    static Ref<SoldierConfig> GetSoldierConfigFromAgentController(const SoldierPostAgentCreationController& soldier);

    /// The environment word of the arena that is loaded: the first of the snowy and the desert arenas among the loaded
    /// scenes decides, and any other arena is urban.
    static std::string_view LoadedEnvironment();

    /// The soldier's template path for that environment and detail.
    static std::string TemplatePath(const SoldierConfig& soldierConfig, std::string_view environment, bool forceLow);

private:
    /// The first soldier of the configuration's text that matches.
    static Ref<SoldierConfig> FindSoldierConfig(FunctionRef<bool(const SoldierConfig&)> matches);

    /// The weapon after the one that the soldier was last given, the first at the soldier's first spawn.
    uint32_t NextWeaponId(const SoldierConfig& soldierConfig);

    /// The place in `idToWeapons` of the weapon that each soldier gets next.
    OrderedMap<uint32_t, int> _soldierIdToWeaponIndex;
};

} // namespace Halberd
