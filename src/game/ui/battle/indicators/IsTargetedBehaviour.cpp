/*
 * Turns a number of enemies into one of five sprites and lets a motion group reveal or hide the
 * image that carries it. UpdateCount can run before OnStart, so both can fill the sprite table.
 * PrepareMotion sets up the motion group's clips and belongs before the first count.
 */
#include "game/ui/battle/indicators/IsTargetedBehaviour.h"

#include "engine/render/textures/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/graphics/Image.h"
#include "game/kit/motion/MotionGroup.h"
#include "game/ui/battle/effects/TargetFxComponents.h"

#include <algorithm>

namespace Halberd {

void IsTargetedBehaviour::Describe(TypeBuilder<IsTargetedBehaviour>& type)
{
    type.Field("one", &Self::_one);
    type.Field("two", &Self::_two);
    type.Field("three", &Self::_three);
    type.Field("four", &Self::_four);
    type.Field("five", &Self::_five);
    type.Field("image", &Self::_image);
    type.Field("motionGroup", &Self::_motionGroup);
}

void IsTargetedBehaviour::OnStart()
{
    _sprites = {nullptr, _one, _two, _three, _four, _five};
    Follower();
}

FellowTargetPositionXZFxComponent& IsTargetedBehaviour::Follower()
{
    if (!_fellowTargetPositionXZFxComponent) {
        _fellowTargetPositionXZFxComponent = &Owner().GetOrAddComponent<FellowTargetPositionXZFxComponent>();
    }
    return *_fellowTargetPositionXZFxComponent;
}

void IsTargetedBehaviour::PrepareMotion()
{
    if (_motionGroup) {
        _motionGroup->InitClipCollection();
    }
}

void IsTargetedBehaviour::UpdateCount(int count, bool deploying)
{
    if (!_image) {
        return;
    }
    if (!_sprites[1]) {
        // Counted before the marker's first frame.
        _sprites = {nullptr, _one, _two, _three, _four, _five};
    }
    _image->Owner().SetActive(!deploying);
    // At zero the sprite stays set, so the backward motion still has something to hide. An image
    // that has had no sprite yet is made transparent instead.
    if (count < 1) {
        if (!_image->GetSprite()) {
            _image->SetRendererAlpha(0);
        } else if (_motionGroup) {
            _motionGroup->PlayBackward();
        }
        return;
    }
    // The table has six entries, so the cap is 5: a count of 8 becomes min(8, 5) = 5 and picks the
    // last sprite.
    const int shown = std::min(count, static_cast<int>(_sprites.size()) - 1);
    if (_motionGroup) {
        _motionGroup->PlayForward();
    }
    _image->SetSprite(_sprites[shown]);
}

} // namespace Halberd
