#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "engine/ui/text/TextReadings.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

#include <string>

namespace Engine {
class Image;
class Material;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;
class HB_BaseButton;
class SoldierRankWidget;

/// A soldier of the guild's war company: its guild rank, the tokens that the guild has collected toward the next one,
/// and the player's own rank beside it, or a lock when the player does not have the soldier.
class GuildEnlistmentCollectionTileWidget final : public Component
{
    DECLARE_TYPE(GuildEnlistmentCollectionTileWidget, Component);

public:
    static void Describe(TypeBuilder<GuildEnlistmentCollectionTileWidget>& type);

    /// Once, when the pool makes the tile.
    void InitTile();
    void SetSoldierTile(uint32_t soldierID, bool isGuildUnlocked, bool isPlayerUnlocked, const ReadableText& firstName,
                        const ReadableText& name, const std::string& tokenCount, int guildRank, int playerRank,
                        float rankCompletion, Ref<Sprite> portrait, Ref<Sprite> factionIcon);

    uint32_t SoldierId() const { return _soldierID; }
    Signal<uint32_t> onTileClicked;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnTileButtonClicked(int);

    Handle<CustomText> firstNameText;
    Handle<CustomText> nameText;
    Handle<CustomText> _tokenCompletion;
    Handle<CustomText> _lockedLabel;
    Handle<Image> _soldierPortrait;
    Handle<Image> _background;
    Handle<Image> _playerPanelBackground;
    Handle<Image> _rankGaugeFiller;
    Handle<Image> _factionIcon;
    Ref<Template> _rankTemplate;
    Handle<SceneObject> _guildRankParent;
    Handle<SceneObject> _playerRankParent;
    Ref<Material> _desaturateMaterial;

    uint32_t _soldierID = 0;
    Handle<SoldierRankWidget> _guildRankWidget;
    Handle<SoldierRankWidget> _playerRankWidget;
    Handle<HB_BaseButton> _tileButton;
};

class GuildEnlistmentCollectionTilePoolWidget final : public TilePoolWidget<GuildEnlistmentCollectionTileWidget>
{
    DECLARE_TYPE(GuildEnlistmentCollectionTilePoolWidget, TilePoolWidget<GuildEnlistmentCollectionTileWidget>);

public:
    static void Describe(TypeBuilder<GuildEnlistmentCollectionTilePoolWidget>&) {}
};

} // namespace Halberd
