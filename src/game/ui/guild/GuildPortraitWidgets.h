#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "game/data/guild/war/GuildPvpState.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"
#include "game/kit/toolkit/widgets/BaseAutoCleanUpWidget.h"

namespace Engine {
class Animator;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class GuildConfig;
class GuildModel;
class HB_BaseButton;

/// A guild's icon inside the border of its season rank. As a tile it can be tapped and shown selected.
class GuildPortraitWidget : public BaseAutoCleanUpWidget
{
    DECLARE_TYPE(GuildPortraitWidget, BaseAutoCleanUpWidget);

public:
    static void Describe(TypeBuilder<GuildPortraitWidget>& type);

    /// The icon and border of a guild from its own data: the border of the rank that its season trophies reach, or
    /// the unranked one without a season record or season ranks.
    static std::pair<Ref<Sprite>, Ref<Sprite>> SpritesOf(const GuildConfig& guild, const GuildModel& guilds);

    /// A missing border hides the border's object.
    void SetGuildPortrait(Ref<Sprite> guildIcon, Ref<Sprite> rankBorder);
    void SetGuildPortrait(const GuildConfig& guild, const GuildModel& guilds);
    virtual void SetGuildPortraitButton(uint32_t portraitId);
    void DisplaySelection(bool selected);

    uint32_t portraitId() const { return _portraitId; }
    Signal<uint32_t>& onTileClicked() { return _onTileClicked; }

protected:
    void OnPortraitTileClicked(int);

    Handle<Image> _guildIcon;
    Handle<Image> _guildBorder;
    Handle<HB_BaseButton> _tileButton;
    uint32_t _portraitId = 0;
    Signal<uint32_t> _onTileClicked;
};

/// A portrait tile of a grid, which its pool places.
class GuildPortraitListWidget final : public GuildPortraitWidget
{
    DECLARE_TYPE(GuildPortraitListWidget, GuildPortraitWidget);

public:
    static void Describe(TypeBuilder<GuildPortraitListWidget>& type);

    void SetGuildPortraitButton(uint32_t portraitId) override;
    void SetPortraitPosition(float x, float y, float z);

private:
    void OnDestroy() override;

    Handle<HB_BaseButton> _button;
    Handle<RectTransform> _parentRect;
};

/// What a portrait tile is made with: its portrait's id, the callback of its taps, its icon and its border.
struct GuildPortraitTileArgs
{
    uint32_t portraitId = 0;
    Delegate<void(uint32_t)> onClicked;
    Ref<Sprite> icon;
    Ref<Sprite> border;
};

/// The portrait tiles of a grid. A tile is configured once, when it is made; afterwards only its selection changes.
class GuildPortraitPoolWidget final : public TilePoolWidget<GuildPortraitListWidget, GuildPortraitTileArgs>
{
    DECLARE_TYPE(GuildPortraitPoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const GuildPortraitTileArgs& args) override;
    void SelectTile(uint32_t selectedPortraitId);

private:
    void OnDestroy() override;
};

/// A guild's portrait with its name beside it.
class GuildCartoucheWidget final : public Component
{
    DECLARE_TYPE(GuildCartoucheWidget, Component);

public:
    static void Describe(TypeBuilder<GuildCartoucheWidget>& type);

    void SetGuildCartouche(Ref<Sprite> guildIcon, Ref<Sprite> rankBorder, const std::string& guildName);

private:
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<Text> _guildname;
};

/// A picture of one guild war state, for spectators or for participants, which its screen shows or hides whole.
class GuildBackgroundWidget final : public AbstractWidget
{
    DECLARE_TYPE(GuildBackgroundWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GuildBackgroundWidget>& type);

    /// Shows every background of the state and mode, and hides the others.
    static void ShowMatching(std::span<const Handle<GuildBackgroundWidget>> backgrounds, GuildPvpState state,
                             bool isSpectator);

    void DisplaySprite();
    void HideSprite();
    GuildPvpState GetPVPState() const { return _state; }
    bool GetIsSpectatorMode() const { return _isForSpectatorMode; }

private:
    void OnCreate() override;

    Handle<SceneObject> _background;
    Handle<Image> _backgroundImage;
    std::string _imageUrl;
    Color _colorOverride = Color::WHITE;
    GuildPvpState _state = GuildPvpState::NONE;
    bool _isForSpectatorMode = false;
    Handle<Animator> _animator;
    std::string _animatorStateName;
    Ref<Sprite> _backgroundSprite;
};

} // namespace Halberd
