#pragma once

#include "base/math/Color.h"
#include "base/signals/Signal.h"
#include "engine/ui/text/TextReadings.h"
#include "game/kit/toolkit/AbstractWidget.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;
class HB_StandardButton;

/// One guild of the guild selection: name, members, power, status, the countdown of a pending application and the
/// join button. Its background follows its look.
class GuildTileWidget final : public AbstractWidget
{
    DECLARE_TYPE(GuildTileWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<GuildTileWidget>& type);

    enum class GuildSearchTileStates
    {
        Open = 0,
        InviteOnly = 1,
        Closed = 2,
        Pending = 3,
    };

    /// The background of one look.
    struct GuildBackgroundContainer
    {
        static void Describe(TypeBuilder<GuildBackgroundContainer>& type);

        std::string backgroundUrl;
        Handle<Image> backgroundTileImage;
        GuildSearchTileStates tileState = GuildSearchTileStates::Open;
    };

    /// What a tile shows. The texts are ready to show.
    struct Content
    {
        std::string guildID;
        std::string guildName;
        std::string guildMembers;
        ReadableText applicationStatusText;
        std::string applicationTimer;
        ReadableText joinButtonText;
        Ref<Sprite> guildIcon;
        Color applicationTimerColor;
        Color statusColor;
        Ref<Sprite> guildRankIcon;
        bool isPending = false;

        /// Takes the guild's id; without one, the join button is locked.
        Delegate<void(const std::string&)> action;
        int power = 0;

        /// Takes the join button, for a floating text.
        Delegate<void(Handle<SceneObject>)> toolTipAction;
        bool displayJoinButton = true;
        GuildSearchTileStates currentState = GuildSearchTileStates::Open;
    };

    void InitTile();
    void SetGuildTile(Content content);
    void OnJoinClicked(int);

    Signal<const std::string&> onTileClicked;
    Signal<const std::string&> onButtonClicked;
    Signal<Handle<SceneObject>> onButtonClickedTooltip;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowBackground(GuildSearchTileStates state);

    Handle<Text> _guildNameText;
    Handle<Text> _guildMembersText;
    Handle<Text> _applicationStatusText;
    Handle<Text> _applicationTimer;
    Handle<Text> _guildPowerValue;
    Handle<Image> _guildPowerBackground;
    Handle<Image> _guildIcon;
    Handle<Image> _guildRankIcon;
    Handle<HB_StandardButton> _joinButton;
    std::vector<GuildBackgroundContainer> _guildBackgroundContainer;

    std::string _guildID;
    Handle<HB_BaseButton> _tileButton;
    Delegate<void(const std::string&)> _action;
    Delegate<void(Handle<SceneObject>)> _tooltipAction;
    Ref<Sprite> _searchTileSprite;
    GuildBackgroundContainer _selectedBackgroundContainer;
};
ENUM_NAMES(GuildTileWidget::GuildSearchTileStates, Open, InviteOnly, Closed, Pending)

/// The guild tiles of the selection. A tile is bound to the handler of its taps when it is made.
class GuildTilePoolWidget final : public TilePoolWidget<GuildTileWidget, Delegate<void(const std::string&)>>
{
    DECLARE_TYPE(GuildTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int index, const Delegate<void(const std::string&)>& onTileClicked) override;

private:
    void OnDestroy() override;
};

} // namespace Halberd
