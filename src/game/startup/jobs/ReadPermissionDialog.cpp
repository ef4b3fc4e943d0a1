/*
 * Shows a yes-or-no window about storage access and reports back once it is answered. Show stores
 * the callback, fills in the texts and buttons and makes the window visible; OnYes or OnNo then
 * leads to Close, which hides it and calls back. The flag _isOpen links these steps and lets only
 * the first answer count. Apart from that, OnUpdate keeps recomputing the layout from the size of
 * the dialog's own rectangle.
 */
#include "game/startup/jobs/ReadPermissionDialog.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/data/bundles/AndroidOBBModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/startup/jobs/InitObbJob.h"

namespace Halberd {

namespace {

// Shares of the screen, and of the window, that the dialog's parts take whatever the screen's shape.
constexpr float WINDOW_WIDTH_OF_SCREEN = 0.6f;
constexpr float WINDOW_HEIGHT_OF_SCREEN = 0.4f;
constexpr float BUTTON_WIDTH_OF_WINDOW = 0.4f;
// Taken from the screen's height, not the window's, as is the margin below.
constexpr float BUTTON_HEIGHT_OF_SCREEN = 0.1f;
constexpr float MARGIN_OF_SCREEN = 0.025f;
/// Of the button's height: every text of the dialog takes the buttons' size.
constexpr float FONT_SIZE_OF_BUTTON = 0.3f;
/// The title's line, in font sizes.
constexpr float TITLE_LINE_OF_FONT_SIZE = 1.6f;

/// Each size is truncated to whole units.
int Share(float whole, float share)
{
    return static_cast<int>(whole * share);
}

} // namespace

void ReadPermissionDialog::Describe(TypeBuilder<ReadPermissionDialog>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("yesButton", &Self::_yesButton).Required();
    type.Field("noButton", &Self::_noButton).Required();
    type.Field("yesTitle", &Self::_yesTitle).Required();
    type.Field("noTitle", &Self::_noTitle).Required();
}

/// Hidden until asked.
void ReadPermissionDialog::OnCreate()
{
    Owner().SetActive(false);
}

void ReadPermissionDialog::OnUpdate()
{
    FollowScreen(RectTransform::Of(Owner()).Size());
}

void ReadPermissionDialog::FollowScreen(Vector2 screen)
{
    const int width = Share(screen.x, WINDOW_WIDTH_OF_SCREEN);
    const int height = Share(screen.y, WINDOW_HEIGHT_OF_SCREEN);
    const int buttonWidth = Share(static_cast<float>(width), BUTTON_WIDTH_OF_WINDOW);
    const int buttonHeight = Share(screen.y, BUTTON_HEIGHT_OF_SCREEN);
    const auto margin = static_cast<float>(Share(screen.y, MARGIN_OF_SCREEN));
    const int fontSize = Share(static_cast<float>(buttonHeight), FONT_SIZE_OF_BUTTON);
    const float titleHeight = static_cast<float>(fontSize) * TITLE_LINE_OF_FONT_SIZE;

    // The window has no field of its own; it is found as the title's parent, so the title must
    // stay its direct child in the template.
    RectTransform& window = *_title->GetRectTransform().Parent();
    window.SetSizeDelta({static_cast<float>(width), static_cast<float>(height)});
    _title->GetRectTransform().SetMargin({.left = margin, .top = margin, .right = margin});
    _title->GetRectTransform().SetSize(Axis::VERTICAL, titleHeight);
    // The top leaves room for the title with a margin on both sides of it, and the bottom does the
    // same for the buttons.
    _description->GetRectTransform().SetMargin(
        {.left = margin, .top = 2 * margin + titleHeight, .right = margin, .bottom = 2 * margin + buttonHeight});
    const Vector2 buttonSize{static_cast<float>(buttonWidth), static_cast<float>(buttonHeight)};
    for (HB_StandardButton* button : {_noButton.Get(), _yesButton.Get()}) {
        RectTransform& rect = RectTransform::Of(button->Owner());
        rect.SetSizeDelta(buttonSize);
        rect.SetMargin({.left = margin, .right = margin, .bottom = margin});
    }
    for (CustomText* text : {_title.Get(), _description.Get(), _yesTitle.Get(), _noTitle.Get()}) {
        text->SetFontSize(fontSize);
    }
}

void ReadPermissionDialog::Show(Action callback)
{
    // Replaces the callback of an earlier call.
    _callback = std::move(callback);
    _title->SetText("USER_PERMISSION_NEED_TITLE"_key.GetReadable());
    _description->SetText("USER_PERMISSION_READ_DESCRIPTION"_key.GetReadable());
    _yesButton->InitButton();
    _noButton->InitButton();
    _yesButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnYes}, .title = "YES"_key.GetReadable()});
    _noButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnNo}, .title = "NO"_key.GetReadable()});
    _yesButton->ChangeState(ButtonStateEnum::NORMAL);
    _noButton->ChangeState(ButtonStateEnum::NORMAL);
    _isOpen = true;
    Owner().SetActive(true);
}

void ReadPermissionDialog::OnYes(int)
{
    // A second press, or a press on the other button after an answer, ends here, so the callback
    // runs once for each Show.
    if (!_isOpen) {
        return;
    }
    if (AndroidOBBModel::IsObbDownloadEnabled()) {
        LiveLogger::Log(std::string("Asking for ") + STORAGE_PERMISSION);
        // The request is given nothing to call back, and the dialog closes without waiting for the
        // platform's decision.
        Global<ObbDownloader>().RequestReadPermission({});
    }
    Close();
}

void ReadPermissionDialog::OnNo(int)
{
    if (_isOpen) {
        Close();
    }
}

// The flag and the window are cleared first, so the callback already finds IsOpen false. It takes
// no argument, so it cannot tell yes from no.
void ReadPermissionDialog::Close()
{
    _isOpen = false;
    Owner().SetActive(false);
    if (_callback) {
        _callback();
    }
}

} // namespace Halberd
