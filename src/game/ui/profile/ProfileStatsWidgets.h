#pragma once

#include "game/kit/toolkit/pools/TilePoolWidget.h"

#include <optional>

namespace Engine {
class Image;
class Sprite;
class Template;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class CustomText;

/// A game mode's line of the profile: its rank icon, the best place on its leaderboard, the matches and the wins.
class PlayerProfileGameModeStatsWithRatingWidget : public Component
{
    DECLARE_TYPE(PlayerProfileGameModeStatsWithRatingWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerProfileGameModeStatsWithRatingWidget>& type);

    /// A place of 0 is no place at all.
    virtual void Populate(Ref<Sprite> icon, uint32_t bestPosition, uint32_t totalMatches, uint32_t totalWins);

protected:
    Handle<Image> _icon;
    Handle<CustomText> _bestPosition;
    Handle<CustomText> _totalMatches;
    Handle<CustomText> _totalWins;
};

/// The guild's line: as a game mode's, with the guild's name, its border and the player's rank in it. It is loading,
/// empty or filled.
class PlayerProfileGuildModeStatsWidget final : public PlayerProfileGameModeStatsWithRatingWidget
{
    DECLARE_TYPE(PlayerProfileGuildModeStatsWidget, PlayerProfileGameModeStatsWithRatingWidget);

public:
    static void Describe(TypeBuilder<PlayerProfileGuildModeStatsWidget>& type);

    void Populate(Ref<Sprite> icon, Ref<Sprite> border, std::string_view guildName, std::string_view seniorityName,
                  uint32_t bestPosition, uint32_t totalMatches, uint32_t totalWins);
    void Populate(Ref<Sprite> icon, uint32_t bestPosition, uint32_t totalMatches, uint32_t totalWins) override;

    /// Leaves the loading wheel as it is.
    void PopulateWithNoGuild(std::string_view noGuildText);
    void SetLoadingGuild();

private:
    void SetStatsShown(bool isShown);
    /// The name stands beside the guild's emblem, or at the start of the section where no guild has one.
    void SetNameBesideEmblem(bool isBeside);

    Handle<Image> _iconBorder;
    Handle<BasicHeaderWidget> _guildName;
    Handle<BasicHeaderWidget> _seniorityLabel;
    Handle<SceneObject> _loadingWheel;
    std::vector<Handle<SceneObject>> _invisibleIfNoGuild;
    /// Where the scene sets the name's start beside the emblem, kept as the name leaves it.
    std::optional<float> _nameStartBesideEmblem;
};

/// One campaign's row: its name, how many of its missions are done, and whether it is locked or complete.
class PlayerProfileCampaignProgressionItemWidget final : public Component
{
    DECLARE_TYPE(PlayerProfileCampaignProgressionItemWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerProfileCampaignProgressionItemWidget>& type);

    /// A campaign without missions is complete.
    void Populate(std::string_view name, int missionsCount, int completedMissionsCount, bool locked,
                  Ref<Sprite> campaignIcon);
    CustomText& TitleText() const;

private:
    Handle<CustomText> titleLabel;
    Handle<CustomText> progressionLabel;
    Handle<Image> progressionSlider;
    Handle<Image> campaignIcon;
    Handle<SceneObject> progressionParent;
    Handle<SceneObject> lockParent;
    Handle<SceneObject> completedParent;
    Handle<SceneObject> completedCheckMark;
};

/// The campaigns' block: the share of all their missions that are done, over a row for each. Rows are made as they
/// are needed and kept.
class PlayerProfileCampaignModeStatsWidget final : public Component
{
    DECLARE_TYPE(PlayerProfileCampaignModeStatsWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerProfileCampaignModeStatsWidget>& type);

    void SetTotalProgressPercents(int percents);
    bool IsProgressionItemAvailable(int index) const;
    void AddProgressionItem();
    PlayerProfileCampaignProgressionItemWidget& Item(int index) const;

private:
    Handle<CustomText> _totalProgressText;
    Handle<SceneObject> _progressionItemsParent;
    Ref<Template> _progressionItemTemplate;
    std::vector<Handle<PlayerProfileCampaignProgressionItemWidget>> _progressionItems;
};

/// A faction's tile of the soldier collection: how many of its soldiers the player has, of how many.
class PlayerProfileSoildersCollectionItemTileWidget final : public Component
{
    DECLARE_TYPE(PlayerProfileSoildersCollectionItemTileWidget, Component);

public:
    static void Describe(TypeBuilder<PlayerProfileSoildersCollectionItemTileWidget>& type);

    void Populate(Ref<Sprite> icon, int count, int capacity);

private:
    Handle<Image> _icon;
    Handle<BasicHeaderWidget> _counter;
    Handle<SceneObject> _compleIndicator;
    Handle<SceneObject> _background;
};

class PlayerProfileSoildersCollectionTilePoolWidget final
    : public TilePoolWidget<PlayerProfileSoildersCollectionItemTileWidget>
{
    DECLARE_TYPE(PlayerProfileSoildersCollectionTilePoolWidget, TilePoolWidget);
};

} // namespace Halberd
