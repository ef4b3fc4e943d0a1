#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;

/// Asks the player, before the expansion file is checked, for the right to read the device's storage. Yes asks the
/// platform for it where the expansion file is downloaded; either answer calls back and closes the dialog. It stands
/// on a canvas of its own, since the start-up asks before the popups are there, and takes its size from the screen's
/// in every frame, so that a turned phone resizes it.
class ReadPermissionDialog final : public Component
{
    DECLARE_TYPE(ReadPermissionDialog, Component);

public:
    static constexpr char TEMPLATE[] = "UI/System/ReadPermissionDialog";
    static constexpr char STORAGE_PERMISSION[] = "android.permission.READ_EXTERNAL_STORAGE";

    static void Describe(TypeBuilder<ReadPermissionDialog>& type);

    void Show(Action callback);

    /// Open from Show until answered.
    bool IsOpen() const { return _isOpen; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Sizes the window, its buttons and its texts from the screen's size in canvas units.
    void FollowScreen(Vector2 screen);
    void OnYes(int);
    void OnNo(int);
    void Close();

    Handle<CustomText> _title;
    Handle<CustomText> _description;
    Handle<HB_StandardButton> _yesButton;
    Handle<HB_StandardButton> _noButton;
    Handle<CustomText> _yesTitle;
    Handle<CustomText> _noTitle;

    Action _callback;
    bool _isOpen = false;
};

} // namespace Halberd
