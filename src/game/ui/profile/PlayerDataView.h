/*
 * Declares the hub view that shows the player's data and animates experience gains. Its state
 * falls into three groups: scene parts registered in Describe, the portrait with its facade, and
 * the models and services found in OnCustomTesselReady. The refresh methods read the models and
 * write to the scene parts, so they need both to be in place.
 */
#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Image;
class Template;
} // namespace Engine

namespace Halberd {

class ApplicationStateProxyService;
class ConstantsConfigModel;
class CustomText;
class FillAmountMotionTween;
class GuildModel;
class HB_BaseButton;
class MotionGroup;
class MotionSequence;
class NumberCounterMotionTween;
class PlayerModel;
class PlayerPortraitFacade;
class PlayerPortraitWidget;
class PlayerProgressionModel;
class PlayerSessionModel;
class PvpModel;

/// The player's block of the hub: the portrait, level, name and guild over the experience gauge, which moves as an
/// experience reward comes in. A tap opens the player's own profile.
class PlayerDataView final : public VantorComplientView
{
    DECLARE_TYPE(PlayerDataView, VantorComplientView);

public:
    static void Describe(TypeBuilder<PlayerDataView>& type);

    /// When the configuration does not give it.
    static constexpr int DEFAULT_MAX_LEVEL = 60;

    void RefreshAll();
    void RefreshPortrait();
    void RefreshPlayerXP();
    // Needs the session's old level and old amount, and its lastXpIconDisplayed set; without the
    // latter it logs an error and plays nothing.
    void PlayerXpGainedHandler();

private:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

    void RefrehPlayerName();
    void RefreshPlayerGuildName();
    void PlayXPLeftAnimation();
    void ShowNeeded(int level);
    int MaxLevel() const;
    void OnClickPlayerPortrait(int state);
    void OnUserNameChanged(bool success);
    void OnPortraitChanged(bool success);
    void OnGuildSelectedUpdated();

    Handle<Image> _gaugeProgression;
    Handle<CustomText> _playerName;
    Handle<CustomText> _playerHashtag;
    Handle<CustomText> _guildName;
    Handle<CustomText> _currentXpAmount;
    Handle<CustomText> _currentXpNeeded;
    Handle<SceneObject> _levelMaxReached;
    Handle<SceneObject> _playerPortraitParent;
    Ref<Template> _playerPortraitTemplate;
    Handle<HB_BaseButton> _playerDataButton;
    Handle<MotionSequence> _xpGainedMotion;
    Handle<MotionGroup> _xpGaugeGroup;
    Handle<FillAmountMotionTween> _xpGaugeTween;
    Handle<NumberCounterMotionTween> _xpCounterTween;
    // Created from the template under _playerPortraitParent; the facade works on this same widget.
    Handle<PlayerPortraitWidget> _playerPortrait;
    Ref<PlayerPortraitFacade> _portraitFacade;

    // Empty until OnCustomTesselReady has run, which OnCustomDestroy allows for.
    Handle<PlayerProgressionModel> _playerProgressionModel;
    Handle<PlayerModel> playerModel;
    Handle<GuildModel> _guildModel;
    Handle<PvpModel> _pvpModel;
    // Also written by this view, which clears recievedXpRecently once the reward has been drawn or
    // its motion started.
    Handle<PlayerSessionModel> _playerSessionModel;
    Handle<ApplicationStateProxyService> _stateProxyService;
    Handle<ConstantsConfigModel> _constantModel;
};

} // namespace Halberd
