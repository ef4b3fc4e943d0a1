#pragma once

#include "base/object/Delegate.h"
#include "engine/scene/Component.h"

namespace Halberd {

class CustomText;
class HB_StandardButton;

/// Asks the player, before the expansion file is checked, for the right to read the device's storage. Yes asks the
/// platform for it where the expansion file is downloaded; either answer calls back and closes the dialog. It stands
/// on a canvas of its own, since the start-up asks before the popups are there.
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
    void OnYes(int);
    void OnNo(int);
    void Close();

    Handle<CustomText> _title;
    Handle<CustomText> _description;
    Handle<HB_StandardButton> _yesButton;
    Handle<HB_StandardButton> _noButton;

    Action _callback;
    bool _isOpen = false;
};

} // namespace Halberd
