/*
 * Turns the safe area, given in screen pixels, into anchors between 0 and 1 for the owner's
 * rectangle. Initialize finds the model and the rectangle and binds to the model's update signal.
 * From then on a model update and a change of mode both run the same ApplySafeArea, until
 * OnDestroy unbinds it.
 */
#include "game/kit/toolkit/SafeAreaView.h"

#include "base/object/Global.h"
#include "engine/render/Screen.h"
#include "engine/ui/canvas/RectTransform.h"
#include "game/presentation/safe-area/ConditionalLogger.h"
#include "game/presentation/safe-area/SafeAreaModel.h"

namespace Halberd {

void SafeAreaView::Describe(TypeBuilder<SafeAreaView>& type)
{
    type.Field("safeAreaMode", &Self::_safeAreaMode);
}

void SafeAreaView::SetSafeAreaMode(SafeAreaMode mode)
{
    _safeAreaMode = mode;
    ApplySafeArea();
}

void SafeAreaView::Initialize()
{
    _safeAreaModel = GetModel<SafeAreaModel>();
    _rectTransform = &Engine::RectTransform::Of(Owner());
    if (!_safeAreaModel) {
        // A screen made before its context has no safe area to keep to, and stays as it was laid out.
        return;
    }
    _safeAreaModel->safeAreaUpdated.SetBound({this, &Self::ApplySafeArea}, true);
    ApplySafeArea();
}

void SafeAreaView::OnDestroy()
{
    if (_safeAreaModel) {
        _safeAreaModel->safeAreaUpdated.Unbind({this, &Self::ApplySafeArea});
    }
}

void SafeAreaView::ApplySafeArea()
{
    // SetSafeAreaMode may run before Initialize, or where there is no model. The mode is then only
    // stored, and Initialize applies it if it finds a model.
    if (!_safeAreaModel || !_rectTransform) {
        return;
    }
    _currentSafeArea = _safeAreaModel->CurrentSafeArea();
    const Engine::Screen& screen = Global<Engine::Screen>();
    const Vector2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    // On a screen 2000 wide, a safe area from x 100 to x 1900 gives the anchors 0.05 and 0.95.
    const Vector2 min = _currentSafeArea.Min() / size;
    const Vector2 max = _currentSafeArea.Max() / size;
    switch (_safeAreaMode) {
    case SafeAreaMode::FULL:
        _rectTransform->SetAnchors(min, max);
        break;
    case SafeAreaMode::JUST_HORIZONTAL:
        // Anchors of 0 and 1 on the other axis span the parent's whole height.
        _rectTransform->SetAnchors({min.x, 0}, {max.x, 1});
        break;
    case SafeAreaMode::JUST_VERTICAL:
        _rectTransform->SetAnchors({0, min.y}, {1, max.y});
        break;
    }
    ConditionalLogger::LogViewAnchors(*_rectTransform);
}

} // namespace Halberd
