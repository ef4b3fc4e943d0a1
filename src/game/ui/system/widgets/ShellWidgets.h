#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Component.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/kit/toolkit/pools/TilePoolWidget.h"

namespace Engine {
class Graphic;
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Halberd {

class HB_BaseButton;

/// A tab of the settings screen, which lights its border while its tab shows.
class SettingTileWidget final : public Component
{
    DECLARE_TYPE(SettingTileWidget, Component);

public:
    static void Describe(TypeBuilder<SettingTileWidget>& type);

    void Init(int index);
    void SelectTile();
    void DeselectTile();

    int SettingIndex() const { return _settingIndex; }

    /// With the tile's index.
    Signal<int> onTileClicked;

private:
    void OnClicked(int);
    void SendEvent(const std::string& eventName) const;

    Handle<Image> _background;
    Handle<Graphic> _border;
    int _settingIndex = 0;
    Handle<HB_BaseButton> _tileButton;
};

/// One line of the credits, named after what it shows.
class CreditLineGUIElement final : public Component
{
    DECLARE_TYPE(CreditLineGUIElement, Component);

public:
    static void Describe(TypeBuilder<CreditLineGUIElement>& type);

    void SetValue(const std::string& value, bool toUppercase);

private:
    Handle<Text> _textGUI;
};

/// A value that has changed, with its icon and the change, in a list such as the level-up timeline's caps.
class ValueChangedWidget final : public Component
{
    DECLARE_TYPE(ValueChangedWidget, Component);

public:
    static void Describe(TypeBuilder<ValueChangedWidget>& type);

    void SetIcon(Ref<Sprite> sprite);

    /// Shown in capitals.
    std::string MainText() const;
    void SetMainText(std::string_view text);

    std::string Value() const;
    void SetValue(std::string_view text);
    std::string DeltaValue() const;
    void SetDeltaValue(std::string_view text);

    MotionGroup& GetMotionGroup() const { return *_motionGroup; }

private:
    void OnCreate() override;

    Handle<Image> _icon;
    Handle<Text> _mainText;
    Handle<Text> _value;
    Handle<Text> _deltaValue;
    Handle<MotionGroup> _motionGroup;
};

class CapTilePoolWidget final : public TilePoolWidget<ValueChangedWidget>
{
    DECLARE_TYPE(CapTilePoolWidget, TilePoolWidget);
};

} // namespace Halberd
