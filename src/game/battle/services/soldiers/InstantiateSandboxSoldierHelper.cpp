/*
 * Builds a clickable soldier for the sandbox from a soldier config and finds the config that
 * belongs to a given template path or soldier object. The first Spawn overload turns the config
 * and the loaded scene into a body template, then hands its root to the second, which instantiates
 * the body, fills in its assembly controller, and attaches weapon, click box and selection marker.
 * The weapon comes from a per-soldier index kept between calls, so spawning the same config again
 * moves on to its next weapon. Both config lookups share one search that parses the soldier text
 * and completes the match with its shooting rates.
 */
#include "game/battle/services/soldiers/InstantiateSandboxSoldierHelper.h"

#include "ai/runtime/controllers/AgentController.h"
#include "ai/runtime/smart-objects/SmartObjectController.h"
#include "ai/runtime/smart-objects/SmartObjectModule.h"
#include "base/math/Rotation.h"
#include "base/text/Strings.h"
#include "engine/assets/TextAsset.h"
#include "engine/logging/LiveLogger.h"
#include "engine/physics/colliders/PrimitiveColliders.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "framework/tessel/AbstractContextAccessor.h"
#include "game/battle/assembly/SoldierPostAgentCreationController.h"
#include "game/battle/assembly/StandaloneAgentCreationControllers.h"
#include "game/data/animation/AnimatorOverwriterAsset.h"
#include "game/data/constants/ConstantsConfigModel.h"
#include "game/data/gear/GearsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/AnimationFireRate.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldierProgression.h"
#include "game/data/soldiers/parsers/SoldierConfigParser.h"
#include "game/helpers/animation/AnimationClipHelper.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/paths/ConfigHelper.h"
#include "game/helpers/scenes/SceneHelper.h"
#include "game/helpers/soldiers/SoldierConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

using Engine::SceneObject;

constexpr char SNOW_ENVIRONMENT[] = "Snow";
constexpr char DESERT_ENVIRONMENT[] = "Desert";
constexpr char URBAN_ENVIRONMENT[] = "Urban";

constexpr int BLUE_TEAM_INDEX = 1;
constexpr int OTHER_TEAM_INDEX = 2;

/// The one surface on which a sandbox soldier is clicked, in the soldier's own space.
constexpr Vector3 CLICK_BOX_SIZE{1, 2, 1};
// With a height of 2 and a centre at y = 1, the box runs from y = 0 to y = 2, so it stands on the
// soldier's origin instead of being half sunk below it. In depth it spans z = -0.3 to 0.7.
constexpr Vector3 CLICK_BOX_CENTER{0, 1, 0.2f};

/// The marker's drawing faces the ground.
constexpr Vector3 SELECTED_MARKER_ROTATION{270, 0, 0};

/// Every gear slot of a level, and the bit above them.
constexpr int ALL_SLOTS_EQUIPPED = (1 << (GearsConfigModel::GEAR_SLOT_COUNT + 1)) - 1;

// Turns a failed load into a FileError that names the path, so callers can dereference the result
// without a null check of their own.
Ref<Engine::Template> RequireTemplate(const std::string& path)
{
    const Ref<Engine::Template> found = Vantor::GameAccessor::Assets().Load<Engine::Template>(path);
    if (!found) {
        throw FileError("There is no template at '" + path + "' for a sandbox soldier");
    }
    return found;
}

// Searches the interactor's labels for the weapon label and returns the anchor at the same index,
// the first match winning. Gives null when the controller, the interactor or the label is absent,
// so the caller must accept a null parent.
SceneObject* WeaponAnchor(const SceneObject& soldier)
{
    const auto* agentController = soldier.GetComponent<Quillon::AgentController>();
    if (!agentController || !agentController->interactor) {
        return nullptr;
    }
    const Quillon::SmartObjectInteractor& interactor = *agentController->interactor;
    // Labels and anchors are parallel lists; stopping at the shorter one keeps the index valid in
    // both.
    const int count = std::min(Count(interactor.anchorLabels), Count(interactor.anchors));
    for (int index = 0; index < count; ++index) {
        if (interactor.anchorLabels[index] == InstantiateSandboxSoldierHelper::WEAPON_ANCHOR_LABEL) {
            return interactor.anchors[index].Get();
        }
    }
    return nullptr;
}

// Besides building the progression, this registers the two abilities with the shared player model,
// so a spawn also changes state outside the soldier.
Ref<SoldierProgression> MakeProgression(const SoldierConfig& soldierConfig, int soldierLevel, int soldierRank,
                                        int gearLevel, bool slotEquipped)
{
    const auto progression = New<SoldierProgression>(soldierConfig);
    progression->soldierLevel = soldierLevel;
    progression->rank = soldierRank;
    progression->gearLevel = gearLevel;
    // When the flag is false, slotEquipped keeps whatever the SoldierProgression constructor gave
    // it. The mask sets one bit more than there are slots: six slots, for instance, would give (1
    // << 7) - 1 = 127.
    if (slotEquipped) {
        progression->slotEquipped = ALL_SLOTS_EQUIPPED;
    }
    const std::vector<UnlockableType> abilities{UnlockableType::ABILITY_ACTIVE_ONE,
                                                UnlockableType::ABILITY_PASSIVE_ONE};
    progression->unlockables.insert(progression->unlockables.end(), abilities.begin(), abilities.end());
    // Without a player model the abilities are recorded in this progression alone.
    if (const Handle<PlayerProgressionModel> player =
            Tessel::AbstractContextAccessor::GetModel<PlayerProgressionModel>()) {
        player->AddSoldierUnlockables(abilities, soldierConfig.id);
    }
    return progression;
}

/// Every collider of the body goes, inactive ones included, and one box takes their place.
Engine::BoxCollider& ReplaceColliders(SceneObject& soldier)
{
    // The sweep has to come before the new box is added, or the box would be collected and
    // destroyed with the rest.
    for (Engine::Collider* collider : soldier.GetComponentsInChildren<Engine::Collider>(Engine::Inactive::INCLUDE)) {
        collider->Destroy();
    }
    auto& box = soldier.AddComponent<Engine::BoxCollider>();
    box.size = CLICK_BOX_SIZE;
    box.center = CLICK_BOX_CENTER;
    return box;
}

SceneObject& AddSelectedMarker(SceneObject& soldier)
{
    SceneObject& marker =
        Engine::Instantiate(*RequireTemplate(InstantiateSandboxSoldierHelper::SELECTED_MARKER_TEMPLATE_PATH), &soldier);
    marker.transform.SetLocalPosition(Math::ZERO);
    marker.transform.SetLocalEulerAngles(SELECTED_MARKER_ROTATION);
    marker.SetName(InstantiateSandboxSoldierHelper::SELECTED_MARKER_NAME);
    // The marker starts hidden; the sandbox controller receives a pointer to it in Spawn.
    marker.SetActive(false);
    return marker;
}

void LogGrip(const SoldierConfig& soldierConfig, const WeaponConfig& weapon, std::string_view hand)
{
    const std::string_view fireType = DescribeEnum(WeaponFireType()).FindName(weapon.fireTypeId);
    LiveLogger::Log(
        fmt::format("{} // {} // {} // {}", soldierConfig.morphology, EnumName(weapon.Family()), fireType, hand));
}

} // namespace

SceneObject& InstantiateSandboxSoldierHelper::Spawn(const Ref<SoldierConfig>& soldierConfig, std::string_view team,
                                                    Vector3 position, const Ref<Quillon::Archetype>& archetype,
                                                    bool forceLow, int soldierLevel, int soldierRank, int gearLevel,
                                                    bool slotEquipped)
{
    // The local Ref holds the template while its root is passed on by reference and copied.
    const Ref<Engine::Template> body = RequireTemplate(TemplatePath(*soldierConfig, LoadedEnvironment(), forceLow));
    return Spawn(body->Root(), soldierConfig, team, position, archetype, soldierLevel, soldierRank, gearLevel,
                 slotEquipped);
}

SceneObject& InstantiateSandboxSoldierHelper::Spawn(const SceneObject& source, const Ref<SoldierConfig>& soldierConfig,
                                                    std::string_view team, Vector3 position,
                                                    const Ref<Quillon::Archetype>& archetype, int soldierLevel,
                                                    int soldierRank, int gearLevel, bool slotEquipped)
{
    // Choosing the weapon first means that a config without weapons throws before any object has
    // been created in the scene.
    const Ref<WeaponConfig> weapon = soldierConfig->idToWeapons.At(NextWeaponId(*soldierConfig));
    SceneObject& soldier = Engine::Instantiate(source, position, Math::IDENTITY);
    // Any team name other than TeamHelper::BLUE, an empty one included, ends up with index 2.
    soldier.RequireComponent<Quillon::AgentController>().teamIndex =
        team == TeamHelper::BLUE ? BLUE_TEAM_INDEX : OTHER_TEAM_INDEX;
    auto& sandbox = soldier.AddComponent<StandaloneSoldierAgentCreationController>();

    auto& assembly = soldier.RequireComponent<SoldierPostAgentCreationController>();
    assembly.soldierConfig = soldierConfig;
    assembly.soldierProgression = MakeProgression(*soldierConfig, soldierLevel, soldierRank, gearLevel, slotEquipped);
    // The raw stat must be assigned before UpdateStat, which is handed this field to work on.
    assembly.soldierCalculatedStat = soldierConfig->rawStat;
    assembly.soldierProgression->UpdateStat(assembly.soldierCalculatedStat, *soldierConfig, {}, true);
    assembly.archetype = archetype;
    assembly.activeAbilityEnabled = true;
    assembly.passiveAbilityEnabled = true;

    // The weapon uses its low template whatever forceLow was for the body.
    SceneObject& weaponObject = Engine::Instantiate(*RequireTemplate(weapon->templateLowPath), WeaponAnchor(soldier));
    assembly.weaponSmartObjectController = weaponObject.GetComponent<Quillon::SmartObjectController>();
    assembly.weapon = weapon;

    // This runs after the weapon is attached, so colliders of a weapon anchored within the
    // soldier's hierarchy go too, and before the marker is added, so the marker is left untouched.
    sandbox.soldierCollider = &ReplaceColliders(soldier);
    sandbox.selectedMarker = &AddSelectedMarker(soldier);
    sandbox.SetSoldierConfig(soldierConfig);
    // This path comes from the config, while assembly.archetype is the caller's argument, so the
    // two can refer to different archetypes.
    sandbox.originalArchetypePath = soldierConfig->archetypePath;

    const AnimationClipHelper::WeaponGrip grip = AnimationClipHelper::GetWeaponGrip(*soldierConfig, *weapon);
    LogGrip(*soldierConfig, *weapon, grip.hand);
    assembly.animatorOverwritterAsset = Vantor::GameAccessor::Assets().Load<AnimatorOverwriterAsset>(
        AnimationClipHelper::GetOverwriterResourcesPath(*soldierConfig, grip));
    return soldier;
}

// Needs the exact low template path; a path already switched to "_MD" by TemplatePath does not
// equal it. Returns null when nothing matches.
Ref<SoldierConfig> InstantiateSandboxSoldierHelper::GetSoldierConfigFromTemplatePath(std::string_view resourcePath)
{
    return FindSoldierConfig(
        [resourcePath](const SoldierConfig& soldier) { return soldier.templateLowPath == resourcePath; });
}

// Matches when the owner's name occurs anywhere in the low template path, case included. A name
// contained in several paths yields the first config in map order, and an empty name matches every
// config.
Ref<SoldierConfig>
InstantiateSandboxSoldierHelper::GetSoldierConfigFromAgentController(const SoldierPostAgentCreationController& soldier)
{
    const std::string& name = soldier.Owner().Name();
    return FindSoldierConfig(
        [&name](const SoldierConfig& config) { return config.templateLowPath.find(name) != std::string::npos; });
}

// Parses the whole text on each call into a local map; the returned Ref keeps the matching config
// alive after the map is gone. Null means either that the text could not be loaded or that no
// config matched.
Ref<SoldierConfig> InstantiateSandboxSoldierHelper::FindSoldierConfig(FunctionRef<bool(const SoldierConfig&)> matches)
{
    const Ref<TextAsset> text =
        Vantor::GameAccessor::Assets().Load<TextAsset>(ConfigHelper::SOLDIER_CONFIG_RESOURCES_PATH);
    if (!text) {
        return nullptr;
    }
    SoldierConfigParser::SoldierMap soldiers;
    SoldierConfigParser::Parse(text->Text(), soldiers);
    for (const auto& [soldierId, soldier] : soldiers) {
        if (!matches(*soldier)) {
            continue;
        }
        // The text leaves out what the start-up reckons, and a weapon without its rate of fire would not fire.
        if (const Handle<ConstantsConfigModel> constants = Vantor::GameAccessor::GetModel<ConstantsConfigModel>()) {
            SetShootingRates(*soldier, *constants);
        }
        return soldier;
    }
    return nullptr;
}

// The first recognised scene in the list decides, and urban is the fallback. The returned view
// points at constants that last for the whole program.
std::string_view InstantiateSandboxSoldierHelper::LoadedEnvironment()
{
    for (const Ref<Engine::Scene>& scene : Global<Engine::Scenes>().All()) {
        if (scene->Name() == SceneHelper::NEW_YORK_SCENE_NAME) {
            return SNOW_ENVIRONMENT;
        }
        if (scene->Name() == SceneHelper::ArenaSceneName(ArenaType::CHURCH)) {
            return DESERT_ENVIRONMENT;
        }
    }
    return URBAN_ENVIRONMENT;
}

std::string InstantiateSandboxSoldierHelper::TemplatePath(const SoldierConfig& soldierConfig,
                                                          std::string_view environment, bool forceLow)
{
    std::string path =
        SoldierConfigHelper::GetGruntPath(environment, soldierConfig.factionId, soldierConfig.templateLowPath);
    // For example, a path ending in "Body_Low" becomes "Body_MD" unless forceLow is set; a path
    // without "_Low" comes back unchanged.
    return forceLow ? path : Strings::Replace(path, "_Low", "_MD");
}

// Cycles through a soldier's weapons in key order, with a separate position for each soldier id.
// With three weapons, successive calls use indices 0, 1, 2 and then 0 again.
uint32_t InstantiateSandboxSoldierHelper::NextWeaponId(const SoldierConfig& soldierConfig)
{
    const int weaponCount = soldierConfig.idToWeapons.Size();
    if (weaponCount == 0) {
        throw NullError(soldierConfig.FirstNameSystem() + " has no weapon to be spawned with in the sandbox");
    }
    int* next = _soldierIdToWeaponIndex.Find(soldierConfig.id);
    // The stored value may equal the weapon count, as it is wrapped here on reading and not when
    // saved: after index 2 of three weapons, 3 is stored, fails 3 < 3 and becomes 0. The same test
    // covers a config that now has fewer weapons than before.
    const int index = next && *next < weaponCount ? *next : 0;
    _soldierIdToWeaponIndex.Set(soldierConfig.id, index + 1);
    return soldierConfig.idToWeapons.Keys()[index];
}

} // namespace Halberd
