/*
 * Draws guild portraits, alone, as selectable tiles or beside a name, and switches the guild war
 * background pictures. A guild's data becomes two sprites in SpritesOf, which the SetGuildPortrait
 * overloads put on the icon and border images. For a grid, GuildPortraitPoolWidget gives a tile
 * its id, callback and sprites; a tap then runs from the button through OnPortraitTileClicked to
 * the tile's signal, which carries the id. Backgrounds work apart from this: each loads its sprite
 * at creation, and ShowMatching decides which are visible.
 */
#include "game/ui/guild/GuildPortraitWidgets.h"

#include "engine/animation/animator/Animator.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"
#include "framework/core/GameParts.h"
#include "framework/extensions/ImageExtensions.h"
#include "game/data/guild/GuildConfig.h"
#include "game/data/guild/GuildModel.h"
#include "game/data/guild/war/GuildPvpSeasonConfig.h"
#include "game/data/guild/war/GuildPvpSeasonInfoConfig.h"
#include "game/data/pvp/PvpRank.h"
#include "game/helpers/paths/AssetBundlesHelper.h"
#include "game/helpers/paths/PathHelper.h"
#include "game/helpers/pvp/PvpHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

void GuildPortraitWidget::Describe(TypeBuilder<GuildPortraitWidget>& type)
{
    type.Field("guildIcon", &Self::_guildIcon).Required();
    type.Field("guildBorder", &Self::_guildBorder).Required().Mark(AutoCleanUpImage());
}

std::pair<Ref<Sprite>, Ref<Sprite>> GuildPortraitWidget::SpritesOf(const GuildConfig& guild, const GuildModel& guilds)
{
    // All three are needed before the rank lookup: trophies come from the guild's season record
    // and are measured against the season's ranks. With an empty rank list, for example, the guild
    // gets the default border even if it has trophies.
    const bool isRanked = guild.season && guilds.seasonInfo && !guilds.seasonInfo->ranks.empty();
    const std::string borderPath = isRanked ? PvpHelper::GetRankBorderPathFromRankingPoints(
                                                  guild.season->trophies, guilds.seasonInfo->ranks, GameMode::GUILD_PVP)
                                            : PathHelper::GUILD_RANK_DEFAULT_PATH;
    IAssets& assets = GameAccessor::Assets();
    // Icon first, border second, the order in which SetGuildPortrait unpacks the pair. The default
    // border serves twice, as the unranked choice and as the fallback for a rank border.
    return {
        assets.Load<Sprite>(PathHelper::GUILD_ICON_PATH + guild.icon, AssetBundlesHelper::DEFAULT_FALLBACK_IMAGE_PATH),
        assets.Load<Sprite>(borderPath, PathHelper::GUILD_RANK_DEFAULT_PATH)};
}

void GuildPortraitWidget::SetGuildPortrait(Ref<Sprite> guildIcon, Ref<Sprite> rankBorder)
{
    _guildIcon->SetSprite(std::move(guildIcon));
    if (!rankBorder) {
        _guildBorder->Owner().SetActive(false);
        return;
    }
    ImageExtensions::SetSprite(_guildBorder.Get(), std::move(rankBorder));
}

void GuildPortraitWidget::SetGuildPortrait(const GuildConfig& guild, const GuildModel& guilds)
{
    auto [icon, border] = SpritesOf(guild, guilds);
    SetGuildPortrait(std::move(icon), std::move(border));
}

void GuildPortraitWidget::SetGuildPortraitButton(uint32_t portraitId)
{
    _portraitId = portraitId;
    _tileButton = &Owner().RequireComponent<HB_BaseButton>();
    _tileButton->onClick.Add({this, &Self::OnPortraitTileClicked});
}

// The button's int is dropped; listeners get the stored portrait id instead.
void GuildPortraitWidget::OnPortraitTileClicked(int)
{
    _onTileClicked.Execute(_portraitId);
}

void GuildPortraitWidget::DisplaySelection(bool selected)
{
    const Color color = selected ? CustomColorHelper::PUR_WHITE : CustomColorHelper::SEMI_TRANSPARENT;
    _guildIcon->SetColor(color);
    _guildBorder->SetColor(color);
}

void GuildPortraitListWidget::Describe(TypeBuilder<GuildPortraitListWidget>& type)
{
    type.Field("button", &Self::_button).Required();
    // Not marked as required, so SetPortraitPosition tests it and does nothing without it.
    type.Field("parentRect", &Self::_parentRect);
}

// Takes taps from the button named in Describe, where the base class looks for one on its own
// object. Both end in OnPortraitTileClicked.
void GuildPortraitListWidget::SetGuildPortraitButton(uint32_t portraitId)
{
    _portraitId = portraitId;
    _button->onClick.Add({this, &Self::OnPortraitTileClicked});
}

void GuildPortraitListWidget::SetPortraitPosition(float x, float y, float z)
{
    if (_parentRect) {
        _parentRect->Owner().transform.SetLocalPosition({x, y, z});
    }
}

void GuildPortraitListWidget::OnDestroy()
{
    Super::OnDestroy();
    if (_button) {
        _button->onClick.RemoveAll(this);
    }
}

void GuildPortraitPoolWidget::AddTile(int index, const GuildPortraitTileArgs& args)
{
    Super::AddTile(index, args);
    // The base call must come first: the tile set up here is the one it has just put at the back
    // of _tiles, whatever the index.
    GuildPortraitListWidget& tile = *_tiles.back();
    tile.SetGuildPortraitButton(args.portraitId);
    tile.onTileClicked().Bind(args.onClicked);
    tile.SetGuildPortrait(args.icon, args.border);
}

// Sets every tile, so the earlier selection is cleared in the same pass. An id that no tile has
// leaves them all semi-transparent.
void GuildPortraitPoolWidget::SelectTile(uint32_t selectedPortraitId)
{
    for (const Handle<GuildPortraitListWidget>& tile : _tiles) {
        tile->DisplaySelection(tile->portraitId() == selectedPortraitId);
    }
}

void GuildPortraitPoolWidget::OnDestroy()
{
    for (const Handle<GuildPortraitListWidget>& tile : _tiles) {
        if (tile) {
            tile->onTileClicked().Dispose();
        }
    }
}

void GuildCartoucheWidget::Describe(TypeBuilder<GuildCartoucheWidget>& type)
{
    type.Field("guildPortrait", &Self::_guildPortrait).Required();
    type.Field("guildname", &Self::_guildname).Required();
}

void GuildCartoucheWidget::SetGuildCartouche(Ref<Sprite> guildIcon, Ref<Sprite> rankBorder,
                                             const std::string& guildName)
{
    _guildPortrait->SetGuildPortrait(std::move(guildIcon), std::move(rankBorder));
    _guildname->SetText(guildName);
}

void GuildBackgroundWidget::Describe(TypeBuilder<GuildBackgroundWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("backgroundImage", &Self::_backgroundImage).Required();
    type.Field("imageUrl", &Self::_imageUrl);
    type.Field("colorOverride", &Self::_colorOverride);
    type.Field("state", &Self::_state);
    type.Field("isForSpectatorMode", &Self::_isForSpectatorMode);
    type.Field("animator", &Self::_animator);
    type.Field("animatorStateName", &Self::_animatorStateName);
}

void GuildBackgroundWidget::ShowMatching(std::span<const Handle<GuildBackgroundWidget>> backgrounds,
                                         GuildPvpState state, bool isSpectator)
{
    for (const Handle<GuildBackgroundWidget>& background : backgrounds) {
        // State and mode must both match: for a participant, the spectator picture of the same
        // state is hidden.
        if (background->GetPVPState() == state && background->GetIsSpectatorMode() == isSpectator) {
            background->DisplaySprite();
        } else {
            background->HideSprite();
        }
    }
}

// Starts hidden, and loads the picture once so that later shows reuse the held sprite.
void GuildBackgroundWidget::OnCreate()
{
    _background->SetActive(false);
    _backgroundSprite = Assets().Load<Sprite>(_imageUrl);
}

void GuildBackgroundWidget::DisplaySprite()
{
    _background->SetActive(true);
    _backgroundImage->SetSprite(_backgroundSprite);
    _backgroundImage->SetColor(_colorOverride);
    if (_animator) {
        // Restarts the animation from its beginning at each show.
        _animator->Play(_animatorStateName, 0, 0.0f);
    }
}

void GuildBackgroundWidget::HideSprite()
{
    _background->SetActive(false);
}

} // namespace Halberd
