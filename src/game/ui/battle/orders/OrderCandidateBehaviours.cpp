/*
 * Shows and hides the marker over a soldier that can be picked as a target, and passes on the taps
 * it receives. The marker drives its reticle, which turns requests into animator triggers or
 * switches of its own objects. InitializeReticle has to come first, since it supplies both the
 * reticle and the object to follow; without them Activate shows the images, logs a warning and
 * stops. A playing flag, set by Activate and cleared by Deactivate, PlayValidation and
 * destruction, decides whether a tap gets through.
 */
#include "game/ui/battle/orders/OrderCandidateBehaviours.h"

#include "engine/animation/animator/Animator.h"
#include "engine/logging/LiveLogger.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"

namespace Halberd {

void SoldierOrderReticleBehaviour::Describe(TypeBuilder<SoldierOrderReticleBehaviour>& type)
{
    type.Field("_animator", &Self::_animator).Required();
    type.Field("_root", &Self::_root).Required();
}

void SoldierOrderReticleBehaviour::Appear()
{
    Owner().SetActive(true);
    _root->SetActive(false);
    PlayAppear();
}

void SoldierOrderReticleBehaviour::PlayAppear()
{
    Owner().SetActive(true);
    _root->SetActive(true);
    Fire(APPEAR);
}

void SoldierOrderReticleBehaviour::DeactivatedAppear()
{
    Fire(APPEAR);
}

void SoldierOrderReticleBehaviour::Disappear()
{
    Fire(DISAPPEAR);
}

void SoldierOrderReticleBehaviour::Validate()
{
    Fire(VALIDATE);
}

void SoldierOrderReticleBehaviour::Deactivate()
{
    Owner().SetActive(false);
}

void SoldierOrderReticleBehaviour::Pause()
{
    if (_animator) {
        _animator->speed = 0;
    }
}

void SoldierOrderReticleBehaviour::Unpause()
{
    if (_animator) {
        // Sets 1 instead of restoring an earlier value, so another speed does not survive a pause.
        _animator->speed = 1;
    }
}

void SoldierOrderReticleBehaviour::Fire(Engine::AnimationName trigger)
{
    if (_animator) {
        _animator->SetTrigger(trigger);
    }
}

void SoldierOrderCandidateBehaviour::Describe(TypeBuilder<SoldierOrderCandidateBehaviour>& type)
{
    type.Field("_image", &Self::_image).Required();
    type.Field("_cornerImage", &Self::_cornerImage).Required();
    type.Field("_smallSquareImage", &Self::_smallSquareImage).Required();
}

void SoldierOrderCandidateBehaviour::InitializeReticle(SceneObject& reticle, SceneObject& objectToFollow)
{
    _orderReticleBehaviour = reticle.GetComponent<SoldierOrderReticleBehaviour>();
    reticle.SetActive(false);
    SetImagesEnabled(false);
    _transformToFollow = &objectToFollow;
}

void SoldierOrderCandidateBehaviour::Activate(bool forceDeactivate)
{
    _isPlaying = true;
    SetImagesEnabled(true);
    Owner().SetActive(true);
    if (_orderReticleBehaviour) {
        _orderReticleBehaviour->Owner().SetActive(true);
    }
    if (!_orderReticleBehaviour || !_transformToFollow) {
        LiveLogger::LogWarning("Order Reticle or transform to follow is null on Activation");
        return;
    }
    SceneObject& reticle = _orderReticleBehaviour->Owner();
    if (!reticle.GetComponent<RectTransform>()) {
        // The position is copied once per activation; nothing here moves the reticle along while
        // the marker stays active.
        reticle.transform.SetPosition(_transformToFollow->transform.Position());
    }
    // The reticle's own object was switched on above, so it can be inactive here through a parent.
    // In that case, or when forced, the trigger fires without the root being restarted.
    if (!reticle.IsActiveInHierarchy() || forceDeactivate) {
        _orderReticleBehaviour->DeactivatedAppear();
    } else {
        _orderReticleBehaviour->Appear();
    }
}

void SoldierOrderCandidateBehaviour::Deactivate()
{
    // An idle marker, a validated one too, neither shows nor takes the touches that move the soldier beneath it.
    SetImagesEnabled(false);
    Owner().SetActive(false);
    // The images and the marker's object go off in either case, but the reticle is touched only if
    // it was playing, so a second call does not fire its trigger again.
    if (!_isPlaying) {
        return;
    }
    _isPlaying = false;
    if (!_orderReticleBehaviour) {
        LiveLogger::LogWarning("Order Reticle is null on Deactivation");
        return;
    }
    _orderReticleBehaviour->Disappear();
    _orderReticleBehaviour->Deactivate();
}

void SoldierOrderCandidateBehaviour::PlayValidation()
{
    // Cleared first, so that taps stop at once and a later Deactivate does not play the
    // disappearance after the validation.
    _isPlaying = false;
    SetImagesEnabled(true);
    if (_orderReticleBehaviour) {
        _orderReticleBehaviour->Validate();
        _orderReticleBehaviour->Deactivate();
    }
}

void SoldierOrderCandidateBehaviour::Pause()
{
    if (_orderReticleBehaviour) {
        _orderReticleBehaviour->Pause();
    }
}

void SoldierOrderCandidateBehaviour::Unpause()
{
    if (_orderReticleBehaviour) {
        _orderReticleBehaviour->Unpause();
    }
}

void SoldierOrderCandidateBehaviour::OnDestroy()
{
    _isPlaying = false;
    if (_orderReticleBehaviour) {
        // The reticle is a separate object handed over in InitializeReticle, so it has to be
        // destroyed along with its marker.
        _orderReticleBehaviour->Owner().Destroy();
    }
}

void SoldierOrderCandidateBehaviour::OnPointerClick(const Engine::PointerEvent&)
{
    // Only a marker that shows its reticle offers its soldier.
    if (_isPlaying) {
        tapped.Execute();
    }
}

void SoldierOrderCandidateBehaviour::SetImagesEnabled(bool isEnabled)
{
    for (const Handle<Engine::Image>& image : {_image, _cornerImage, _smallSquareImage}) {
        if (image) {
            image->SetEnabled(isEnabled);
        }
    }
}

} // namespace Halberd
