/*
 * Builds the tiles of the soldier filter, restores the stored choice onto them and turns taps into
 * an id list, a soldier count and button states. Initialize fetches the models, makes the tiles
 * and sets up the buttons before its first refresh, because the refresh uses all three. From then
 * on, changes end in FilterChangedHandler, which rebuilds _resultList from the tiles, so the tiles
 * hold the choice and the list is derived from them. The session model supplies the stored filter
 * to start from and to compare with; confirming sends the list in an event and closes the popup.
 */
#include "game/ui/collection/SoldierFilterPopup.h"

#include "base/text/Unicode.h"
#include "engine/logging/LiveLogger.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/states/StateController.h"
#include "game/battle/deployment/states/TeamDeploymentState.h"
#include "game/data/bridge/TesselBridge.h"
#include "game/data/catalogue/ItemsConfigModel.h"
#include "game/data/deployment/TeamDeploymentStateContext.h"
#include "game/data/localization/Localization.h"
#include "game/data/session/PlayerSessionModel.h"
#include "game/data/soldiers/SoldiersConfigModel.h"
#include "game/flow/events/SoldierEvents.h"
#include "game/flow/states/GuildStates.h"
#include "game/flow/states/SoldierStates.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/soldiers/FilterSoldierHelper.h"
#include "game/helpers/soldiers/GatingHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/toggles/CheckBoxWidget.h"
#include "game/ui/collection/SoldierFilterTileWidgets.h"

#include <algorithm>

namespace Halberd {

namespace {

// A null state matches no type, so callers can pass the current state without testing it first.
template <class State>
bool IsState(const StateController* state)
{
    return state && state->GetType().IsA(TypeOf<State>());
}

Ref<Sprite> LoadIcon(const std::string& path)
{
    return GameAccessor::Assets().Load<Sprite>(path, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH);
}

bool Contains(const std::vector<uint32_t>& ids, uint32_t id)
{
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

// The role tiles are described as fields because they already stand in the popup and InitTiles
// only fills them. The other tile lists and the id map are left out, since InitTiles creates their
// content at run time.
void SoldierFilterPopup::Describe(TypeBuilder<SoldierFilterPopup>& type)
{
    type.Field("resultCount", &Self::_resultCount).Required();
    type.Field("unlockedOnlyCheckboxWidget", &Self::_unlockedOnlyCheckboxWidget).Required();
    type.Field("validButton", &Self::_validButton).Required();
    type.Field("deselectAllButton", &Self::_deselectAllButton).Required();
    type.Field("filterTileTemplate", &Self::_filterTileTemplate).Required();
    type.Field("filterWeaponTileTemplate", &Self::_filterWeaponTileTemplate).Required();
    type.Field("filterTileBasicTemplate", &Self::_filterTileBasicTemplate).Required();
    type.Field("filterContent", &Self::_filterContent).Required();
    type.Field("alignmentTilesParent", &Self::_alignmentTilesParent).Required();
    type.Field("factionTilesParent", &Self::_factionTilesParent).Required();
    type.Field("expertiseTilesParent", &Self::_expertiseTilesParent).Required();
    type.Field("weaponTypesTilesParent", &Self::_weaponTypesTilesParent).Required();
    type.Field("filterRoles", &Self::_filterRoles).Required();
}

void SoldierFilterPopup::Initialize()
{
    _playerSessionModel = GetTesselModel<PlayerSessionModel>(this);
    _soldiersConfigModel = GetModel<SoldiersConfigModel>();
    _itemsConfigModel = GetModel<ItemsConfigModel>();
    _unlockedOnlyCheckboxWidget->onButtonClicked.Bind({this, &Self::FilterChangedHandler});

    InitTiles();

    const ReadableText confirm = "CONFIRM"_key.GetReadable(true);
    _validButton->InitButton();
    // Both states get their title here because FilterChangedHandler later switches with
    // ChangeState, which passes the state alone. Only the active state carries the callback.
    _validButton->SetState(ButtonStateEnum::CALL_TO_ACTION,
                           {.callback = {this, &Self::OnValidButtonClicked}, .title = confirm});
    _validButton->SetState(ButtonStateEnum::DISABLED, {.title = confirm});

    const ReadableText deselectAll = "DESELECT_ALL"_key.GetReadable(true);
    _deselectAllButton->InitButton();
    _deselectAllButton->SetState(ButtonStateEnum::NORMAL,
                                 {.callback = {this, &Self::OnDeselectAllButtonClicked}, .title = deselectAll});
    _deselectAllButton->SetState(ButtonStateEnum::DISABLED, {.title = deselectAll});

    _filterContent->SetAnchoredPosition({0, 0});
    // Must stay last: it selects tiles through the id map that InitTiles fills, and it changes the
    // state of both buttons.
    RefreshAll();
}

void SoldierFilterPopup::OnDestroy()
{
    if (_unlockedOnlyCheckboxWidget) {
        _unlockedOnlyCheckboxWidget->onButtonClicked.UnbindAll(this);
    }
    // The map also holds the sub-role tiles, whose signal is bound by their role tile and not by
    // this popup. The role tiles are not in it and need the loop below.
    for (const auto& [id, tile] : _layerIdsToFilterWidget) {
        if (tile) {
            tile->onFilterClicked.UnbindAll(this);
        }
    }
    for (const Handle<SoldierFilterTileRoleWidget>& role : _filterRoles) {
        if (role) {
            role->onFilterClicked.UnbindAll(this);
        }
    }
    Super::OnDestroy();
}

// W decides which Init runs. Init is not virtual and SoldierFilterTileWidget hides the basic one,
// so a call through the base type would skip the picture. The tile is registered by id so that
// SelectRegistered can find it.
template <class W>
W& SoldierFilterPopup::CreateTile(const Ref<Template>& tileTemplate, SceneObject& parent, uint32_t id,
                                  const std::string& nameKey, const std::string& iconPath)
{
    SceneObject& object = Instantiate(*tileTemplate, &parent);
    object.transform.SetLocalScale(Math::ONE);
    W& tile = object.RequireComponent<W>();
    tile.Init(id, Localization::Get(nameKey), LoadIcon(iconPath));
    tile.onFilterClicked.Bind({this, &Self::FilterChangedHandler});
    _layerIdsToFilterWidget.Set(id, &tile);
    return tile;
}

// Layer ids and weapon family ids go into the same map and later into the same result list, so an
// id must be unique across both kinds. Roles come before sub-roles, because a sub-role is placed
// inside the tile of its role.
void SoldierFilterPopup::InitTiles()
{
    const SoldiersConfigModel& soldiers = *_soldiersConfigModel;
    for (const uint32_t id : soldiers.alignmentLayerIds) {
        const SoldierLayerConfig& layer = soldiers.layersById.At(id);
        _filterAlignment.emplace_back(&CreateTile<SoldierFilterTileBasicWidget>(
            _filterTileBasicTemplate, *_alignmentTilesParent, id, layer.name, layer.icon));
    }

    // Roles and role tiles are paired by position, and the shorter list sets the limit. With five
    // roles and four tiles, roleCount is 4 and the fifth role gets no tile.
    const size_t roleCount = std::min(soldiers.roleLayerIds.size(), _filterRoles.size());
    for (size_t index = 0; index < roleCount; ++index) {
        const SoldierLayerConfig& role = soldiers.layersById.At(soldiers.roleLayerIds[index]);
        _filterRoles[index]->InitRole(role.id, LoadIcon(role.icon), Localization::Get(role.name));
        _filterRoles[index]->onFilterClicked.Bind({this, &Self::FilterChangedHandler});
    }

    for (const uint32_t id : soldiers.subRoleLayerIds) {
        const uint32_t roleId = soldiers.roleIdBySubroleId.At(id);
        const auto roleIndex = std::ranges::find(soldiers.roleLayerIds, roleId) - soldiers.roleLayerIds.begin();
        // A role id that is not found yields an index equal to the list's size, which is never
        // below roleCount, so this one test covers unknown roles as well as roles without a tile.
        // The room test comes second because it needs a valid index, and it keeps InitSubRole from
        // throwing.
        if (static_cast<size_t>(roleIndex) >= roleCount || !_filterRoles[roleIndex]->HasRoomForSubRole()) {
            LiveLogger::LogWarning("The soldier filter has no tile for sub-role " + std::to_string(id));
            continue;
        }
        const SoldierLayerConfig& subRole = soldiers.layersById.At(id);
        SoldierFilterTileBasicWidget& tile =
            _filterRoles[roleIndex]->InitSubRole(id, Localization::Get(subRole.name), LoadIcon(subRole.icon));
        // It reports its changes through its role tile.
        _layerIdsToFilterWidget.Set(id, &tile);
    }

    for (const uint32_t id : soldiers.factionLayerIds) {
        const SoldierLayerConfig& layer = soldiers.layersById.At(id);
        _filterFactions.emplace_back(&CreateTile<SoldierFilterTileWidget>(_filterTileTemplate, *_factionTilesParent, id,
                                                                          layer.name, layer.icon));
    }
    for (const uint32_t id : soldiers.expertiseLayerIds) {
        const SoldierLayerConfig& layer = soldiers.layersById.At(id);
        _filterExpertises.emplace_back(&CreateTile<SoldierFilterTileWidget>(_filterTileTemplate, *_expertiseTilesParent,
                                                                            id, layer.name, layer.icon));
    }
    for (const auto& [id, family] : _itemsConfigModel->weaponFamiliesById) {
        _filterWeaponTypes.emplace_back(&CreateTile<SoldierFilterTileWidget>(
            _filterWeaponTileTemplate, *_weaponTypesTilesParent, id, family.name, family.iconPath));
    }
}

void SoldierFilterPopup::RefreshAll()
{
    // Setting tiles from code raises no tile signal, so the list, count and buttons are brought up
    // to date by the explicit call that follows.
    InitActualFilterSet();
    FilterChangedHandler(false);
    _filterContent->Owner().transform.SetLocalPosition({0, 0, 0});
}

// Starts from a cleared popup, then applies the stored ids and lock of the current mode. The check
// box is set after DeselectAll, which may clear it.
void SoldierFilterPopup::InitActualFilterSet()
{
    DeselectAll();
    PlayerSessionModel& session = *_playerSessionModel;
    if (IsCollectionMode()) {
        SelectRegistered(session.soldierCollectionFilterLayerIds);
        _unlockedOnlyCheckboxWidget->SetCheckBox(session.soldierCollectionFilterLock);
        return;
    }
    SelectRegistered(session.soldierPickTeamFilterLayerIds);
    // This lock is derived, not restored: it is on unless a hard layer rule applies. Writing it to
    // the session at once keeps the stored lock equal to the check box, so in this mode only the
    // ids decide whether the filter counts as changed.
    session.soldierPickTeamFilterLock = !HasHardGatingOnLayer();
    _unlockedOnlyCheckboxWidget->SetCheckBox(session.soldierPickTeamFilterLock);
    // The player cannot choose the lock in this mode, so the whole row around the check box is
    // hidden.
    if (SceneObject* row = _unlockedOnlyCheckboxWidget->Owner().Parent()) {
        row->SetActive(false);
    }
}

// Adds to the present selection and clears nothing, so InitActualFilterSet calls DeselectAll
// first. An id without a tile, such as a sub-role that InitTiles left out, is logged and drops out
// of the next result list.
void SoldierFilterPopup::SelectRegistered(const std::vector<uint32_t>& layerIds)
{
    for (const uint32_t id : layerIds) {
        if (const Handle<SoldierFilterTileBasicWidget>* tile = _layerIdsToFilterWidget.Find(id)) {
            (*tile)->SetSelection(true);
        } else {
            LiveLogger::LogWarning("The soldier filter has no tile for layer " + std::to_string(id));
        }
    }
    // Selecting a sub-role from code does not inform its role tile, so the roles work out their
    // own look afterwards.
    for (const Handle<SoldierFilterTileRoleWidget>& role : _filterRoles) {
        role->RefreshRoleStatus();
    }
}

void SoldierFilterPopup::DeselectAll()
{
    for (const Handle<SoldierFilterTileBasicWidget>& tile : _filterAlignment) {
        tile->SetSelection(false);
    }
    for (const Handle<SoldierFilterTileRoleWidget>& role : _filterRoles) {
        role->SetRoleFilter(false, false);
    }
    for (const auto* tiles : {&_filterFactions, &_filterExpertises, &_filterWeaponTypes}) {
        for (const Handle<SoldierFilterTileWidget>& tile : *tiles) {
            tile->SetSelection(false);
        }
    }
    CheckBoxWidget& checkBox = *_unlockedOnlyCheckboxWidget;
    // In pick-team mode the row is hidden, so the box is not active in the hierarchy and the lock
    // derived from the mission survives the deselect button.
    if (checkBox.Owner().IsActiveInHierarchy() && checkBox.IsEnabled()) {
        checkBox.SetCheckBox(false);
    }
}

// Rebuilds the list from nothing in a fixed order: alignments, sub-roles, factions, expertises,
// weapon families. A value of 0 means not selected, so 0 cannot serve as a real id. With tiles 4,
// 7 and 9 of which only 4 and 9 are selected, the list is 4, 9.
void SoldierFilterPopup::ComputeFilter()
{
    _resultList.clear();
    const auto append = [this](uint32_t value) {
        if (value != 0) {
            _resultList.push_back(value);
        }
    };
    for (const Handle<SoldierFilterTileBasicWidget>& tile : _filterAlignment) {
        append(tile->GetFilterValue());
    }
    for (const Handle<SoldierFilterTileRoleWidget>& role : _filterRoles) {
        append(role->GetFilterValue(0));
        append(role->GetFilterValue(1));
    }
    for (const auto* tiles : {&_filterFactions, &_filterExpertises, &_filterWeaponTypes}) {
        for (const Handle<SoldierFilterTileWidget>& tile : *tiles) {
            append(tile->GetFilterValue());
        }
    }
}

// The one place where a change takes effect. The argument is ignored because the state is read
// back from the tiles and the check box. ComputeFilter has to run first, since the count and both
// button tests read _resultList.
void SoldierFilterPopup::FilterChangedHandler(bool)
{
    ComputeFilter();
    const int count =
        FilterSoldierHelper::GetSoldierCountByFilters(_resultList, _unlockedOnlyCheckboxWidget->IsChecked(),
                                                      *_soldiersConfigModel, *_itemsConfigModel, *_playerSessionModel);
    RefreshCount(count);

    _deselectAllButton->ChangeState(IsAnyFilterSelected() ? ButtonStateEnum::NORMAL : ButtonStateEnum::DISABLED);
    // Confirming needs at least one matching soldier and a real change. Selecting a tile and then
    // deselecting it disables the button again.
    const bool canConfirm = count >= 1 && !IsSameFilterAsRegistered();
    _validButton->ChangeState(canConfirm ? ButtonStateEnum::CALL_TO_ACTION : ButtonStateEnum::DISABLED);
}

void SoldierFilterPopup::RefreshCount(int count)
{
    _resultCount->SetText(Unicode::ToUpper("SOLDIER_COUNT"_key.Count(count)));
    _resultCount->SetColor(count < 1 ? CustomColorHelper::ALERT_RED : CustomColorHelper::ACTIVE_BLUE);
}

bool SoldierFilterPopup::IsCollectionMode() const
{
    const StateController* state = StateMachine().CurrentState().Get();
    return IsState<SoldierCollectionState>(state) || IsState<GuildEnlistmentCollectionState>(state);
}

// True only during team deployment with at least one hard layer rule. A missing context or missing
// rules count as no rule, which leaves the pick-team lock on.
bool SoldierFilterPopup::HasHardGatingOnLayer() const
{
    const StateController* state = StateMachine().CurrentState().Get();
    if (!IsState<TeamDeploymentState>(state)) {
        return false;
    }
    // The cast relies on the type test above.
    const Ref<TeamDeploymentStateContext> context = static_cast<const TeamDeploymentState*>(state)->GetStateContext();
    if (!context || !context->gatingConfigs) {
        return false;
    }
    return std::ranges::any_of(*context->gatingConfigs, GatingHelper::IsHardGatingOnLayer);
}

// Decides whether there is something to deselect. The lock counts only in collection mode, as
// DeselectAll leaves it alone while its row is hidden.
bool SoldierFilterPopup::IsAnyFilterSelected() const
{
    if (!_resultList.empty()) {
        return true;
    }
    return _unlockedOnlyCheckboxWidget->IsChecked() && IsCollectionMode();
}

// Compares the ids without regard to order: stored 3, 5 equals a result of 5, 3. Looking both ways
// matters when an id repeats: stored 3, 3 lies wholly within 3, 5, but 5 is not in the stored
// list, so they differ. A stored id without a tile can never be in the result, so such a filter
// always counts as changed.
bool SoldierFilterPopup::IsSameFilterAsRegistered() const
{
    const PlayerSessionModel& session = *_playerSessionModel;
    const bool collection = IsCollectionMode();
    const bool registeredLock = collection ? session.soldierCollectionFilterLock : session.soldierPickTeamFilterLock;
    const std::vector<uint32_t>& registered =
        collection ? session.soldierCollectionFilterLayerIds : session.soldierPickTeamFilterLayerIds;
    if (registeredLock != _unlockedOnlyCheckboxWidget->IsChecked()) {
        return false;
    }
    if (registered.size() != _resultList.size()) {
        return false;
    }
    const auto inResult = [this](uint32_t id) { return Contains(_resultList, id); };
    const auto inRegistered = [&registered](uint32_t id) { return Contains(registered, id); };
    return std::ranges::all_of(registered, inResult) && std::ranges::all_of(_resultList, inRegistered);
}

// Sends _resultList as the last FilterChangedHandler left it. For pick team the lock is worked out
// again from the mission's rules and not read from the hidden check box.
void SoldierFilterPopup::OnValidButtonClicked(int)
{
    if (IsCollectionMode()) {
        DispatchTessel(this, New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_COLLECTION, _resultList,
                                                            _unlockedOnlyCheckboxWidget->IsChecked()));
    } else {
        DispatchTessel(this, New<FilterPlayerSoldiersEvent>(FilterPlayerSoldiersEvent::FILTER_PICK_TEAM, _resultList,
                                                            !HasHardGatingOnLayer()));
    }
    Close();
}

// Clears the tiles without touching the stored filter; the player still has to confirm. The
// handler is called by hand because DeselectAll raises no tile signal.
void SoldierFilterPopup::OnDeselectAllButtonClicked(int)
{
    DeselectAll();
    FilterChangedHandler(false);
}

} // namespace Halberd
