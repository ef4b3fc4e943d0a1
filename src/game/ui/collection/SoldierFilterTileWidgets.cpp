/*
 * Implements the toggles of the soldier filter and the way a tap travels up through them. A tap on
 * a tile flips its state and look, then raises onFilterClicked; inside a role tile that signal
 * goes to the role, which brings its parts into agreement before raising its own. Changes made
 * from code raise nothing, so the caller must refresh whatever depends on them.
 */
#include "game/ui/collection/SoldierFilterTileWidgets.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextFitGroup.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

// The background and the icon are optional, which is why Init tests _icon before using it.
void SoldierFilterTileBasicWidget::Describe(TypeBuilder<SoldierFilterTileBasicWidget>& type)
{
    type.Field("filterName", &Self::_filterName).Required();
    type.Field("background", &Self::_background);
    type.Field("tileButton", &Self::_tileButton).Required();
    type.Field("backgroundSelected", &Self::_backgroundSelected).Required();
    type.Field("icon", &Self::_icon);
}

void SoldierFilterTileBasicWidget::OnCreate()
{
    _tileButton->onClick.Add({this, &Self::OnTileClicked});
}

void SoldierFilterTileBasicWidget::OnDestroy()
{
    if (_tileButton) {
        _tileButton->onClick.RemoveAll(this);
    }
}

void SoldierFilterTileBasicWidget::Init(uint32_t id, const std::string& name, Ref<Sprite> icon)
{
    _filterId = id;
    _filterName->SetText(name);
    // The filters whose names read at one size say so with a group above them.
    if (auto* names = Owner().GetComponentInParent<TextFitGroup>()) {
        names->Add(*_filterName);
    }
    if (icon && _icon) {
        _icon->SetSprite(std::move(icon));
    }
}

void SoldierFilterTileBasicWidget::SetSelection(bool isSelected)
{
    _isSelected = isSelected;
    Select(isSelected);
}

void SoldierFilterTileBasicWidget::Select(bool isSelected)
{
    _backgroundSelected->SetActive(isSelected);
}

// The state changes before the signal goes out, so a listener that calls GetFilterValue already
// gets the new value.
void SoldierFilterTileBasicWidget::OnTileClicked(int)
{
    SwitchSelection();
    onFilterClicked.Execute(_isSelected);
}

void SoldierFilterTileWidget::Describe(TypeBuilder<SoldierFilterTileWidget>& type)
{
    type.Field("filterImage", &Self::_filterImage).Required();
}

void SoldierFilterTileWidget::Init(uint32_t id, const std::string& name, Ref<Sprite> icon)
{
    // The null icon makes the basic Init leave _icon alone; the picture goes to _filterImage
    // instead.
    SoldierFilterTileBasicWidget::Init(id, name, nullptr);
    _filterImage->SetSprite(std::move(icon));
}

void SoldierFilterTileRoleWidget::Describe(TypeBuilder<SoldierFilterTileRoleWidget>& type)
{
    type.Field("filterRole", &Self::_filterRole).Required();
    type.Field("filterSubRoleTemplate", &Self::_filterSubRoleTemplate).Required();
    type.Field("filterSubRoleParents", &Self::_filterSubRoleParents).Required();
}

void SoldierFilterTileRoleWidget::InitRole(uint32_t idRole, Ref<Sprite> roleIcon, const std::string& roleName)
{
    _filterRole->Init(idRole, roleName, std::move(roleIcon));
    _filterRole->onFilterClicked.Bind({this, &Self::OnRoleClicked});
}

SoldierFilterTileBasicWidget&
SoldierFilterTileRoleWidget::InitSubRole(uint32_t idSubRole, const std::string& subRoleName, Ref<Sprite> subRoleIcon)
{
    if (!HasRoomForSubRole()) {
        throw std::out_of_range(Owner().Name() + " has room for two sub-roles only");
    }
    // The number of tiles made so far is both the index of the new one and that of its parent: the
    // first call uses parent 0, the second parent 1.
    const size_t position = _filterSubRoles.size();
    SceneObject& object = Instantiate(*_filterSubRoleTemplate, _filterSubRoleParents[position].Get());
    auto& tile = object.RequireComponent<SoldierFilterTileBasicWidget>();
    _filterSubRoles.emplace_back(&tile);

    // It spans its anchor's width and keeps its own height about the anchor's centre.
    object.transform.SetLocalScale({1, 1, 0});
    auto& rect = object.RequireComponent<RectTransform>();
    // Read before SetOffsets replaces the vertical extent. A height of 80 gives offsets of -40 and
    // 40.
    const float height = rect.Size().y;
    rect.SetOffsets({0, -height / 2}, {0, height / 2});

    tile.Init(idSubRole, subRoleName, std::move(subRoleIcon));
    tile.onFilterClicked.Bind({this, &Self::OnSubRoleClicked});
    return tile;
}

bool SoldierFilterTileRoleWidget::HasRoomForSubRole() const
{
    // Limited by the parents as well as by the constant: with a single parent there is room for
    // one sub-role.
    return _filterSubRoles.size() < std::min<size_t>(SUB_ROLE_COUNT, _filterSubRoleParents.size());
}

// With fewer than two sub-roles the surplus arguments are ignored. The array index stays in range
// because InitSubRole never makes more than SUB_ROLE_COUNT tiles.
void SoldierFilterTileRoleWidget::SetRoleFilter(bool filterBySubRole1, bool filterBySubRole2)
{
    const bool filters[SUB_ROLE_COUNT] = {filterBySubRole1, filterBySubRole2};
    for (size_t position = 0; position < _filterSubRoles.size(); ++position) {
        _filterSubRoles[position]->SetSelection(filters[position]);
    }
    RefreshRoleStatus();
}

// The role's look is derived from its sub-roles: values 0 and 12 show it as selected, 0 and 0 do
// not. Call it after setting a sub-role directly.
void SoldierFilterTileRoleWidget::RefreshRoleStatus()
{
    const bool anySelected = GetFilterValue(0) != 0 || GetFilterValue(1) != 0;
    _filterRole->SetSelection(anySelected);
}

// Answering 0 for a position without a tile lets callers ask for both sub-roles without knowing
// how many exist.
uint32_t SoldierFilterTileRoleWidget::GetFilterValue(int subRoleNum) const
{
    if (subRoleNum < 0 || static_cast<size_t>(subRoleNum) >= _filterSubRoles.size()) {
        return 0;
    }
    return _filterSubRoles[subRoleNum]->GetFilterValue();
}

// The role tile has already flipped itself, and its new state is copied to the sub-roles. If one
// of two was selected, the role showed as selected, so a tap clears both; the next tap selects
// both.
void SoldierFilterTileRoleWidget::OnRoleClicked(bool isSelected)
{
    for (const Handle<SoldierFilterTileBasicWidget>& subRole : _filterSubRoles) {
        subRole->SetSelection(isSelected);
    }
    onFilterClicked.Execute(isSelected);
}

// The role's look is settled before the signal, whose value is that of the tapped sub-role and may
// differ from the role's: deselecting one of two sends false while the role stays selected.
void SoldierFilterTileRoleWidget::OnSubRoleClicked(bool isSelected)
{
    RefreshRoleStatus();
    onFilterClicked.Execute(isSelected);
}

// Each handle is tested because a child tile may already be gone when its role tile is destroyed.
void SoldierFilterTileRoleWidget::OnDestroy()
{
    if (_filterRole) {
        _filterRole->onFilterClicked.UnbindAll(this);
    }
    for (const Handle<SoldierFilterTileBasicWidget>& subRole : _filterSubRoles) {
        if (subRole) {
            subRole->onFilterClicked.UnbindAll(this);
        }
    }
}

} // namespace Halberd
