/*
 * Declares the panel that a profile screen fills from outside. Setters take finished values such
 * as sprites and text, while four accessors hand out the arena, guild, campaign and collection
 * parts for the caller to fill itself. The panel holds no model, so whoever owns the data must
 * push a value again when it changes. PlayerProfileView calls Show() at the end of its full
 * refresh, once the values are in.
 */
#pragma once

#include "engine/scene/Component.h"
#include "game/kit/toolkit/buttons/ButtonStateContext.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class CustomText;
class HB_StandardButton;
class PlayerProfileCampaignModeStatsWidget;
class PlayerProfileGameModeStatsWithRatingWidget;
class PlayerProfileGuildModeStatsWidget;
class PlayerProfileSoildersCollectionTilePoolWidget;

/// The whole of a profile, the player's own or another's: who they are, their level, their favourite soldier, their
/// campaigns, arena and guild, their soldier collection and what they unlock next. It only shows what it is given.
class PlayerProfileOverviewWidget final : public Component
{
    DECLARE_TYPE(PlayerProfileOverviewWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerProfileOverviewWidget>& type);

    void Show();
    void Hide();

    void SetAvatar(Ref<Sprite> avatar);
    void SetHexaOutline(Ref<Sprite> outline);
    void SetPlayerName(std::string_view name, std::string_view hashtag);
    void SetLevel(int level);
    // The own profile passes playerXp and the LevelUpThreshold() of the current level, both taken
    // in the same refresh.
    void SetExperienceProgress(int current, int target);
    void SetFavoriteSoldier(int power, Ref<Sprite> image, std::string_view name);
    void SetSoldiersCollectionProgress(int count, int capacity);
    void SetTimeline(ButtonCallback callback);
    // `image` can be null: the own profile passes none for a TIER_1 unlock.
    void SetUpcomingContent(std::string_view name, std::string_view level, Ref<Sprite> image);
    // For a player with nothing left to unlock. The own profile gives just the LEVEL_MAX_REACHED
    // text, as there is no level or picture to go with it.
    void SetUpcomingContent(std::string_view name);

    // A reference to the live part, like the three below, so a caller can drive it directly, as
    // PlayerProfileView does with Guild().SetLoadingGuild().
    PlayerProfileGameModeStatsWithRatingWidget& Arena() const;
    PlayerProfileGuildModeStatsWidget& Guild() const;
    PlayerProfileCampaignModeStatsWidget& Campaign() const;
    PlayerProfileSoildersCollectionTilePoolWidget& SoldiersCollectionPool() const;

private:
    Handle<SceneObject> _root;
    Handle<Image> _avatar;
    Handle<Image> _rankOutline;
    Handle<CustomText> _playerName;
    Handle<CustomText> _playerHashtag;
    Handle<CustomText> _playerLevel;
    Handle<CustomText> _playerNextLevelExpGoal;
    Handle<CustomText> _playerNextLevelCurrentExp;
    Handle<Slider> _playerLevelCompletionSlider;
    Handle<BasicHeaderWidget> _upcomingContentLevel;
    Handle<BasicHeaderWidget> _upcomingContentName;
    Handle<Image> _upcomingContentImage;
    Handle<HB_StandardButton> _levelUpTimelineButton;
    Handle<CustomText> _favoriteSoldierSkillRatingAmount;
    Handle<Image> _favoriteSoldierImage;
    Handle<CustomText> _favoriteSoldierName;
    Handle<PlayerProfileGameModeStatsWithRatingWidget> _arenaStats;
    Handle<PlayerProfileGuildModeStatsWidget> _guildStats;
    Handle<PlayerProfileCampaignModeStatsWidget> _campaignStats;
    Handle<CustomText> _soldiersCollectionCompletion;
    Handle<PlayerProfileSoildersCollectionTilePoolWidget> _soldiersCollectionPool;
};

} // namespace Halberd
