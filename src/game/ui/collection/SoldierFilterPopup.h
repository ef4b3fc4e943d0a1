#pragma once

#include "framework/popups/BasePopup.h"

#include <vector>

namespace Engine {
class RectTransform;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class CheckBoxWidget;
class HB_StandardButton;
class ItemsConfigModel;
class PlayerSessionModel;
class SoldierFilterTileBasicWidget;
class SoldierFilterTileRoleWidget;
class SoldierFilterTileWidget;
class SoldiersConfigModel;

/// Chooses which soldiers a soldier list shows, by alignment, sub-role, faction, expertise and weapon family, and in
/// the collection also by whether the player owns them. It counts the soldiers that pass while the player chooses, and
/// only its confirm button hands the choice on, as a filter event. The collection states edit the collection's filter;
/// every other state edits the pick-team filter, whose lock follows the mission's hard rules instead of the check box.
class SoldierFilterPopup final : public BasePopup<SoldierFilterPopup>
{
    DECLARE_TYPE(SoldierFilterPopup, BasePopup);

public:
    static void Describe(TypeBuilder<SoldierFilterPopup>& type);

    /// The layer ids of the current choice, in the tiles' order.
    const std::vector<uint32_t>& ResultList() const { return _resultList; }

private:
    void Initialize() override;
    void OnDestroy() override;

    void InitTiles();
    template <class W>
    W& CreateTile(const Ref<Template>& tileTemplate, SceneObject& parent, uint32_t id, const std::string& nameKey,
                  const std::string& iconPath);

    void RefreshAll();
    void InitActualFilterSet();
    void SelectRegistered(const std::vector<uint32_t>& layerIds);
    void DeselectAll();
    void ComputeFilter();
    void FilterChangedHandler(bool);
    void RefreshCount(int count);

    bool IsCollectionMode() const;
    bool HasHardGatingOnLayer() const;
    bool IsAnyFilterSelected() const;
    bool IsSameFilterAsRegistered() const;

    void OnValidButtonClicked(int);
    void OnDeselectAllButtonClicked(int);

    Handle<Text> _resultCount;
    Handle<CheckBoxWidget> _unlockedOnlyCheckboxWidget;
    Handle<HB_StandardButton> _validButton;
    Handle<HB_StandardButton> _deselectAllButton;
    Ref<Template> _filterTileTemplate;
    Ref<Template> _filterWeaponTileTemplate;
    Ref<Template> _filterTileBasicTemplate;
    Handle<RectTransform> _filterContent;
    Handle<SceneObject> _alignmentTilesParent;
    Handle<SceneObject> _factionTilesParent;
    Handle<SceneObject> _expertiseTilesParent;
    Handle<SceneObject> _weaponTypesTilesParent;
    std::vector<Handle<SoldierFilterTileRoleWidget>> _filterRoles;

    std::vector<Handle<SoldierFilterTileBasicWidget>> _filterAlignment;
    std::vector<Handle<SoldierFilterTileWidget>> _filterFactions;
    std::vector<Handle<SoldierFilterTileWidget>> _filterExpertises;
    std::vector<Handle<SoldierFilterTileWidget>> _filterWeaponTypes;
    /// Every tile but the roles' own, by its layer or family id.
    OrderedMap<uint32_t, Handle<SoldierFilterTileBasicWidget>> _layerIdsToFilterWidget;
    std::vector<uint32_t> _resultList;

    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
};

} // namespace Halberd
