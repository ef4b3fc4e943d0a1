/*
 * Splits making a support page from showing it, so that the caller can fill in the request while
 * the page is inactive. Show takes a page that Create returned.
 */
#include "game/ui/support/SupdeskCreator.h"

#include "engine/scene/Instantiate.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/support/SupdeskManager.h"

namespace Halberd {

void SupdeskCreator::Describe(TypeBuilder<SupdeskCreator>& type)
{
    type.Field("supdeskTemplate", &Self::_supdeskTemplate).Required();
}

SupdeskManager& SupdeskCreator::Create(SceneObject& parent) const
{
    SceneObject& page = Instantiate(*_supdeskTemplate, &parent);
    page.SetName(SupdeskManager::OBJECT_NAME);
    page.SetActive(false);
    return page.RequireComponent<SupdeskManager>();
}

void SupdeskCreator::Show(SupdeskManager& manager) const
{
    manager.Owner().SetActive(true);
    manager.init(0, 0, 0, 0);
    // Set before the page is shown, so that closing it also destroys it.
    manager.setAutonomous(true);
    manager.showSupdesk();
}

} // namespace Halberd
