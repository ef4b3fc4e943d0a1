/*
 * Changes the look of objects when events arrive: colours, sprites and mesh textures. Each Receive
 * goes through its whole list, so one event can drive several entries, and where two of them set
 * the same thing on one object the later wins. Three of the components address objects by handle
 * and the last finds them by tag. The two helpers at the top let sprites in the world and images
 * in the interface be treated alike.
 */
#include "game/presentation/scene-events/reactions/RestyleOnEvent.h"

#include "base/object/Global.h"
#include "base/types/MathCodecs.h"
#include "base/types/Type.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/SpriteRenderer.h"
#include "engine/render/materials/Material.h"
#include "engine/render/meshes/MeshRenderer.h"
#include "engine/render/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/text/Text.h"

namespace Halberd {
namespace {

// An object may have either component, both or neither; what is absent is skipped without notice.
void SetSpriteOf(const SceneObject& object, const Ref<Sprite>& sprite)
{
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        renderer->sprite = sprite;
    }
    if (auto* image = object.GetComponent<Image>()) {
        image->SetSprite(sprite);
    }
}

// Covers sprites and images alone. SetColorOnEvent adds texts and particles itself, so the change
// by tag does not colour those.
void SetSpriteColorOf(const SceneObject& object, Color color)
{
    if (auto* renderer = object.GetComponent<SpriteRenderer>()) {
        renderer->color = color;
    }
    if (auto* image = object.GetComponent<Image>()) {
        image->SetColor(color);
    }
}

} // namespace

void SetColorOnEvent::sActions::Describe(TypeBuilder<sActions>& type)
{
    type.Field("inEventSetColor", &sActions::inEventSetColor);
    type.Field("colorToSet", &sActions::colorToSet);
    type.Field("targetObject", &sActions::targetObject);
}

void SetColorOnEvent::Describe(TypeBuilder<SetColorOnEvent>& type)
{
    type.Field("actions", &Self::_actions);
}

void SetColorOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    for (const sActions& action : _actions) {
        if (eventName != action.inEventSetColor) {
            continue;
        }
        // Each component found on the object takes the colour, so a single action can colour an
        // image and a text that sit together. Children are not touched.
        const SceneObject& object = OrOwner(action.targetObject);
        SetSpriteColorOf(object, action.colorToSet);
        if (auto* text = object.GetComponent<Text>()) {
            text->SetColor(action.colorToSet);
        }
        if (auto* particles = object.GetComponent<ParticleSystem>()) {
            particles->startColor = action.colorToSet;
        }
    }
}

void SetSpriteOnEvent::sActions::Describe(TypeBuilder<sActions>& type)
{
    type.Field("inEventSetSprite", &sActions::inEventSetSprite);
    type.Field("spriteToSet", &sActions::spriteToSet);
    type.Field("targetObject", &sActions::targetObject);
}

void SetSpriteOnEvent::Describe(TypeBuilder<SetSpriteOnEvent>& type)
{
    type.Field("actions", &Self::_actions);
}

void SetSpriteOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    for (const sActions& action : _actions) {
        if (eventName == action.inEventSetSprite) {
            // The sprite is passed on as it is, so an action with none set hands over an empty
            // one.
            SetSpriteOf(OrOwner(action.targetObject), action.spriteToSet);
        }
    }
}

void SetTextureOnEvent::sActions::Describe(TypeBuilder<sActions>& type)
{
    type.Field("inEvent", &sActions::inEvent);
    type.Field("texture", &sActions::texture);
    type.Field("shaderId", &sActions::shaderId);
    type.Field("targetObject", &sActions::targetObject);
}

void SetTextureOnEvent::Describe(TypeBuilder<SetTextureOnEvent>& type)
{
    type.Field("actions", &Self::_actions);
}

void SetTextureOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    for (const sActions& action : _actions) {
        if (eventName != action.inEvent) {
            continue;
        }
        // Goes through all the renderers of the object, not just the first, but not through those
        // of its children.
        for (Renderer* renderer : OrOwner(action.targetObject).GetComponents<Renderer>()) {
            // Leaves out the other kinds of renderer, so a sprite on the same object keeps its
            // texture.
            if (Cast<MeshRenderer>(renderer) || Cast<SkinnedMeshRenderer>(renderer)) {
                renderer->OwnMaterial().SetTexture(action.shaderId, action.texture);
            }
        }
    }
}

void ChangeSpriteFromTagOnEvent::TagSprite::Describe(TypeBuilder<TagSprite>& type)
{
    type.Field("tag", &TagSprite::tag);
    type.Field("sprite", &TagSprite::sprite);
    type.Field("color", &TagSprite::color);
}

void ChangeSpriteFromTagOnEvent::TagEvent::Describe(TypeBuilder<TagEvent>& type)
{
    type.Field("inEvent", &TagEvent::inEvent);
    type.Field("tagInfo", &TagEvent::tagInfo);
}

void ChangeSpriteFromTagOnEvent::Describe(TypeBuilder<ChangeSpriteFromTagOnEvent>& type)
{
    type.Field("events", &Self::_events);
}

void ChangeSpriteFromTagOnEvent::Receive(const std::string& eventName, SceneObject*)
{
    for (const TagEvent& entry : _events) {
        if (eventName != entry.inEvent) {
            continue;
        }
        for (const TagSprite& look : entry.tagInfo) {
            // Searched anew at each event, so objects that were created or tagged since the last
            // one are included.
            for (const SceneObject* object : Global<Scenes>().FindObjectsWithTag(look.tag)) {
                SetSpriteOf(*object, look.sprite);
                // Sprite and colour go together: an entry that leaves its colour at the default
                // turns the object's tint white, and one without a sprite still hands over the
                // empty one. When a tag is listed twice, the second entry overwrites the first.
                SetSpriteColorOf(*object, look.color);
            }
        }
    }
}

} // namespace Halberd
