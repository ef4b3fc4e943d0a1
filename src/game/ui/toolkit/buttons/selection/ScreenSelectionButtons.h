#pragma once

#include "base/math/Vector.h"
#include "base/signals/Signal.h"
#include "engine/ui/events/UIEvent.h"
#include "game/ui/toolkit/buttons/HB_BaseButton.h"
#include "game/ui/toolkit/buttons/standard/HB_AbstractIndexedButton.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Halberd {

class BasicHeaderWidget;
class CustomText;
class ScaleMotionTween;
class SimpleBorder;
class SizeDeltaMotionTween;
enum class CraftableItemStateEnum;

/// One entry of the guild information popup. Only its border tells selected from normal, and it widens when selected.
class GuildInfoPopupSelectButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(GuildInfoPopupSelectButton, HB_AbstractIndexedButton);

public:
    static constexpr float BorderNormalSize = 1.0f;
    static constexpr float BorderSelectedSize = 2.0f;
    static constexpr int NormalStateInt = 0;
    static constexpr int SelectedStateInt = 4;
    /// How much wider a selected entry is.
    static constexpr float SceneobjectWidthDelta = 15.0f;

    static void Describe(TypeBuilder<GuildInfoPopupSelectButton>& type);

    void SetBorderAndObjectToNormal();
    void SetBorderAndObjectToSelected();
    void Populate(std::string_view title, std::string_view subtitle);

    UIEvent<int> OnSelect;

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;
    bool OnCustomClick() override;

    Handle<RectTransform> _root;
    Handle<SimpleBorder> _border;
    Handle<BasicHeaderWidget> _title;
    Handle<BasicHeaderWidget> _subtitle;
    Vector2 _originalSize;
};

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

/// A button of the hub's world, which a drag of the view must not click.
class HUBEntityButton final : public HB_BaseButton
{
    DECLARE_TYPE(HUBEntityButton, HB_BaseButton);

public:
    /// On a device, the share of the screen that a finger may move between press and click.
    static constexpr float THRESHOLD = 0.01f;

private:
    void OnCustomPress(HB_ButtonState& state, bool isPressed) override;
    bool OnCustomClick() override;

    Vector2 _oldPos;
    Vector2 _dir;
};

/// A chapter of the campaign's header. Selected, it grows and lights up.
class ChapterButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(ChapterButton, HB_AbstractIndexedButton);

public:
    enum class ChapterButtonStateEnum
    {
        NORMAL,
        SELECTED,
        LOCK,
        LOCK_SELECTED
    };

    static void Describe(TypeBuilder<ChapterButton>& type);

    void RefreshTextColor(bool isChapterComplete);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    Handle<CustomText> _chapterNumber;
    Handle<Image> _lockIcon;
    Ref<Sprite> _selectedBackground;
    Handle<SizeDeltaMotionTween> _tweenSize;
    Handle<ScaleMotionTween> _lightSelectMotionTween;
    Vector2 _originalSize;
};
ENUM_NAMES(ChapterButton::ChapterButtonStateEnum, NORMAL, SELECTED, LOCK, LOCK_SELECTED)

/// A gear piece of the soldier sheet: its state and icon follow the piece's crafting state.
class GearButton final : public HB_AbstractIndexedButton
{
    DECLARE_TYPE(GearButton, HB_AbstractIndexedButton);

public:
    static void Describe(TypeBuilder<GearButton>& type);

    std::uint32_t ItemId() const { return _itemId; }
    void SetItemId(std::uint32_t itemId) { _itemId = itemId; }

    void RefreshAvailableAction(CraftableItemStateEnum craftingState);
    /// No sprite hides the icon.
    void RefreshIcon(Ref<Sprite> icon, Color color);
    /// The piece that the slot takes, drawn faintly under the state's icon so that an empty or locked slot still
    /// says what goes in it; an equipped slot's icon is the piece itself, so it hides there.
    void RefreshPiece(Ref<Sprite> piece);
    /// Null outside the image list.
    Image* GetIcon(int index);

private:
    void InitStates() override;
    void OnCustomStateChanged(HB_ButtonState& state) override;

    int _smallHeight = 52;
    int _bigHeight = 52;
    Ref<Sprite> _addIcon;
    Ref<Sprite> _findIcon;
    Ref<Sprite> _lockIcon;
    Ref<Sprite> _findBackground;
    Handle<Image> _piece;
    Vector2 _newSize{1, 1};
    std::uint32_t _itemId = 0;
};

} // namespace Halberd
