/*
 * Ranks the soldiers of a battle by one figure per tab and splits them into a player and an enemy
 * table. SetPopupContent stores the recaps and switches to the first tab; the tab widget's signal,
 * bound in Initialize, then leads to SetContent, which sorts and writes the rows. Initialize must
 * therefore come first. The best figure of each side is reset on every tab switch and found again
 * while the rows are written, so the gauges depend on the sorted order.
 */
#include "game/ui/results/recap/BattleRecapPopup.h"

#include "game/data/battle/CharacterRecap.h"
#include "game/data/soldiers/SoldierConfig.h"
#include "game/helpers/battle/TeamHelper.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/kit/toolkit/tabs/TabPanelWidget.h"
#include "game/ui/results/recap/TeamBattleRecapWidget.h"

#include <algorithm>

namespace Halberd {
namespace {

/// What one tab shows of a soldier. -1 hides a column.
struct TabFigures
{
    int kills = 0;
    float value = 0;
    float perSecond = 0;
};

// The value is both the sorting key and the gauge's measure. An unknown tab gives zeros, which
// leaves every gauge empty.
TabFigures FiguresOf(const CharacterRecap& recap, int tab)
{
    switch (tab) {
    case 0:
        return {.kills = recap.kill, .value = recap.damage, .perSecond = recap.damagePerSecond};
    case 1:
        return {.kills = -1, .value = recap.damageTaken, .perSecond = recap.damageTakenPerSecond};
    case 2:
        return {.kills = -1, .value = recap.heal, .perSecond = recap.healPerSecond};
    case 3:
        return {.kills = -1, .value = recap.ccAppliedDuration, .perSecond = -1};
    default:
        return {};
    }
}

// No colour means an unknown tab: SetContent then keeps the previous colour and order. A new tab
// needs a case both here and in FiguresOf.
std::optional<Color> ColorOf(int tab)
{
    switch (tab) {
    case 0:
        return CustomColorHelper::SOLDIER_DAMAGE;
    case 1:
        return CustomColorHelper::SOLDIER_TANKINESS;
    case 2:
        return CustomColorHelper::SOLDIER_SUPPORT;
    case 3:
        return CustomColorHelper::SOLDIER_CC;
    default:
        return std::nullopt;
    }
}

// Any team other than BLUE counts as the enemy.
bool IsEnemy(const CharacterRecap& recap)
{
    return recap.teamName != TeamHelper::BLUE;
}

} // namespace

void BattleRecapPopup::Describe(TypeBuilder<BattleRecapPopup>& type)
{
    type.Field("tabWidget", &Self::_tabWidget).Required();
    type.Field("playerBattleRecapWidget", &Self::_playerBattleRecapWidget).Required();
    type.Field("enemyBattleRecapWidget", &Self::_enemyBattleRecapWidget).Required();
}

void BattleRecapPopup::Initialize()
{
    Super::Initialize();
    _tabWidget->InitTabs();
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        _tabWidget->InitTabButton(tab, {});
    }
    _tabWidget->onTabSwitched.Bind({this, &Self::SetContent});
}

void BattleRecapPopup::SetPopupContent(std::vector<Ref<CharacterRecap>> recaps,
                                       OrderedMap<uint32_t, Ref<Sprite>> soldierIdToSprite)
{
    _playerBattleRecapWidget->Clear();
    _enemyBattleRecapWidget->Clear();
    _characterRecaps = std::move(recaps);
    _soldierIdToSprite = std::move(soldierIdToSprite);
    _isEnemyRecapEmpty =
        std::none_of(_characterRecaps.begin(), _characterRecaps.end(),
                     [](const Ref<CharacterRecap>& recap) { return recap->teamName == TeamHelper::RED; });
    _enemyBattleRecapWidget->Owner().SetActive(!_isEnemyRecapEmpty);
    // Comes last because filling the rows reads the recaps, the sprites and the enemy flag set
    // above.
    _tabWidget->SwitchTab(0);
}

void BattleRecapPopup::SetContent(int battleRecapTabIndex)
{
    _battleRecapTabIndex = battleRecapTabIndex;
    // Figures of different tabs are not comparable: damage left over from one tab would flatten
    // the gauges of the next.
    _playerBestRecapValue = NO_BEST_VALUE;
    _enemyBestRecapValue = NO_BEST_VALUE;
    _playerBattleRecapWidget->Refresh();
    _enemyBattleRecapWidget->Refresh();

    if (const std::optional<Color> color = ColorOf(battleRecapTabIndex)) {
        _currentColor = *color;
        // Descending, and stable so that equal figures keep the order in which the opener listed them.
        std::stable_sort(_characterRecaps.begin(), _characterRecaps.end(),
                         [battleRecapTabIndex](const Ref<CharacterRecap>& x, const Ref<CharacterRecap>& y) {
                             return FiguresOf(*x, battleRecapTabIndex).value > FiguresOf(*y, battleRecapTabIndex).value;
                         });
    }
    // A copy: the rows call out to widgets.
    const std::vector<Ref<CharacterRecap>> recaps = _characterRecaps;
    for (const Ref<CharacterRecap>& recap : recaps) {
        SetContentRow(*recap);
    }
}

// Needs the recap's soldierConfig to be set. A soldier without an entry in the sprite map gets a
// null sprite.
void BattleRecapPopup::SetContentRow(const CharacterRecap& recap)
{
    const TabFigures figures = FiguresOf(recap, _battleRecapTabIndex);
    const float percent = GetGaugePercentage(recap, figures.value);
    const SoldierConfig& soldier = *recap.soldierConfig;
    const Ref<Sprite> sprite = _soldierIdToSprite.GetOr(soldier.id, nullptr);
    if (!IsEnemy(recap)) {
        _playerBattleRecapWidget->SetRow(soldier.FirstName(), soldier.SecondName(), sprite, 0, figures.kills,
                                         figures.value, figures.perSecond, percent, _currentColor, recap.isDead,
                                         recap.isMvp, recap.isGuest);
    } else {
        _enemyBattleRecapWidget->SetRow(soldier.FirstName(), soldier.SecondName(), sprite, 0, figures.kills,
                                        figures.value, figures.perSecond, percent, _currentColor, recap.isDead,
                                        recap.isMvp, false);
        // A recap whose team is neither BLUE nor RED also lands here, though SetPopupContent
        // looked for RED alone, so its row brings the enemy table back.
        _isEnemyRecapEmpty = false;
    }
    _enemyBattleRecapWidget->Owner().SetActive(!_isEnemyRecapEmpty);
}

float BattleRecapPopup::GetGaugePercentage(const CharacterRecap& recap, float value)
{
    float& sideBest = IsEnemy(recap) ? _enemyBestRecapValue : _playerBestRecapValue;
    if (sideBest < 0) {
        // The list is sorted descending, so a side's first row holds its best figure.
        sideBest = value;
    }
    // Both sides share one scale, so their gauges can be compared. If the player's best is 200 and
    // the enemy's 100, the player's row comes first and fills 1, then the enemy's fills 100 / 200
    // = 0.5. As the rows of both sides come in one descending order, the larger best is already
    // known at the first row.
    const float denominator = _isEnemyRecapEmpty ? sideBest : std::max(_playerBestRecapValue, _enemyBestRecapValue);
    // A side whose best is 0 gets empty gauges without dividing, which matters when nobody scored
    // on a tab, such as one without any healing.
    return sideBest > 0 ? value / denominator : 0;
}

} // namespace Halberd
