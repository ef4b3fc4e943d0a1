#pragma once

#include "base/signals/Signal.h"
#include "engine/ui/events/UIEvent.h"
#include "game/kit/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class SimpleBorder;

/// One message of the message-of-the-day popup, with an icon, a title and a subtitle.
class MOTDSelectButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(MOTDSelectButton, HB_AbstractIndexedButton);

public:
    static constexpr float BORDER_NORMAL_SIZE = 1.0f;
    static constexpr float BORDER_SELECTED_SIZE = 2.0f;
    static constexpr int NORMAL_STATE = 0;
    static constexpr int SELECTED_STATE = 4;

    static void Describe(TypeBuilder<MOTDSelectButton>& type);

    void SetBorderToSelected();
    void SetBoderToNormal();
    void Populate(Ref<Sprite> icon, std::string_view title, std::string_view subtitle);

    UIEvent<int> onSelect;

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;
    bool OnCustomClick() override;

    Handle<SimpleBorder> _border;
    Handle<Image> _icon;
    Handle<BasicHeaderWidget> _title;
    Handle<BasicHeaderWidget> _subtitle;
};

/// Keeps one of the message-of-the-day buttons selected.
class MOTDSelector final : public Component
{
    DECLARE_TYPE(MOTDSelector, Component);

public:
    static void Describe(TypeBuilder<MOTDSelector>& type);

    /// Takes every active button of the loaded scenes, from the highest to the lowest.
    void Reset();
    /// `isDefault` is false for a player's click.
    void Select(int index, bool isDefault);
    void SelectDefault() { Select(0, true); }
    MOTDSelectButton& Item(int index) const;
    /// None until it has started.
    int ButtonCount() const { return static_cast<int>(_buttons.size()); }

    Signal<int, bool> onSelected;

private:
    void OnStart() override;

    std::vector<Handle<MOTDSelectButton>> _buttons;
    Handle<MOTDSelectButton> _selected;
};

} // namespace Halberd
