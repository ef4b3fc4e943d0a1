/*
 * Fills the widgets of the solo arena leaderboard: a place with its points, the player's own place
 * with its buttons, the elite variant of it, a full line and the season's statistics. The first of
 * these writes the place and points for the widgets built on it, which add their own parts around
 * that call. Populating and resetting are counterparts, so a widget can be reused for another
 * entry. Callers supply the portrait's content themselves, as neither step touches it.
 */
#include "game/ui/leaderboards/SoloPvpLeaderboardWidgets.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/ui/ButtonStateEnum.h"
#include "game/helpers/text/StringFormatHelper.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/ui/profile/PlayerPortraitWidget.h"

#include <fmt/format.h>

namespace Halberd {

// A place

void LeaderboardUserInfoWidget::Describe(TypeBuilder<LeaderboardUserInfoWidget>& type)
{
    type.Field("position", &Self::_position).Required();
    type.Field("portrait", &Self::_portrait).Required();
    type.Field("points", &Self::_points).Required();
    type.Field("pointsIcon", &Self::_pointsIcon).Required();
}

std::string LeaderboardUserInfoWidget::FormatPoints(uint32_t points)
{
    return StringFormatHelper::ToThousandSeparatorFormat(points);
}

void LeaderboardUserInfoWidget::Populate(int position, uint32_t points)
{
    Populate(fmt::format(POSITION_TEMPLATE, position), points);
}

void LeaderboardUserInfoWidget::Populate(const std::string& positionText, uint32_t points)
{
    _position->SetText(positionText);
    _points->SetText(FormatPoints(points));
}

void LeaderboardUserInfoWidget::ResetPopulation()
{
    // The empty text selects the string overload, so the position template is not applied and no
    // stray place is shown. The points read as a formatted 0, not as blank.
    Populate("", 0);
}

void LeaderboardUserInfoWidget::TryPopulatePointsIcon(Ref<Sprite> icon)
{
    // The first icon stays: later calls change nothing while the image has a sprite, so this can
    // be called on every refresh.
    if (!_pointsIcon->GetSprite()) {
        _pointsIcon->SetSprite(std::move(icon));
    }
}

PlayerPortraitWidget& LeaderboardUserInfoWidget::Portrait() const
{
    return *_portrait;
}

// The player's place

void LeaderboardPlayersInfoWidget::Describe(TypeBuilder<LeaderboardPlayersInfoWidget>& type)
{
    type.Field("findMeButton", &Self::_findMeButton).Required();
    type.Field("goToTopButton", &Self::_goToTopButton).Required();
    // These two images are optional, which is why ResetPopulation tests them before use.
    type.Field("emptyPlayersInfoOutline", &Self::_emptyPlayersInfoOutline);
    type.Field("emptyPlayersInfoRankIcon", &Self::_emptyPlayersInfoRankIcon);
}

void LeaderboardPlayersInfoWidget::InitializeButtons()
{
    // `std::exchange` returns the old flag and sets it in the same step, so only the first call
    // gets past this line. Both getters come through here, so the buttons are set up whichever is
    // asked for first.
    if (std::exchange(_buttonsInitialized, true)) {
        return;
    }
    for (HB_StandardButton* button : {_findMeButton.Get(), _goToTopButton.Get()}) {
        button->InitButton();
        button->SetState(ButtonStateEnum::NORMAL, {});
        button->SetState(ButtonStateEnum::DISABLED, {});
    }
}

HB_StandardButton& LeaderboardPlayersInfoWidget::findMeButton()
{
    InitializeButtons();
    return *_findMeButton;
}

HB_StandardButton& LeaderboardPlayersInfoWidget::goToTopButton()
{
    InitializeButtons();
    return *_goToTopButton;
}

void LeaderboardPlayersInfoWidget::ResetPopulation()
{
    LeaderboardUserInfoWidget::ResetPopulation();
    // The getters are used instead of the fields, so that the buttons are initialised, with their
    // DISABLED state set, before the state is changed. The find button stays visible but disabled,
    // while the other disappears. Populating writes only texts, so whoever holds the buttons has
    // to bring them back.
    findMeButton().ChangeState(ButtonStateEnum::DISABLED);
    goToTopButton().Owner().SetActive(false);
}

void LeaderboardPlayersInfoWidget::ResetPopulation(Ref<Sprite> outline, Ref<Sprite> rankIcon)
{
    if (_emptyPlayersInfoOutline) {
        _emptyPlayersInfoOutline->SetSprite(std::move(outline));
    }
    if (_emptyPlayersInfoRankIcon) {
        _emptyPlayersInfoRankIcon->SetSprite(std::move(rankIcon));
    }
    ResetPopulation();
}

// The player's place above the elite

void EliteLeaderboardPlayersInfoWidget::Describe(TypeBuilder<EliteLeaderboardPlayersInfoWidget>& type)
{
    type.Field("activeModeObjects", &Self::_activeModeObjects);
    type.Field("emptyModeObjects", &Self::_emptyModeObjects);
}

// Exact opposite of Activate: every object belongs to the filled look or to the empty one, and
// both lists are switched together so that the two looks never overlap. An empty list is simply
// passed over.
void EliteLeaderboardPlayersInfoWidget::Clear()
{
    for (const Handle<SceneObject>& object : _activeModeObjects) {
        object->SetActive(false);
    }
    for (const Handle<SceneObject>& object : _emptyModeObjects) {
        object->SetActive(true);
    }
}

void EliteLeaderboardPlayersInfoWidget::Activate()
{
    for (const Handle<SceneObject>& object : _activeModeObjects) {
        object->SetActive(true);
    }
    for (const Handle<SceneObject>& object : _emptyModeObjects) {
        object->SetActive(false);
    }
}

void EliteLeaderboardPlayersInfoWidget::ResetPopulation()
{
    Clear();
    // The class name is needed here: a plain call would come back to this method and never end.
    LeaderboardPlayersInfoWidget::ResetPopulation();
}

void EliteLeaderboardPlayersInfoWidget::Populate(int position, uint32_t points)
{
    // The filled look is switched on with every numbered place, so a widget that was reset before
    // needs no separate call to leave its empty look.
    Activate();
    LeaderboardPlayersInfoWidget::Populate(position, points);
}

// A line

void SoloPvpLeaderboardLineWidget::Describe(TypeBuilder<SoloPvpLeaderboardLineWidget>& type)
{
    type.Field("background", &Self::_background).Required();
    type.Field("playerName", &Self::_playerName).Required();
    type.Field("guildName", &Self::_guildName).Required();
    type.Field("playerBackgroundSprite", &Self::_playerBackgroundSprite);
    type.Field("opponentBackgroundSprite", &Self::_opponentBackgroundSprite);
}

void SoloPvpLeaderboardLineWidget::Populate(int position, const std::string& playerName, const std::string& guildName,
                                            uint32_t points, bool isMe)
{
    // Two arguments select the overload that writes only the place and the points; the names and
    // background are added below.
    Populate(position, points);
    _playerName->SetText(playerName);
    _guildName->SetText(guildName);
    // A commander of no guild has the name alone, in the middle of the line.
    _guildName->Owner().SetActive(!guildName.empty());
    _background->SetSprite(isMe ? _playerBackgroundSprite : _opponentBackgroundSprite);
}

void SoloPvpLeaderboardLineWidget::ResetPopulation()
{
    // The background and the guild name's visibility are left as they are, since the next Populate
    // sets both again. The overload below is for an empty line that needs a background of its own.
    LeaderboardUserInfoWidget::ResetPopulation();
    _playerName->SetText("");
    _guildName->SetText("");
}

void SoloPvpLeaderboardLineWidget::ResetPopulation(Ref<Sprite> backgroundSprite)
{
    ResetPopulation();
    _background->SetSprite(std::move(backgroundSprite));
}

// The statistics

void LeaderboardStatsWidget::Describe(TypeBuilder<LeaderboardStatsWidget>& type)
{
    type.Field("time", &Self::_time).Required();
    type.Field("rankFractionTitle", &Self::_rankFractionTitle).Required();
    type.Field("rankFractionSize", &Self::_rankFractionSize).Required();
}

void LeaderboardStatsWidget::Populate(const std::string& time, const std::string& fractionTitle, uint32_t fractionSize)
{
    _time->SetText(time);
    _rankFractionTitle->SetText(fractionTitle);
    _rankFractionSize->SetText(fmt::format(FRACTION_VALUE_TEMPLATE, fractionSize));
}

// Changes the time alone, so a running countdown can be updated without having the rank fraction
// at hand.
void LeaderboardStatsWidget::PopulateTimer(const std::string& time)
{
    _time->SetText(time);
}

} // namespace Halberd
