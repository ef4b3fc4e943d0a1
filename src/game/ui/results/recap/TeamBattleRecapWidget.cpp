/*
 * Fills one team's column of the battle recap, one row per soldier, from pooled scene objects. The
 * column keeps a cursor, _index: Refresh rewinds it, and each SetRow call takes the row under it,
 * creates that row if the pool is too short, and moves on. Clear only hides rows, so refilling a
 * column needs both Clear and Refresh before the first SetRow. Since a row is reused for different
 * soldiers, its SetContent sets each part again, shown or hidden, and it pools its kill icons in
 * the same way.
 */
#include "game/ui/results/recap/TeamBattleRecapWidget.h"

#include "base/text/Unicode.h"
#include "engine/render/materials/Material.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/localization/TextRecipe.h"
#include "game/helpers/battle/BattleHelper.h"
#include "game/kit/toolkit/text/CustomText.h"

#include <cmath>
#include <fmt/format.h>

namespace Halberd {
namespace {

constexpr char DESATURATE_KEYWORD[] = "DESATURATE";

} // namespace

// TeamBattleRecapRowWidget

void TeamBattleRecapRowWidget::Describe(TypeBuilder<TeamBattleRecapRowWidget>& type)
{
    type.Field("soldierImage", &Self::_soldierImage).Required();
    type.Field("soldierDeadImage", &Self::_soldierDeadImage).Required();
    type.Field("gaugeImage", &Self::_gaugeImage).Required();
    type.Field("backgroundImage", &Self::_backgroundImage).Required();
    type.Field("soldierFirstNameText", &Self::_soldierFirstNameText).Required();
    type.Field("soldierSecondNameText", &Self::_soldierSecondNameText).Required();
    type.Field("valueText", &Self::_valueText).Required();
    type.Field("valuePerSecondText", &Self::_valuePerSecondText).Required();
    type.Field("mvpGO", &Self::_mvpGO).Required();
    type.Field("guestGO", &Self::_guestGO).Required();
    type.Field("killTemplate", &Self::_killTemplate).Required();
    type.Field("killContainer", &Self::_killContainer).Required();
    type.Field("desaturateMaterial", &Self::_desaturateMaterial).Required();
}

void TeamBattleRecapRowWidget::SetContent(const ReadableText& firstName, const ReadableText& secondName,
                                          Ref<Sprite> soldierSprite, int enemyKilled, float value, float valuePerSecond,
                                          float percent, Color color, bool isDead, bool isMVP, bool isGuest)
{
    _soldierFirstNameText->SetText(TextRecipe::InCapitals(firstName, Unicode::ToUpper(firstName.text)));
    _soldierSecondNameText->SetText(TextRecipe::InCapitals(secondName, Unicode::ToUpper(secondName.text)));
    _soldierImage->SetSprite(std::move(soldierSprite));
    SetKills(enemyKilled);

    // Rounds to the nearest whole number, halves away from zero: 1234.5 shows as 1235.
    _valueText->SetText(fmt::format("{}", std::lround(value)));
    // Zero still counts as a figure and shows as "0/s". With a negative one the old text stays in
    // place, but its object is switched off.
    const bool showsPerSecond = valuePerSecond >= 0;
    if (showsPerSecond) {
        _valuePerSecondText->SetText(fmt::format("{}{}", std::lround(valuePerSecond), PER_SECOND));
    }
    _valuePerSecondText->Owner().SetActive(showsPerSecond);

    if (isDead) {
        // The copy is made once per row, at its first dead soldier, and then kept. The keyword is
        // set on the copy alone, so the material that other rows may share is not changed.
        if (!_desaturateMaterialInstance) {
            _desaturateMaterialInstance = _desaturateMaterial->Copy();
            _desaturateMaterialInstance->EnableKeyword(DESATURATE_KEYWORD);
        }
        _soldierImage->SetMaterial(_desaturateMaterialInstance);
    } else {
        // Needed because the row may have shown a dead soldier before, whose grey material would
        // otherwise stay on the portrait.
        _soldierImage->SetMaterial(nullptr);
    }

    _gaugeImage->SetColor(color);
    _gaugeImage->SetFillAmount(percent);

    _backgroundImage->SetColor(isDead ? Color::WHITE : Color::BLACK);
    _backgroundImage->CrossFadeAlpha(isDead ? ALPHA_DEAD_SOLDIER : ALPHA_ALIVE_SOLDIER, 0, FadeClock::REAL_TIME);

    _mvpGO->SetActive(isMVP);
    _guestGO->SetActive(isGuest);
    _soldierDeadImage->SetEnabled(isDead);
}

// Hides all the icons, then shows the first ones again. After a soldier with 3 kills, one with 1
// kill hides three icons and shows the first; the other two wait for reuse. Zero or a negative
// count leaves them all hidden.
void TeamBattleRecapRowWidget::SetKills(int enemyKilled)
{
    for (const Handle<SceneObject>& icon : _killIcons) {
        icon->SetActive(false);
    }
    for (int kill = 0; kill < enemyKilled; ++kill) {
        // The count goes up by one, so the pool is never more than one icon short here.
        if (kill == std::ssize(_killIcons)) {
            _killIcons.push_back(&Instantiate(*_killTemplate, _killContainer.Get()));
        }
        _killIcons[kill]->SetActive(true);
    }
}

// TeamBattleRecapWidget

void TeamBattleRecapWidget::Describe(TypeBuilder<TeamBattleRecapWidget>& type)
{
    type.Field("teamRowRoot", &Self::_teamRowRoot).Required();
    type.Field("teamRowTemplate", &Self::_teamRowTemplate).Required();
}

void TeamBattleRecapWidget::Clear()
{
    for (const Handle<TeamBattleRecapRowWidget>& row : _rows) {
        row->Owner().SetActive(false);
    }
}

void TeamBattleRecapWidget::SetRow(const ReadableText& firstName, const ReadableText& secondName,
                                   Ref<Sprite> soldierSprite, int, int enemyKilled, float value, float valuePerSecond,
                                   float percent, Color color, bool dead, bool isMVP, bool isGuest)
{
    // Checked before anything is created, so the pool never grows past TEAM_SIZE rows.
    if (_index >= BattleHelper::TEAM_SIZE) {
        return;
    }
    // The cursor moves one row at a time and stops at most one past the last row, so a single new
    // row is enough to make the index below valid.
    if (_index == std::ssize(_rows)) {
        SceneObject& rowObject = Instantiate(*_teamRowTemplate, _teamRowRoot.Get());
        _rows.push_back(&rowObject.RequireComponent<TeamBattleRecapRowWidget>());
    }
    TeamBattleRecapRowWidget& row = *_rows[_index];
    ++_index;
    // A reused row may have been hidden by Clear.
    row.Owner().SetActive(true);
    row.SetContent(firstName, secondName, std::move(soldierSprite), enemyKilled, value, valuePerSecond, percent, color,
                   dead, isMVP, isGuest);
}

} // namespace Halberd
