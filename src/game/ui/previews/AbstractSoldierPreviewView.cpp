/*
 * Keeps what the soldier screens share: handles to the models, placeholders by soldier id, and the
 * choice of the shown weapon. OnCustomTesselReady fetches the models, which the other methods read
 * without a check, so it has to run first. A weapon change goes from OnWeaponChanged through
 * RefreshMainWeaponId to a load command, and comes back in OnFinishedLoadingWeapon, which shows
 * the weapon and informs the animator.
 */
#include "game/ui/previews/AbstractSoldierPreviewView.h"

#include "engine/animation/animator/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "game/data/battle-config/BattlesConfigModel.h"
#include "game/data/campaigns/CampaignsConfigModel.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentModel.h"
#include "game/data/events/EventModel.h"
#include "game/data/guild/GuildsConfigModel.h"
#include "game/data/player/PlayerProgressionModel.h"
#include "game/data/previews/UISoldier.h"
#include "game/data/previews/UISoldiersModel.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/session/UIModel.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/helpers/soldiers/SoldierLoadoutConfigHelper.h"
#include "game/helpers/soldiers/SoldierPreviewHelper.h"
#include "game/presentation/soldier-previews/SoldierPreviewCommands.h"

#include <algorithm>

namespace Halberd {

AbstractSoldierPreviewView::AbstractSoldierPreviewView() = default;
AbstractSoldierPreviewView::~AbstractSoldierPreviewView() = default;

void AbstractSoldierPreviewView::OnCustomTesselReady()
{
    Super::OnCustomTesselReady();
    _itemsModel = GetModel<ItemsConfigModel>();
    _uiModel = GetTesselModel<UIModel>(this);
    soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _playerProgressionModel = GetTesselModel<PlayerProgressionModel>(this);
    uiSoldiersModel = GetModel<UISoldiersModel>();
    playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    battleConfigModel = GetModel<BattlesConfigModel>();
    teamDeploymentModel = GetModel<TeamDeploymentModel>();
    campaignModel = GetModel<CampaignsConfigModel>();
    eventModel = GetTesselModel<EventModel>(this);
    guildConfigModel = GetModel<GuildsConfigModel>();
}

// The placeholders have no parent, so they would outlive this view unless destroyed here.
void AbstractSoldierPreviewView::OnCustomDestroy()
{
    Super::OnCustomDestroy();
    CleanUpPlaceholders();
}

SceneObject* AbstractSoldierPreviewView::AddPlaceholderSoldier(const SoldierConfig& soldierConfig)
{
    // One placeholder for each soldier: a second request gives the same object and leaves its
    // transform as it is.
    if (const Handle<SceneObject>* existing = placeholderSoldiersById.Find(soldierConfig.id)) {
        return existing->Get();
    }
    const Ref<Template>& original = uiSoldiersModel->placeholderTemplate;
    // The template may be unset, and null is then passed on. Without a placeholder nothing is
    // stored, so a later request tries again.
    SceneObject* placeholder =
        SoldierPreviewHelper::GetPlaceholderSoldier(original ? &original->Root() : nullptr, Owner().Name());
    if (!placeholder) {
        return nullptr;
    }
    placeholderSoldiersById.Set(soldierConfig.id, placeholder);
    placeholder->SetParent(nullptr);
    // Set after the parent is cleared, so that the local values are also the world ones.
    Transform& transform = placeholder->transform;
    transform.SetLocalPosition(Math::ZERO);
    transform.SetLocalRotation(Math::IDENTITY);
    transform.SetLocalScale(Math::ONE);
    return placeholder;
}

// A null config, an unknown id or a handle that is already empty is passed over.
void AbstractSoldierPreviewView::RemovePlaceholder(const SoldierConfig* soldierConfig)
{
    if (!soldierConfig) {
        return;
    }
    // Copied out first, because Remove drops the entry that holds it.
    const Handle<SceneObject> placeholder = placeholderSoldiersById.GetOr(soldierConfig->id, {});
    if (placeholderSoldiersById.Remove(soldierConfig->id) && placeholder) {
        placeholder->Destroy();
    }
}

void AbstractSoldierPreviewView::CleanUpPlaceholders()
{
    for (const auto& [id, placeholder] : placeholderSoldiersById) {
        if (placeholder) {
            placeholder->Destroy();
        }
    }
    placeholderSoldiersById.Clear();
}

void AbstractSoldierPreviewView::OnWeaponChanged(uint32_t soldierId)
{
    const Ref<UISoldier> soldier = uiSoldiersModel->GetSoldier(soldierId);
    if (!soldier) {
        return;
    }
    RefreshMainWeaponId(*soldier);
    Execute(RequestWeaponCommand(*soldier, weaponId, {this, &Self::OnFinishedLoadingWeapon}));
}

// The soldier's id must have a config, since the reference is followed without a check.
void AbstractSoldierPreviewView::RefreshMainWeaponId(const UISoldier& soldier)
{
    const Ref<SoldierConfig> config = soldiersConfigModel->GetSoldierConfigById(soldier.SoldierId());
    const Ref<BattleConfig> battle = BattleHelper::GetBattleConfig(*teamDeploymentModel, *campaignModel, *eventModel,
                                                                   *guildConfigModel, *battleConfigModel);
    weaponId = SoldierConfigHelper::GetWeaponIdForSoldier(*_playerProgressionModel, battle.Get(), *_itemsModel,
                                                          *battleConfigModel, *config);
}

void AbstractSoldierPreviewView::OnFinishedLoadingWeapon(UISoldier& soldier, uint32_t loadedWeaponId)
{
    // Uses the id that came with the load, because weaponId may meanwhile have been worked out for
    // another soldier.
    UpdateWeapon(soldier, loadedWeaponId);
    // The weapon is switched already; only the animation is left out without an animator.
    if (!soldier.soldierAnimator) {
        return;
    }
    const std::vector<uint32_t> ordered = _itemsModel->orderedWeaponIdsBySoldierId.GetOr(soldier.SoldierId(), {});
    const auto found = std::ranges::find(ordered, loadedWeaponId);
    // The animator takes a place in the soldier's ordered list, not an id: in {30, 10, 20} weapon
    // 20 gives 2, and one not listed gives -1.
    const int position = found == ordered.end() ? -1 : static_cast<int>(found - ordered.begin());
    soldier.soldierAnimator->SetFloat("WeaponIdx", static_cast<float>(position));
}

void AbstractSoldierPreviewView::UpdateWeapon(const UISoldier& soldier, uint32_t shownWeaponId)
{
    for (const auto& [id, weapon] : soldier.weaponIdToWeaponRoots) {
        if (weapon) {
            weapon->SetActive(id == shownWeaponId);
        }
    }
}

} // namespace Halberd
