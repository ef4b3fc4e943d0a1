#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/text/TextReadings.h"
#include "framework/popups/BasePopup.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Material;
class Sprite;
class Template;
class Text;
} // namespace Engine

namespace Halberd {

class ConstantsConfigModel;
class GuildModel;
class GuildsConfigModel;
class HB_BaseButton;
class ItemsConfigModel;
class PlayerProgressionModel;
class PlayerSessionModel;
class SoldierProgression;
class SoldierRankWidget;
class SoldiersConfigModel;
class SwitchPanelWidget;

/// One soldier that the player may ask the guild tokens for: names, power, tokens held against the next rank, and
/// how many tokens a request collects. A locked soldier is greyed.
class SoldierRequestTileWidget final : public AbstractWidget
{
    DECLARE_TYPE(SoldierRequestTileWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<SoldierRequestTileWidget>& type);

    /// What a tile shows. The texts are ready to show.
    struct Content
    {
        uint32_t soldierID = 0;
        bool isUnlocked = false;
        ReadableText firstName;
        ReadableText name;
        std::string tokenCount;
        int power = 0;
        int rank = 0;
        float rankCompletion = 0;
        Ref<Sprite> portrait;
        Ref<Sprite> factionIcon;
        Ref<Sprite> tokenIcon;
        std::string tokenNumber;
    };

    void InitTile();
    void SetSoldierTile(const Content& content);
    void RefreshBackgroundColor(Color color);

    Signal<uint32_t> onTileClicked;

private:
    void OnCreate() override;

    Handle<Text> _firstNameText;
    Handle<Text> _nameText;
    Handle<Text> _powerText;
    Handle<Text> _tokenCompletion;
    Handle<Text> _tokenQuantity;
    Handle<Image> _soldierPortrait;
    Handle<Image> _background;
    Handle<Image> _rankGaugeFiller;
    Handle<Image> _factionIcon;
    Handle<Image> _tokenIcon;
    Handle<SceneObject> _rankParent;
    Ref<Template> _rankWidgetTemplate;
    Ref<Material> _portraitMaterial;

    uint32_t _soldierID = 0;
    Handle<SoldierRankWidget> _rankWidget;
    Handle<HB_BaseButton> _tileButton;
};

/// The soldier tiles of the request popup; each tile's tap goes to the handler given with it.
class RequestTilePoolWidget final : public TilePoolWidget<SoldierRequestTileWidget, Delegate<void(uint32_t)>>
{
    DECLARE_TYPE(RequestTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const Delegate<void(uint32_t)>& onTileClicked) override;

private:
    void OnDestroy() override;
};

/// Chooses the soldier whose tokens the player asks the guild for: every soldier below the highest rank whose tier
/// lets a request collect tokens at its rank, sorted by power or by name.
class GuildRequestPopup final : public BasePopup<GuildRequestPopup>
{
    DECLARE_TYPE(GuildRequestPopup, BasePopup);

public:
    static void Describe(TypeBuilder<GuildRequestPopup>& type);

private:
    void Initialize() override;
    void OnDestroy() override;

    void OnSoldierTileClicked(uint32_t soldierId);
    void OnSortByPowerButtonClick(int);
    void OnSortByNameButtonClick(int);
    void RefreshAll();
    void RefreshTiles();
    void RefreshSoldierTile(uint32_t soldierId, SoldierRequestTileWidget& tile);
    void RequestGuildModel(uint32_t soldierId);
    /// The tokens a request for that soldier collects at its rank; 0 when it can't be asked for.
    int RequestLimit(uint32_t soldierId) const;

    Handle<SwitchPanelWidget> _sortingSwitchWidget;
    Handle<RequestTilePoolWidget> _tilePool;

    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ConstantsConfigModel> _constantsConfigModel;
    Handle<ItemsConfigModel> _itemsConfigModel;
    Handle<GuildModel> _guildModel;
    Handle<GuildsConfigModel> _guildsConfigModel;
    Handle<SoldiersConfigModel> _soldiersConfigModel;
};

} // namespace Halberd
