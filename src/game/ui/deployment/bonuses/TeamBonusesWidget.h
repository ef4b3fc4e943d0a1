#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/AbstractWidget.h"

namespace Halberd {

class TeamBonusIconWidget;
struct TeamBonusesData;

/// The bonuses that the picked team earns, faction bonuses in one row of icons and trait bonuses in the other.
class TeamBonusesWidget final : public AbstractWidget
{
    DECLARE_TYPE(TeamBonusesWidget, AbstractWidget);

public:
    static void Describe(TypeBuilder<TeamBonusesWidget>& type);

    /// Bonuses past the icons of their kind are not shown.
    void Refresh(const TeamBonusesData& data);

    /// With the bonus and the tier reached.
    Signal<uint32_t, int> bonusClicked;

private:
    void OnDestroy() override;
    void OnBonusIconClicked(uint32_t bonusId, int activatedIndex);

    std::vector<Handle<TeamBonusIconWidget>> _teamBonusIconsFaction;
    std::vector<Handle<TeamBonusIconWidget>> _teamBonusIconsTrait;
};

} // namespace Halberd
