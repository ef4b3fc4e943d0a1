/*
 * Sorts an object's components by exclusion: what is not one of the listed engine kinds counts as
 * a script, and SetScriptsEnabled switches those.
 */
#include "game/presentation/scene-events/Scripts.h"

#include "engine/animation/animator/Animator.h"
#include "engine/animation/clips/ClipPlayer.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/colliders/Collider.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/Light.h"
#include "engine/render/scene/Renderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"

namespace Halberd {
namespace {

// The fold stops at the first kind to which the cast succeeds.
template <class... Kinds>
bool IsAnyOf(Component* component)
{
    return (Cast<Kinds>(component) || ...);
}

} // namespace

std::vector<Component*> ScriptsOf(const SceneObject& object)
{
    std::vector<Component*> scripts = object.GetComponents<Component>();
    // A component kind that is missing from this list is switched along with the scripts, so a new
    // engine kind that must stay untouched belongs here.
    std::erase_if(scripts, IsAnyOf<RectTransform, Canvas, CanvasGroup, Camera, Light, Renderer, ParticleSystem,
                                   Collider, Rigidbody, Animator, ClipPlayer, AudioSource, AudioListener>);
    return scripts;
}

void SetScriptsEnabled(const SceneObject& object, bool isEnabled)
{
    // A component that passes its own object is in this list too, and switches itself.
    for (Component* script : ScriptsOf(object)) {
        script->SetEnabled(isEnabled);
    }
}

} // namespace Halberd
