/*
 * Shows a tooltip once an element has been held long enough, and hides it again on request or when
 * the game changes state. A request prepares the viewer of its kind, makes it the current one and
 * restarts a single shared timer; when that timer stops, the current viewer is shown and listeners
 * are told. Start creates the timer and OnCustomTesselReady the viewers, so both must have run
 * before a request.
 */
#include "game/ui/info-tooltips/InfoToolTipService.h"

#include "framework/states/StateMachine.h"
#include "framework/tessel/Timer.h"

namespace Halberd {

void InfoToolTipService::Start()
{
    VantorComplientService::Start();
    updateMode = Tessel::ServiceUpdateMode::MONITORING;
    _timer = New<Tessel::Timer>(HOLD_DURATION, false);
    _timer->stopped.Bind({this, &Self::TimerStoppedHandler});
    // Nothing shows until a request restarts it.
    _timer->Start();
    _timer->Pause();
}

void InfoToolTipService::OnCustomTesselReady()
{
    // Each viewer is made only if it is absent, so one that already exists keeps its panel.
    if (!_itemToolTipViewer) {
        _itemToolTipViewer = New<ItemToolTip>();
    }
    if (!_portraitToolTip) {
        _portraitToolTip = New<PortraitToolTip>();
    }
    if (!_oddsCategoryViewer) {
        _oddsCategoryViewer = New<OddsCategoryToolTip>();
    }
    if (!_teamBonusViewer) {
        _teamBonusViewer = New<TeamBonusTooltip>();
    }
    if (!abilitiesToolTip) {
        abilitiesToolTip = New<AbilitiesToolTip>();
    }
    // Hiding walks this list, so a new kind of tooltip has to be added here too, or it would stay
    // on screen.
    _abstractToolTipViewers = {_itemToolTipViewer, _portraitToolTip, _oddsCategoryViewer, _teamBonusViewer,
                               abilitiesToolTip};
    StateMachine().onStateChanged.Add({this, &Self::OnStateChanged});
}

void InfoToolTipService::Destroy()
{
    VantorComplientService::Destroy();
    StateMachine().onStateChanged.RemoveAll(this);
    // The timer exists only once Start has run.
    if (_timer) {
        _timer->Dispose();
    }
}

void InfoToolTipService::RequestDisplayItemToolTip(RectTransform& rectTransform, uint32_t id,
                                                   CanvasRenderMode renderMode)
{
    // An id of 0 means there is nothing to show. The request is dropped before it touches the
    // timer, so a hold already running for another element goes on.
    if (id == 0) {
        return;
    }
    _itemToolTipViewer->PrepareToShow(rectTransform, id, renderMode);
    Prepared(*_itemToolTipViewer);
}

void InfoToolTipService::RequestDisplayPortraitToolTip(RectTransform& rectTransform, const ItemConfig* itemConfig,
                                                       bool unlocked, CanvasRenderMode renderMode)
{
    // A missing config is treated like an id of 0 in the other requests; past this point it is
    // passed by reference and must exist.
    if (!itemConfig) {
        return;
    }
    _portraitToolTip->PrepareToShow(rectTransform, *itemConfig, unlocked, renderMode);
    Prepared(*_portraitToolTip);
}

void InfoToolTipService::RequestDisplayOddsCategoryToolTip(RectTransform& rectTransform, uint32_t id,
                                                           CanvasRenderMode renderMode)
{
    if (id == 0) {
        return;
    }
    _oddsCategoryViewer->PrepareToShow(rectTransform, id, renderMode);
    Prepared(*_oddsCategoryViewer);
}

void InfoToolTipService::RequestDisplayTeamBonusToolTip(RectTransform& rectTransform, uint32_t id,
                                                        CanvasRenderMode renderMode)
{
    if (id == 0) {
        return;
    }
    _teamBonusViewer->PrepareToShow(rectTransform, id, renderMode);
    Prepared(*_teamBonusViewer);
}

void InfoToolTipService::RequestDisplayAbilitiesToolTip(RectTransform& rectTransform, uint32_t soldierId,
                                                        CanvasRenderMode renderMode)
{
    if (soldierId == 0) {
        return;
    }
    abilitiesToolTip->PrepareToShow(rectTransform, soldierId, renderMode);
    Prepared(*abilitiesToolTip);
}

/// The hold starts again from nothing with each request.
void InfoToolTipService::Prepared(AbstractToolTip& tooltip)
{
    // One timer and one current viewer serve every kind, so the last request wins: an item request
    // followed by a portrait request before the hold ends shows only the portrait.
    _currentToolTipViewer = &tooltip;
    _timer->Reset(true);
}

void InfoToolTipService::HideInfoToolTip()
{
    // Listeners are called on every hide, even if no tooltip was visible, so they must cope with a
    // hide that had no display before it.
    OnTooltipHide.Execute();
    // Pausing ends a hold still in progress, so letting go early shows nothing.
    _timer->Pause();
    for (const Ref<AbstractToolTip>& tooltip : _abstractToolTipViewers) {
        tooltip->Hide();
    }
}

void InfoToolTipService::DisplayInfoToolTip()
{
    // Nothing is current before the first request. Hiding does not clear the viewer, so a direct
    // call after a hide would show the last one again.
    if (_currentToolTipViewer) {
        _currentToolTipViewer->Show();
    }
}

void InfoToolTipService::TimerStoppedHandler(Tessel::Timer&)
{
    // Show only starts a routine. For a target on a camera canvas, the panel appears a frame
    // later, so listeners can be told before it is visible.
    DisplayInfoToolTip();
    OnTooltipDisplay.Execute();
}

void InfoToolTipService::OnStateChanged(Vantor::StateController*, Vantor::StateController&)
{
    // The element under the tooltip may belong to the state being left, so any pending hold and
    // any open panel end with it.
    HideInfoToolTip();
}

} // namespace Halberd
