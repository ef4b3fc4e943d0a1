#pragma once

#include "engine/ui/canvas/Canvas.h"
#include "game/net/bridge/VantorComplientService.h"
#include "game/ui/info-tooltips/ToolTipKinds.h"

namespace Tessel {
class Timer;
}

namespace Vantor {
class StateController;
}

namespace Halberd {

/// Shows the tooltip of an element that the player keeps pressed, once the press has lasted a moment. At most one
/// tooltip is shown; a release, another press or a change of state hides it.
class InfoToolTipService final : public VantorComplientService
{
    DECLARE_TYPE(InfoToolTipService, VantorComplientService);

public:
    static constexpr float HOLD_DURATION = 0.2f;

    void RequestDisplayItemToolTip(RectTransform& rectTransform, uint32_t id, CanvasRenderMode renderMode);
    void RequestDisplayPortraitToolTip(RectTransform& rectTransform, const ItemConfig* itemConfig, bool unlocked,
                                       CanvasRenderMode renderMode);
    void RequestDisplayOddsCategoryToolTip(RectTransform& rectTransform, uint32_t id, CanvasRenderMode renderMode);
    void RequestDisplayTeamBonusToolTip(RectTransform& rectTransform, uint32_t id, CanvasRenderMode renderMode);
    void RequestDisplayAbilitiesToolTip(RectTransform& rectTransform, uint32_t soldierId, CanvasRenderMode renderMode);

    /// A pending tooltip never shows.
    void HideInfoToolTip();

    /// Shows the prepared tooltip, placed again at its element.
    void DisplayInfoToolTip();

    Signal<> OnTooltipDisplay;
    Signal<> OnTooltipHide;

private:
    void Start() override;
    void OnCustomTesselReady() override;
    void Update() override {}
    void Destroy() override;

    void Prepared(AbstractToolTip& tooltip);
    void OnStateChanged(Vantor::StateController* from, Vantor::StateController& to);
    void TimerStoppedHandler(Tessel::Timer& timer);

    Ref<Tessel::Timer> _timer;
    Ref<ItemToolTip> _itemToolTipViewer;
    Ref<PortraitToolTip> _portraitToolTip;
    Ref<OddsCategoryToolTip> _oddsCategoryViewer;
    Ref<TeamBonusTooltip> _teamBonusViewer;
    Ref<AbilitiesToolTip> abilitiesToolTip;
    std::vector<Ref<AbstractToolTip>> _abstractToolTipViewers;
    Handle<AbstractToolTip> _currentToolTipViewer;
};

} // namespace Halberd
