#include "game/ui/weapons/WeaponPresenterChoice.h"

#include "base/object/Global.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/ui/weapons/WeaponPresenter.h"

namespace Halberd {

void WeaponPresenterChoice::Describe(TypeBuilder<WeaponPresenterChoice>& type)
{
    type.Field("level", &Self::_level).Required();
    type.Field("upright", &Self::_upright).Required();
}

void WeaponPresenterChoice::OnUpdate()
{
    if (!FindStage()) {
        return;
    }
    const Rect& stage = _stage->LocalRect();
    // A stage not laid out yet has no shape.
    if (stage.width <= 0 || stage.height <= 0) {
        return;
    }
    const bool isUpright = stage.height > stage.width;
    if (_isUpright == isUpright) {
        return;
    }
    _isUpright = isUpright;
    _level->SetActive(!isUpright);
    _upright->SetActive(isUpright);
    _preview->SetActive(isUpright);
}

/// Looked for until both are found; the screen shows them only once its state is entered.
bool WeaponPresenterChoice::FindStage()
{
    const Scenes& scenes = Global<Scenes>();
    if (!_stage) {
        SceneObject* area = scenes.FindObject(WeaponPresenter::ROTATION_AREA);
        _stage = area ? area->GetComponent<RectTransform>() : nullptr;
    }
    if (!_preview) {
        _preview = scenes.FindObject(PREVIEW);
    }
    return _stage && _preview;
}

} // namespace Halberd
