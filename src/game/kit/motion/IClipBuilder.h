#pragma once

#include "game/kit/motion/AbstractMotionClip.h"

namespace Halberd {

/// Something that makes the clip with which it joins a larger motion.
class IClipBuilder
{
public:
    virtual ~IClipBuilder() = default;
    virtual Handle<AbstractMotionClip> BuildAnimation() = 0;
};

/// The builder of a clip that is ready already.
class TweenContainerClipBuilder final : public Object, public IClipBuilder
{
public:
    explicit TweenContainerClipBuilder(Handle<AbstractMotionClip> clip) : _clip(clip) {}

    Handle<AbstractMotionClip> BuildAnimation() override { return _clip; }

private:
    Handle<AbstractMotionClip> _clip;
};

} // namespace Halberd
