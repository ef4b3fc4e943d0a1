#pragma once

#include "base/signals/Signal.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

/// What a list tile shows. Each kind of content sets itself up once, when its tile is made.
class VerticalScrollTileContentWidget : public Component
{
    DECLARE_TYPE(VerticalScrollTileContentWidget, Component);

public:
    virtual void InitVerticalScrollTileContent() {}
};

/// One entry of a vertical list: a background, a content and a tap area that reports the tile's index.
class VerticalScrollTileWidget final : public Component
{
    DECLARE_TYPE(VerticalScrollTileWidget, Component);

public:
    static void Describe(TypeBuilder<VerticalScrollTileWidget>& type);

    void SetMissionTile(int tileIndex, uint32_t tileIdentifier, bool unlocked, bool isSelected);
    void SetBackgroundcolor(Color colour);
    void InitVerticalScrollTile() {}

    VerticalScrollTileContentWidget& content() const { return *_content; }

    /// With the tile's index.
    Signal<int> onTileClicked;

    int index = 0;
    uint32_t identifier = 0;
    bool isUnlocked = false;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnClicked(int);

    Handle<Image> _background;
    Handle<VerticalScrollTileContentWidget> _content;
    Handle<HB_BaseButton> tileButton;
};

/// The four events by which a list tile tells the scene how it stands.
std::string_view TileStateEventSuffix(bool isUnlocked, bool isSelected);

/// The list of a mission choice screen: its tiles set their content up once, when they are made.
class VerticalScrollTilePoolWidget final : public TilePoolWidget<VerticalScrollTileWidget>
{
    DECLARE_TYPE(VerticalScrollTilePoolWidget, TilePoolWidget);

public:
    void AddTile(int tileIndex, const std::monostate& args) override;
};

} // namespace Halberd
