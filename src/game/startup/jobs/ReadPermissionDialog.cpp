#include "game/startup/jobs/ReadPermissionDialog.h"

#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "game/data/bundles/AndroidOBBModel.h"
#include "game/data/localization/LocalizationKey.h"
#include "game/kit/toolkit/buttons/standard/HB_StandardButton.h"
#include "game/kit/toolkit/text/CustomText.h"
#include "game/startup/jobs/InitObbJob.h"

namespace Halberd {

void ReadPermissionDialog::Describe(TypeBuilder<ReadPermissionDialog>& type)
{
    type.Field("title", &Self::_title).Required();
    type.Field("description", &Self::_description).Required();
    type.Field("yesButton", &Self::_yesButton).Required();
    type.Field("noButton", &Self::_noButton).Required();
}

/// Hidden until asked.
void ReadPermissionDialog::OnCreate()
{
    Owner().SetActive(false);
}

void ReadPermissionDialog::Show(Action callback)
{
    _callback = std::move(callback);
    _title->SetText("USER_PERMISSION_NEED_TITLE"_key.Get());
    _description->SetText("USER_PERMISSION_READ_DESCRIPTION"_key.Get());
    _yesButton->InitButton();
    _noButton->InitButton();
    _yesButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnYes}, .title = "YES"_key.Get()});
    _noButton->SetState(ButtonStateEnum::NORMAL, {.callback = {this, &Self::OnNo}, .title = "NO"_key.Get()});
    _yesButton->ChangeState(ButtonStateEnum::NORMAL);
    _noButton->ChangeState(ButtonStateEnum::NORMAL);
    _isOpen = true;
    Owner().SetActive(true);
}

void ReadPermissionDialog::OnYes(int)
{
    if (!_isOpen) {
        return;
    }
    if (AndroidOBBModel::IsObbDownloadEnabled()) {
        LiveLogger::Log(std::string("Asking for ") + STORAGE_PERMISSION);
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

void ReadPermissionDialog::Close()
{
    _isOpen = false;
    Owner().SetActive(false);
    if (_callback) {
        _callback();
    }
}

} // namespace Halberd
