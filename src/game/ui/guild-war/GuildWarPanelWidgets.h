#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <string>

namespace Engine {
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Halberd {

class CustomText;
class GuildPortraitWidget;
class HB_BaseButton;

/// The own guild's standing in the running war, on the guild hub: its place with its ordinal, score and lives.
class AssaultProgressionOverviewWidget final : public Component
{
    DECLARE_TYPE(AssaultProgressionOverviewWidget, Component);

public:
    static void Describe(TypeBuilder<AssaultProgressionOverviewWidget>& type);

    void Init(const std::string& noRankKeyword);
    /// A position of 0 shows the no-rank keyword.
    void SetGuildPanel(const std::string& name, Ref<Sprite> guildIcon, Ref<Sprite> guildRank, int position, int score,
                       int remainingLives);

private:
    Handle<Image> _background;
    Handle<Image> _guildIconHalo;
    Handle<Image> _pointsIcon;
    Handle<Image> _livesIcon;
    Handle<Image> _guildPointsIcon;
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<CustomText> _position;
    Handle<CustomText> _positionComplement;
    Handle<CustomText> _guildName;
    Handle<CustomText> _guildScore;
    Handle<CustomText> _remainingLives;
    std::string _noRankKeyword;
};

/// One guild of the war group on the war choice screen: place, name, score and lives. The own guild's panel can be
/// tapped, and carries an info button.
class WarChoiceGuildPanelWidget final : public Component
{
    DECLARE_TYPE(WarChoiceGuildPanelWidget, Component);

public:
    static void Describe(TypeBuilder<WarChoiceGuildPanelWidget>& type);

    /// Once. Only the own guild's panel takes the tap.
    void Init(bool isPlayerGuild, const std::string& noRankKeyword, Ref<Sprite> lifeIcon, Action tileClickedAction);
    void SetGuildPanel(const std::string& name, Ref<Sprite> guildIcon, Ref<Sprite> rankIcon, int position, int score,
                       int remainingLives);

private:
    void OnDestroy() override;
    void OnInteractiveAreaClicked(int);

    Handle<Image> _background;
    Handle<GuildPortraitWidget> _guildPortrait;
    Handle<Image> _guildIconHalo;
    Handle<Image> _pointsIcon;
    Handle<Image> _livesIcon;
    Handle<CustomText> _position;
    Handle<CustomText> _guildName;
    Handle<CustomText> _guildScore;
    Handle<CustomText> _remainingLives;
    Handle<HorizontalLayoutGroup> _layout;
    Handle<RectTransform> _infoButtonParent;
    Ref<Template> _infoButtonTemplate;
    Handle<HB_BaseButton> _interactiveArea;
    bool _isOurGuild = false;
    std::string _noRankKeyword;
    Action _tileClickedAction;
};

} // namespace Halberd
