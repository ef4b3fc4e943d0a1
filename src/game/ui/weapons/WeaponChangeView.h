/*
 * Declares a view driven by events: a change of application state, weapon or soldier, and clicks
 * on tiles or buttons, come in through the handlers. The refresh methods are split by part of the
 * screen and none takes a weapon as argument, so what they show has to come from the view's own
 * fields and the models it holds.
 */
#pragma once

#include "base/tasks/Task.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/net/bridge/VantorComplientView.h"

#include <array>
#include <vector>

namespace Engine {
// Named here without their headers, which is enough while they appear below only inside Handle or
// Ref; an inline body that used their members would need the full types.
class Image;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class CraftItemTileWidget;
class HB_StandardButton;
class InventoryService;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierConfig;
class SoldierSheetHeaderWidget;
class SoldiersConfigModel;
class UILineRenderer;
class WeaponConfig;
class WeaponItemConfig;
class WeaponStatLineWidget;
class WeaponTilePoolWidget;
class WeaponsConfigModel;

/// The 2D half of the weapon change screen: the soldier's weapons as tiles, the selected one's name, family, tier and
/// fire type, eight statistics against the equipped weapon, and either what the weapon takes to craft or whether it is
/// owned. One button equips it, crafts it, or says why it is locked.
class WeaponChangeView final : public VantorComplientView
{
    DECLARE_TYPE(WeaponChangeView, VantorComplientView);

public:
    static constexpr int STAT_LINE_COUNT = 8;

    static void Describe(TypeBuilder<WeaponChangeView>& type);

    // Reads LOCKED until a state has been stored, since that is the field's initial value.
    CraftableItemStateEnum CurrentWeaponState() const { return _currentWeaponState; }

    void OnWeaponTileClicked(int index);
    void OnMaterialTileClicked(int index);

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;

    // Drops the state being left and passes on the one entered, so the pointer that
    // CheckViewActivate gets from here is never null.
    void ApplicationStateChangedHandler(StateController*, StateController& to) { CheckViewActivate(&to); }
    void CheckViewActivate(StateController* state);
    // Receives no weapon id, so the selection has to be read from shared state, as WeaponPresenter
    // reads currentWeaponId from the session.
    void WeaponSelectedHandler();
    void WeaponEquipedHandler(uint32_t soldierId);
    void OnSoldierChangedHandler(uint32_t soldierId);
    Task<> SelectWeapon(uint32_t weaponId);

    void RefreshAll();
    void RefreshSoldierHeader();
    void RefreshWeaponTiles();
    void RefreshWeaponData();
    void RefreshButton();
    void RefreshMaterials();
    // Both arguments are copies, so they stay valid if the task goes on after its caller has
    // returned.
    Task<> RefreshMaterialLink(Color linkColor, int numberOfMaterials);
    void RefreshWeaponState();
    void RefreshWeaponStats();

    void OnCTAButtonClicked(int);
    void OnLockButtonClicked(int);

    // Returns a reference, not a Handle, so a caller has no empty result to test for.
    CraftItemTileWidget& GetMaterialTile(int index);
    UILineRenderer& GetLink(int index);
    void DestroyMaterials();
    const std::vector<uint32_t>& OrderedWeapons() const;
    bool IsSoldierUnlocked() const;
    float SoldierDamage() const;

    // The layout.
    Handle<SceneObject> _root;
    Handle<SoldierSheetHeaderWidget> _headerWidget;
    Handle<Text> _weaponName;
    Handle<Text> _weaponFamily;
    Handle<Text> _weaponTierName;
    Handle<Text> _warningMessage;
    Handle<Text> _weaponStateFeedback;
    Handle<Text> _fireTypeName;
    Handle<Image> _fireTypeIcon;
    Handle<HB_StandardButton> _equipButton;
    Handle<WeaponTilePoolWidget> _weaponTilePool;
    Handle<SceneObject> _materialsPanel;
    Handle<SceneObject> _materialsParent;
    Ref<Template> _materialTemplate;
    Handle<SceneObject> _linksParent;
    Ref<Template> _linkTemplate;
    // The vector's type does not hold it to STAT_LINE_COUNT entries.
    std::vector<Handle<WeaponStatLineWidget>> _weaponStas;

    // Tiles, ids and links sit in separate vectors, and nothing in their types keeps the lengths
    // equal.
    std::vector<Handle<CraftItemTileWidget>> _materials;
    std::vector<uint32_t> _materialsIdList;
    std::vector<Handle<UILineRenderer>> _links;
    Ref<SoldierConfig> _currentSoldierConfig;
    Ref<WeaponItemConfig> _currentWeaponItemConfig;
    CraftableItemStateEnum _currentWeaponState = CraftableItemStateEnum::LOCKED;
    bool _isWeaponChangeBound = false;

    Handle<InventoryService> _inventoryService;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
    Handle<WeaponsConfigModel> _weaponsConfigModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
};

} // namespace Halberd
