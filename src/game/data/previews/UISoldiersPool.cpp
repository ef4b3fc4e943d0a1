/*
 * Builds soldiers' previews from their templates, hands them to the model and destroys them again.
 * Instantiate loads the template, CreatePreview makes an inactive copy with its animator
 * controllers and a weapon, and Register makes room, stores the preview and announces it. The
 * model holds the previews by soldier id while the registry holds the same ids in order of
 * creation, so additions and removals must go through the pool to keep the two in step.
 */
#include "game/data/previews/UISoldiersPool.h"

#include "ai/runtime/controllers/AgentController.h"
#include "base/object/Global.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/animator/AnimatorOverrideController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/scene/Renderer.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/GameParts.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"

#include <fmt/format.h>

namespace Halberd {

namespace {

constexpr char HAND_BONE_NAME[] = "Bip R Hand";

// A failure is logged here, together with the name of the bundle, so callers only have to handle
// null.
Ref<Template> LoadTemplate(const ADynamicConfig& config, std::string_view path)
{
    Ref<Template> loaded = GameAccessor::Assets().Load<Template>(path);
    if (!loaded) {
        LiveLogger::LogWarning(fmt::format("Cannot load the template {} of the bundle {}.", path, config.bundleName));
    }
    return loaded;
}

// For a soldier whose editor name is Ann, the suffix _OverrideCtrl gives the path
// AnimatorController/Characters_UI/Ann/Ann_OverrideCtrl. The result is a new controller on top of
// the loaded one, so that overrides set for a preview stay out of the asset. It is null if the
// asset cannot be loaded.
Ref<AnimatorOverrideController> CopyOverrideController(const SoldierConfig& config, std::string_view suffix)
{
    const std::string path =
        fmt::format("{0}/{1}/{1}{2}", UISoldiersPool::ANIMATOR_CONTROLLER_DIRECTORY, config.EditorName(), suffix);
    const Ref<AnimatorController> original = GameAccessor::Assets().Load<AnimatorOverrideController>(path);
    return original ? New<AnimatorOverrideController>(original) : nullptr;
}

// Zero position and no rotation put the object exactly on its parent, which is how a weapon comes
// to lie on the hand bone. The scale is left to the caller.
SceneObject& InstantiateHidden(const Template& original, SceneObject* parent)
{
    SceneObject& object = Instantiate(original, parent);
    object.SetActive(false);
    object.transform.SetLocalPosition(Math::ZERO);
    object.transform.SetLocalRotation(Math::IDENTITY);
    return object;
}

Ref<UISoldier> CreatePreview(SoldierConfig& config, const Template& original, uint32_t weaponId)
{
    SceneObject& root = InstantiateHidden(original, nullptr);
    root.SetName(config.EditorName());
    // The soldier's template is its body in battle too: a preview shown during a battle must not join the fight.
    for (Quillon::AgentController* controller :
         root.GetComponentsInChildren<Quillon::AgentController>(Inactive::INCLUDE)) {
        controller->SetEnabled(false);
    }
    root.transform.SetLocalScale(Math::ONE);

    const auto soldier = New<UISoldier>();
    soldier->soldierConfig = &config;
    soldier->soldierRoot = &root;
    soldier->soldierAnimator = root.GetComponentInChildren<Animator>(Inactive::INCLUDE);
    soldier->characterOverrideAnimatorController = CopyOverrideController(config, "_OverrideCtrl");
    soldier->cameraOverrideAnimatorController = CopyOverrideController(config, "_Camera_OverrideCtrl");
    if (soldier->soldierAnimator) {
        soldier->soldierAnimator->SetController(soldier->characterOverrideAnimatorController);
    }
    // The weapon goes in before the renderers are gathered, so that its own are in the list too.
    // InstantiateWeapon does not extend that list for a weapon added later.
    UISoldiersPool::InstantiateWeapon(*soldier, weaponId);
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>(Inactive::INCLUDE)) {
        soldier->soldierRenderers.emplace_back(renderer);
    }
    return soldier;
}

void FreeResources(UISoldier& soldier)
{
    // A screen may have put the preview into a scene that is gone by now.
    if (soldier.soldierRoot) {
        soldier.soldierRoot->Destroy();
    }
    for (const auto& [weaponId, weapon] : soldier.weaponIdToWeaponRoots) {
        if (weapon) {
            weapon->Destroy();
        }
    }
    soldier.weaponIdToWeaponRoots.Clear();
    Global<AssetLibrary>().UnloadUnused();
}

} // namespace

uint32_t UISoldiersPool::CurrentWeaponId(const SoldierConfig& config)
{
    const BattlesConfigModel& battles = *GameAccessor::GetModel<BattlesConfigModel>();
    const Ref<BattleConfig> battle = BattleHelper::GetBattleConfig(
        *GameAccessor::GetModel<TeamDeploymentModel>(), *GameAccessor::GetModel<CampaignsConfigModel>(),
        *GetTesselModel<EventModel>(nullptr), *GameAccessor::GetModel<GuildsConfigModel>(), battles);
    return SoldierConfigHelper::GetWeaponIdForSoldier(*GetTesselModel<PlayerProgressionModel>(nullptr), battle.Get(),
                                                      *GameAccessor::GetModel<ItemsConfigModel>(), battles, config);
}

// An existing preview counts as success and keeps its place in the registry, so the first to be
// destroyed is the one made first, not the one unused longest.
bool UISoldiersPool::Instantiate(SoldierConfig& config)
{
    if (_model->GetSoldier(config.id)) {
        return true;
    }
    const Ref<Template> original = config.templatePath.empty() ? nullptr : LoadTemplate(config, config.templatePath);
    if (!original) {
        return false;
    }
    Register(CreatePreview(config, *original, CurrentWeaponId(config)));
    return true;
}

// The entry is added without an object before anything can fail, so a missing configuration or
// template is logged once and later calls for the same weapon return at once.
void UISoldiersPool::InstantiateWeapon(UISoldier& soldier, uint32_t weaponId)
{
    if (!soldier.weaponIdToWeaponRoots.TryAdd(weaponId, nullptr)) {
        return;
    }
    const Ref<WeaponConfig> weapon = soldier.soldierConfig->idToWeapons.GetOr(weaponId, nullptr);
    if (!weapon) {
        LiveLogger::LogError(fmt::format("No Weapon having the id : {}", weaponId));
        return;
    }
    if (const Ref<Template> original = LoadTemplate(*weapon, weapon->templatePath)) {
        SceneObject* hand = soldier.soldierRoot->FindDescendant(HAND_BONE_NAME);
        soldier.weaponIdToWeaponRoots.Set(weaponId, &InstantiateHidden(*original, hand));
    }
}

void UISoldiersPool::Destroy(uint32_t soldierId)
{
    RemoveFirst(_itemsRegistry, soldierId);
    if (const Ref<UISoldier> soldier = _model->GetSoldier(soldierId)) {
        _model->RemoveSoldier(soldierId);
        FreeResources(*soldier);
    }
}

void UISoldiersPool::ClearAll()
{
    // Destroy takes the first matching id off the registry, here the front one, so each round
    // shortens it and the loop ends.
    while (!_itemsRegistry.empty()) {
        Destroy(_itemsRegistry.front());
    }
    _model->ClearSoldiers();
}

// The new preview is already built when the oldest one goes, so with a full pool there is one more
// for a moment. It is in the model before the signal runs, so that listeners can find it there by
// id.
void UISoldiersPool::Register(const Ref<UISoldier>& soldier)
{
    if (!HasAvailablePoolSlot()) {
        Destroy(_itemsRegistry.front());
    }
    _model->AddSoldier(soldier->SoldierId(), soldier);
    _itemsRegistry.push_back(soldier->SoldierId());
    _model->onSoldierPreviewReady.Execute(*soldier);
}

} // namespace Halberd
