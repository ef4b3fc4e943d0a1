#pragma once

#include "game/net/bridge/VantorComplientView.h"

namespace Engine {
class Canvas;
}

namespace Halberd {

class AbstractButton;
class IItemId;
class InfoToolTipService;

/// Shows the tooltip of the item of its icon while the icon is held down, and keeps it placed while the icon is still.
class InfoToolTipView final : public VantorComplientView
{
    DECLARE_TYPE(InfoToolTipView, VantorComplientView);

protected:
    void OnCustomTesselReady() override;
    void OnCustomDestroy() override;
    void OnUpdate() override;

private:
    void FindCanvas();
    void OnPress(bool pressed);
    void ToolTipDisplayed() { isToolTipDisplayed = true; }
    void ToolTipHidden() { isToolTipDisplayed = false; }

    Handle<InfoToolTipService> _infoToolTipService;
    Handle<AbstractButton> _button;
    IItemId* _widget = nullptr;
    bool _renderModeInitialized = false;
    Handle<Canvas> _canvas;
    bool isToolTipDisplayed = false;
    Vector3 currentPosition;
    Vector3 previousPosition;
};

} // namespace Halberd
