#include "game/ui/support/SupdeskManager.h"

#include "engine/scene/SceneObject.h"
#include "game/ui/toolkit/buttons/HB_BaseButton.h"

namespace Halberd {

void SupdeskManager::Describe(TypeBuilder<SupdeskManager>& type)
{
    type.Field("closeButton", &Self::_closeButton).Required();
}

void SupdeskManager::InitAutonomous()
{
    _isAutonomous = true;
    _closeButton->InitButton();
    _closeButton->SetState(0, {.callback = {this, &Self::Close}});
    _closeButton->ChangeState(0);
}

void SupdeskManager::discardSupdesk()
{
    Owner().SetActive(false);
    Owner().Destroy();
}

void SupdeskManager::Close(int)
{
    discardSupdesk();
}

} // namespace Halberd
