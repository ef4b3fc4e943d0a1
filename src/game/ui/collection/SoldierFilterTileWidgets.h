#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Image;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

/// A toggle of the soldier filter for one layer: an alignment, or a sub-role inside a role tile. Its filter value is
/// the layer's id while it is selected and 0 otherwise.
class SoldierFilterTileBasicWidget : public Component
{
    DECLARE_TYPE(SoldierFilterTileBasicWidget, Component);

public:
    static void Describe(TypeBuilder<SoldierFilterTileBasicWidget>& type);

    /// Without an icon the tile keeps the one of its template.
    void Init(uint32_t id, const std::string& name, Ref<Sprite> icon);

    bool IsSelected() const { return _isSelected; }
    uint32_t FilterId() const { return _filterId; }

    /// State and look; raises nothing.
    void SetSelection(bool isSelected);
    /// The look alone.
    void Select(bool isSelected);
    /// Inverts state and look; raises nothing.
    void SwitchSelection() { SetSelection(!_isSelected); }
    uint32_t GetFilterValue() const { return _isSelected ? _filterId : 0; }

    /// After a tap, with the new selection.
    Signal<bool> onFilterClicked;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    Handle<Image> _filterImage;

private:
    void OnTileClicked(int);

    Handle<Text> _filterName;
    Handle<Image> _background;
    Handle<HB_BaseButton> _tileButton;
    Handle<SceneObject> _backgroundSelected;
    Handle<Image> _icon;
    bool _isSelected = false;
    uint32_t _filterId = 0;
};

/// A filter toggle with a picture: a faction, an expertise, a weapon family, or the role part of a role tile.
class SoldierFilterTileWidget final : public SoldierFilterTileBasicWidget
{
    DECLARE_TYPE(SoldierFilterTileWidget, SoldierFilterTileBasicWidget);

public:
    static void Describe(TypeBuilder<SoldierFilterTileWidget>& type);

    /// An empty picture clears the tile's.
    void Init(uint32_t id, const std::string& name, Ref<Sprite> icon);
};

/// One role with its two sub-roles. The role itself never enters a filter: selecting it selects both sub-roles, and it
/// shows as selected while either of them is.
class SoldierFilterTileRoleWidget final : public Component
{
    DECLARE_TYPE(SoldierFilterTileRoleWidget, Component);

public:
    static constexpr int SUB_ROLE_COUNT = 2;

    static void Describe(TypeBuilder<SoldierFilterTileRoleWidget>& type);

    void InitRole(uint32_t idRole, Ref<Sprite> roleIcon, const std::string& roleName);
    bool HasRoomForSubRole() const;
    /// Makes the next sub-role tile, at most twice.
    SoldierFilterTileBasicWidget& InitSubRole(uint32_t idSubRole, const std::string& subRoleName,
                                              Ref<Sprite> subRoleIcon);

    /// Sets both sub-roles and the role; raises nothing.
    void SetRoleFilter(bool filterBySubRole1, bool filterBySubRole2);
    void RefreshRoleStatus();
    /// Of sub-role 0 or 1; 0 for a sub-role that was never made.
    uint32_t GetFilterValue(int subRoleNum) const;

    /// After a tap on the role or a sub-role, with the selection of what was tapped.
    Signal<bool> onFilterClicked;

private:
    void OnDestroy() override;

    void OnRoleClicked(bool isSelected);
    void OnSubRoleClicked(bool isSelected);

    Handle<SoldierFilterTileWidget> _filterRole;
    Ref<Template> _filterSubRoleTemplate;
    std::vector<Handle<SceneObject>> _filterSubRoleParents;
    std::vector<Handle<SoldierFilterTileBasicWidget>> _filterSubRoles;
};

} // namespace Halberd
