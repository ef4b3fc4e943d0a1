#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/lists/InfiniteScrollBehaviour.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Halberd {

class HB_BaseButton;
class SoldierPortraitWidget;
class SoldierProgression;
struct CouldFit;
struct PortraitData;

/// A soldier portrait that can be tapped and held, in a recycling list or a pool.
class ClickablePortraitWidget final : public InfiniteScrollItem
{
    DECLARE_TYPE(ClickablePortraitWidget, InfiniteScrollItem);

public:
    static void Describe(TypeBuilder<ClickablePortraitWidget>& type);

    using ClickHandler = Signal<uint32_t>::Listener;
    using PressHandler = Signal<bool, uint32_t, ClickablePortraitWidget&>::Listener;

    /// Replaces every handler of both signals with these.
    void Init(const ClickHandler& onClicked, const PressHandler& onPressed);

    void SetPickSoldierTile(const PortraitData& data, Color buffColor);
    void SetCouldFit(const CouldFit& couldFit);
    void SetEmpty();

    uint32_t SoldierId() const { return _soldierID; }
    Handle<SceneObject> HoldFeedbackAnchor() const { return _holdFeedbackAnchorTransform; }

    Signal<uint32_t> onTileClicked;
    Signal<bool, uint32_t, ClickablePortraitWidget&> onTilePressed;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnButtonClicked(int);
    void OnButtonPressed(bool pressed);

    Handle<SoldierPortraitWidget> _portrait;
    Handle<SceneObject> _holdFeedbackAnchorTransform;
    Handle<HB_BaseButton> _baseButton;
    uint32_t _soldierID = 0;
};

struct ClickablePortraitHandlers
{
    ClickablePortraitWidget::ClickHandler onClicked;
    /// None leaves the press handlers as they are.
    std::optional<ClickablePortraitWidget::PressHandler> onPressed;
};

/// A pool of portraits whose tiles get their handlers as they are taken.
class ClickablePortraitPoolWidget final : public TilePoolWidget<ClickablePortraitWidget, ClickablePortraitHandlers>
{
    DECLARE_TYPE(ClickablePortraitPoolWidget, TilePoolWidget);

public:
    ClickablePortraitWidget& GetTile(int index, const ClickablePortraitHandlers& handlers = {}) override;
    void AddTile(int index, const ClickablePortraitHandlers& handlers) override;

private:
    void OnDestroy() override;

    static void Bind(ClickablePortraitWidget& tile, const ClickablePortraitHandlers& handlers);
};

} // namespace Halberd
