#pragma once

#include "base/containers/OrderedMap.h"
#include "base/math/Color.h"
#include "framework/popups/BasePopup.h"

#include <limits>
#include <vector>

namespace Engine {
class Sprite;
} // namespace Engine

namespace Halberd {

class CharacterRecap;
class TabPanelWidget;
class TeamBattleRecapWidget;

/// Compares what both teams did in the battle just finished, soldier by soldier, in four tabs: damage dealt, damage
/// taken, healing and crowd control. Each gauge is relative to the best figure of the battle.
class BattleRecapPopup final : public Vantor::BasePopup<BattleRecapPopup>
{
    DECLARE_TYPE(BattleRecapPopup, BasePopup);

public:
    static void Describe(TypeBuilder<BattleRecapPopup>& type);

    static constexpr int TAB_COUNT = 4;

    /// The opener calls it right after opening. The map has a sprite for every soldier of the list.
    void SetPopupContent(std::vector<Ref<CharacterRecap>> recaps, OrderedMap<uint32_t, Ref<Sprite>> soldierIdToSprite);

    /// Shows one tab; the tab widget calls it on every switch.
    void SetContent(int battleRecapTabIndex);

    float GetGaugePercentage(const CharacterRecap& recap, float value);

private:
    /// Below every figure, so that a side's first row always becomes its best.
    static constexpr float NO_BEST_VALUE = std::numeric_limits<float>::lowest();

    void Initialize() override;
    void SetContentRow(const CharacterRecap& recap);

    Handle<TabPanelWidget> _tabWidget;
    Handle<TeamBattleRecapWidget> _playerBattleRecapWidget;
    Handle<TeamBattleRecapWidget> _enemyBattleRecapWidget;

    Color _currentColor = Color::BLACK;
    std::vector<Ref<CharacterRecap>> _characterRecaps;
    OrderedMap<uint32_t, Ref<Sprite>> _soldierIdToSprite;
    int _battleRecapTabIndex = 0;
    bool _isEnemyRecapEmpty = true;
    float _playerBestRecapValue = NO_BEST_VALUE;
    float _enemyBestRecapValue = NO_BEST_VALUE;
};

} // namespace Halberd
