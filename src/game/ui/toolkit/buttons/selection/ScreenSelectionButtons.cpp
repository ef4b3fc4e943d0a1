/*
 * Gives several selection buttons their looks and their reactions to state changes and clicks.
 * Each InitStates registers looks under state numbers, and OnCustomStateChanged then adjusts what
 * a look does not cover, such as borders, sizes, lights or a faint piece image. The guild and MOTD
 * buttons raise their index on a click and leave the change of state to whoever listens; for MOTD
 * buttons that is MOTDSelector, which holds the single current selection. Sizes are measured in
 * InitStates, so it must run before a state change resizes anything.
 */
#include "game/ui/toolkit/buttons/selection/ScreenSelectionButtons.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "engine/input/Input.h"
#include "engine/logging/SharedSymbols.h"
#include "engine/render/Screen.h"
#include "engine/render/textures/Sprite.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "game/data/items/CraftableItemStateEnum.h"
#include "game/helpers/ui/CustomColorHelper.h"
#include "game/ui/decoration/graphics/SimpleImage.h"
#include "game/ui/motion/tweens/ShapeTweens.h"
#include "game/ui/toolkit/buttons/ButtonStates.h"
#include "game/ui/toolkit/sections/HeaderWidgets.h"
#include "game/ui/toolkit/text/CustomText.h"

#include <algorithm>

namespace Halberd {
namespace {

using namespace CustomColorHelper;

/// Normal and selected selection buttons share their fill; the border tells them apart.
constexpr Color BUTTON_NORMAL_COLOR = PUR_WHITE.WithAlpha(0.5f);
constexpr Color BUTTON_SELECTED_COLOR = PUR_WHITE.WithAlpha(0.5f);
constexpr Color BORDER_NORMAL_COLOR = ACTIVE_BLUE.WithAlpha(0.1f);
constexpr Color BORDER_SELECTED_COLOR = ACTIVE_BLUE;

/// A gear slot's state in which its icon is the equipped piece.
constexpr int EQUIPPED_STATE = 4;
/// The faint piece under a gear slot's icon, on the dark and on the bright backgrounds.
constexpr Color PIECE_ON_DARK_COLOR = LOCKED_BLUE_01.WithAlpha(0.4f);
constexpr Color PIECE_ON_BRIGHT_COLOR = PUR_BLACK.WithAlpha(0.18f);

/// What a chapter button grows by when selected.
constexpr Vector2 CHAPTER_SELECTED_SIZE{1.25f, 1.2963f};

void SetBorder(SimpleBorder& border, float size, Color color)
{
    border.SetBorderSize(size);
    border.SetColor(color);
}

} // namespace

void GuildInfoPopupSelectButton::Describe(TypeBuilder<GuildInfoPopupSelectButton>& type)
{
    type.Field("root", &Self::_root).Required();
    type.Field("border", &Self::_border).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    UIEvent<int>::DescribeAs(type, "OnSelect", &Self::OnSelect);
}

void GuildInfoPopupSelectButton::InitStates()
{
    // Measured while the root still has its own width, since both border methods work from this
    // value.
    _originalSize = _root->SizeDelta();
    AddLook<HB_ColoredIconButtonState>(NormalStateInt, {_background, BUTTON_NORMAL_COLOR});
    AddLook<HB_ColoredIconButtonState>(SelectedStateInt, {_background, BUTTON_SELECTED_COLOR});
}

void GuildInfoPopupSelectButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // A state of another type has no fill colour to paint, so border and size stay as they are.
    if (!Cast<HB_ColoredIconButtonState>(&state)) {
        return;
    }
    // Also before InitButton has finished, when the base does not paint yet. A button without an image list paints
    // its own image, which the list is filled from.
    UpdateStateComponents(state);
    if (state.stateId == SelectedStateInt) {
        SetBorderAndObjectToSelected();
    } else if (state.stateId == NormalStateInt) {
        SetBorderAndObjectToNormal();
    }
}

void GuildInfoPopupSelectButton::SetBorderAndObjectToNormal()
{
    SetBorder(*_border, BorderNormalSize, BORDER_NORMAL_COLOR);
    _root->SetSizeDelta(_originalSize);
}

void GuildInfoPopupSelectButton::SetBorderAndObjectToSelected()
{
    SetBorder(*_border, BorderSelectedSize, BORDER_SELECTED_COLOR);
    // The width is worked out from the original and not from the current size, so selecting twice
    // does not widen the button twice.
    _root->SetSizeDelta({_originalSize.x + SceneobjectWidthDelta, _originalSize.y});
}

bool GuildInfoPopupSelectButton::OnCustomClick()
{
    // Raises the index without changing state, so the button looks unselected until a listener
    // selects it.
    OnSelect.Raise(CurrentIndex());
    return true;
}

void GuildInfoPopupSelectButton::Populate(std::string_view title, std::string_view subtitle)
{
    _title->SetHeader(title);
    _subtitle->SetHeader(subtitle);
}

void MOTDSelectButton::Describe(TypeBuilder<MOTDSelectButton>& type)
{
    type.Field("border", &Self::_border).Required();
    type.Field("icon", &Self::_icon).Required();
    type.Field("title", &Self::_title).Required();
    type.Field("subtitle", &Self::_subtitle).Required();
    UIEvent<int>::DescribeAs(type, "onSelect", &Self::onSelect);
}

void MOTDSelectButton::InitStates()
{
    AddLook<HB_ColoredIconButtonState>(NORMAL_STATE, {_background, BUTTON_NORMAL_COLOR});
    AddLook<HB_ColoredIconButtonState>(SELECTED_STATE, {_background, BUTTON_SELECTED_COLOR});
}

void MOTDSelectButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // States of another type leave both the fill and the border untouched.
    if (!Cast<HB_ColoredIconButtonState>(&state)) {
        return;
    }
    // Also before InitButton has finished, when the base does not paint yet. A button without an image list paints
    // its own image, which the list is filled from.
    UpdateStateComponents(state);
    if (state.stateId == SELECTED_STATE) {
        SetBorderToSelected();
    } else if (state.stateId == NORMAL_STATE) {
        SetBoderToNormal();
    }
}

void MOTDSelectButton::SetBorderToSelected()
{
    SetBorder(*_border, BORDER_SELECTED_SIZE, BORDER_SELECTED_COLOR);
}

void MOTDSelectButton::SetBoderToNormal()
{
    SetBorder(*_border, BORDER_NORMAL_SIZE, BORDER_NORMAL_COLOR);
}

bool MOTDSelectButton::OnCustomClick()
{
    // In a MOTDSelector this leads to Select with isDefault false, which is how listeners tell a
    // touch from a default choice.
    onSelect.Raise(CurrentIndex());
    return true;
}

void MOTDSelectButton::Populate(Ref<Sprite> icon, std::string_view title, std::string_view subtitle)
{
    _icon->SetSprite(std::move(icon));
    _title->SetHeader(title);
    _subtitle->SetHeader(subtitle);
}

void MOTDSelector::Describe(TypeBuilder<MOTDSelector>& type)
{
    type.Field("buttons", &Self::_buttons);
    type.Method("Reset", &Self::Reset);
    type.Method("SelectDefault", &Self::SelectDefault);
}

// Fills the list from the loaded scenes and not just from this object's children. The buttons are
// ordered from top to bottom, so one at y 200 comes before one at y 50, and those at equal height
// keep the order in which they were found. Heights are local, so they compare properly for buttons
// under the same parent.
void MOTDSelector::Reset()
{
    std::vector<MOTDSelectButton*> found = Global<Scenes>().FindComponents<MOTDSelectButton>();
    std::ranges::stable_sort(found, [](const MOTDSelectButton* left, const MOTDSelectButton* right) {
        return left->GetTransform().LocalPosition().y > right->GetTransform().LocalPosition().y;
    });
    _buttons.assign(found.begin(), found.end());
}

void MOTDSelector::OnStart()
{
    // Its popup shows it only once its buttons are in place.
    if (_buttons.empty()) {
        // A list that is already filled keeps its own order; the search runs for an empty one.
        Reset();
    }
    for (int index = 0; index < Count(_buttons); ++index) {
        MOTDSelectButton& button = *_buttons[index];
        button.InitButton();
        // The index is the button's place in the list, so the number it raises on a click can go
        // straight to Select.
        button.SetIndex(index);
        button.onSelect.Add({this, [this](int selected) { Select(selected, false); }});
    }
}

// The old button returns to normal before the new one is selected. With that order, choosing the
// same index again still ends in the selected state; the reverse order would leave it normal.
// Listeners are told even when the index has not changed.
void MOTDSelector::Select(int index, bool isDefault)
{
    if (_selected) {
        _selected->ChangeState(MOTDSelectButton::NORMAL_STATE);
    }
    _selected = At(_buttons, index);
    _selected->ChangeState(MOTDSelectButton::SELECTED_STATE);
    onSelected.Execute(index, isDefault);
}

MOTDSelectButton& MOTDSelector::Item(int index) const
{
    return *At(_buttons, index);
}

// Remembers where the press began, for OnCustomClick to measure against. On a device this happens
// with exactly one finger down; otherwise the earlier position stays.
void HUBEntityButton::OnCustomPress(HB_ButtonState& state, bool isPressed)
{
    if (!isPressed) {
        return;
    }
    const Input& input = Global<Input>();
    if (!Global<SharedSymbols>().IS_ON_DEVICE) {
        _oldPos = input.MousePosition();
    } else if (input.TouchCount() == 1) {
        _oldPos = input.FirstTouch()->position;
    }
}

// Accepts a click if the pointer has hardly moved since the press, so that dragging does not count
// as one. The mouse must have moved less than 1 in total. A finger is judged on each axis against
// a share of the screen: if THRESHOLD were 0.02, a screen of 1000 by 2000 would allow less than 20
// across and less than 40 up or down.
bool HUBEntityButton::OnCustomClick()
{
    const Input& input = Global<Input>();
    if (!Global<SharedSymbols>().IS_ON_DEVICE) {
        _dir = input.MousePosition() - _oldPos;
        return Math::Length(_dir) < 1;
    }
    // Turns away gestures with several fingers, and also the case of no touch at all, in which
    // there would be no first touch to read below.
    if (input.TouchCount() != 1) {
        return false;
    }
    _dir = input.FirstTouch()->position - _oldPos;
    const Vector2 screen(Global<Screen>().Size());
    return std::abs(_dir.x) < THRESHOLD * screen.x && std::abs(_dir.y) < THRESHOLD * screen.y;
}

void ChapterButton::Describe(TypeBuilder<ChapterButton>& type)
{
    type.Field("chapterNumber", &Self::_chapterNumber).Required();
    type.Field("lockIcon", &Self::_lockIcon).Required();
    type.Field("selectedBackground", &Self::_selectedBackground);
    type.Field("tweenSize", &Self::_tweenSize).Required();
    type.Field("lightSelectMotionTween", &Self::_lightSelectMotionTween).Required();
}

void ChapterButton::InitStates()
{
    using enum ChapterButtonStateEnum;
    // The sizes given to the states below are factors of this size, not sizes in themselves.
    _originalSize = GetRectTransform().SizeDelta();
    const Vector2 normalSize{1, 1};
    AddState(
        New<HB_ChapterButtonState>(NORMAL, false, normalSize, ButtonStateLook{_background, PUR_WHITE, ACTIVE_BLUE}));
    AddState(New<HB_ChapterButtonState>(SELECTED, false, CHAPTER_SELECTED_SIZE,
                                        ButtonStateLook{_selectedBackground, PUR_WHITE, PUR_WHITE}));
    AddState(New<HB_ChapterButtonState>(LOCK, false, normalSize,
                                        ButtonStateLook{_lockBackground, PUR_BLACK_ALPHA, LOCKED_BLUE_01}));
    AddState(New<HB_ChapterButtonState>(LOCK_SELECTED, false, CHAPTER_SELECTED_SIZE,
                                        ButtonStateLook{_lockBackground, PUR_BLACK_ALPHA, LOCKED_BLUE_01}));
    // The tween starts from the unselected size, so playing it backward brings the button back to
    // that size.
    _tweenSize->from = _originalSize;
}

void ChapterButton::OnCustomStateChanged(HB_ButtonState& state)
{
    SceneObject& light = _lightSelectMotionTween->Owner();
    // The light goes out for each new state, even one that is not a chapter state, and comes back
    // on below for the two selected ones.
    light.SetActive(false);
    auto* chapterState = Cast<HB_ChapterButtonState>(&state);
    if (!chapterState) {
        return;
    }
    const bool isSelected =
        state.stateId == ChapterButtonStateEnum::SELECTED || state.stateId == ChapterButtonStateEnum::LOCK_SELECTED;
    if (isSelected) {
        // The factors apply to width and height separately: 200 by 108 becomes 250 by about 140.
        _tweenSize->to = _originalSize * chapterState->size;
        _tweenSize->PlayForward();
        light.SetActive(true);
        _lightSelectMotionTween->PlayForward();
    } else {
        _tweenSize->PlayBackward();
    }
    // The height factor is used on both axes, so the title grows without being stretched: 1.2963
    // when selected, 1 otherwise.
    RefreshTitleScale({chapterState->size.y, chapterState->size.y, 0});
    _lockIcon->Owner().SetActive(false);
    _chapterNumber->Owner().SetActive(true);
}

// A completed chapter gets a yellow title whatever its state. Otherwise the colour comes from the
// current state, so this has to be called after a state change to follow it; a state without
// colours leaves the title alone.
void ChapterButton::RefreshTextColor(bool isChapterComplete)
{
    if (isChapterComplete) {
        RefreshTitleColor(SUN_YELLOW);
    } else if (const auto* colored = Cast<HB_AbstractColoredButtonState>(CurrentState())) {
        RefreshTitleColor(colored->iconColor);
    }
}

void GearButton::Describe(TypeBuilder<GearButton>& type)
{
    type.Field("smallHeight", &Self::_smallHeight);
    type.Field("bigHeight", &Self::_bigHeight);
    type.Field("addIcon", &Self::_addIcon);
    type.Field("findIcon", &Self::_findIcon);
    type.Field("lockIcon", &Self::_lockIcon);
    type.Field("findBackground", &Self::_findBackground);
    type.Field("piece", &Self::_piece);
}

void GearButton::InitStates()
{
    // Just the width is used later; the height comes from the small and big height fields.
    _newSize = GetRectTransform().SizeDelta();
    AddLook(0, {_background, PUR_BLACK});
    AddLook(1, {_findBackground, PUR_WHITE});
    AddLook(2, {_ctaBackground, PUR_WHITE});
    for (const int id : {3, 4, 5}) {
        AddLook(id, {_background, PUR_BLACK});
    }
}

void GearButton::OnCustomStateChanged(HB_ButtonState& state)
{
    // States 1 and 2 are the tall ones with a bright background, which also decides the tint of
    // the piece.
    const bool isBig = state.stateId == 1 || state.stateId == 2;
    GetRectTransform().SetSizeDelta({_newSize.x, static_cast<float>(isBig ? _bigHeight : _smallHeight)});
    if (_piece) {
        // The faint piece gives way to the equipped icon in state 4, and stays hidden while it has
        // no sprite to show.
        _piece->Owner().SetActive(state.stateId != EQUIPPED_STATE && _piece->GetSprite());
        _piece->SetColor(isBig ? PIECE_ON_BRIGHT_COLOR : PIECE_ON_DARK_COLOR);
    }
}

// Reduces the crafting state to three cases: locked, ready to add, and still to be found, which
// takes every value not listed. OWNED_BUT_LOCK, for example, gives state 3, the small height and
// the lock icon, although the piece is owned. States 0, 4 and 5 are not set from here.
void GearButton::RefreshAvailableAction(CraftableItemStateEnum craftingState)
{
    using enum CraftableItemStateEnum;
    switch (craftingState) {
    case LOCKED:
    case OWNED_BUT_LOCK:
        ChangeState(3);
        RefreshIcon(_lockIcon, LOCKED_BLUE_01);
        break;
    case OWNED:
    case CAN_CRAFT:
        ChangeState(2);
        RefreshIcon(_addIcon, PUR_BLACK);
        break;
    default:
        ChangeState(1);
        RefreshIcon(_findIcon, PUR_BLACK);
        break;
    }
}

// Works on the image at index 1, and does nothing if the button has none there. An empty icon
// hides the image, so that the previous sprite does not remain on show.
void GearButton::RefreshIcon(Ref<Sprite> icon, Color color)
{
    Image* image = GetIcon(1);
    if (!image) {
        return;
    }
    image->Owner().SetActive(icon != nullptr);
    if (icon) {
        image->SetSprite(std::move(icon));
        image->SetColor(color);
    }
}

void GearButton::RefreshPiece(Ref<Sprite> piece)
{
    if (!_piece) {
        return;
    }
    _piece->SetSprite(std::move(piece));
    // Repeats the test made on a state change, because the piece can be replaced while the state
    // stays the same.
    _piece->Owner().SetActive(CurrentStateId() != EQUIPPED_STATE && _piece->GetSprite());
}

Image* GearButton::GetIcon(int index)
{
    return Graphics().ImageAt(index);
}

} // namespace Halberd
