/*
 * Fills the places that a tile or border offers with copies of the templates held by an asset.
 * Prepare asks the receiver for each place and hands it to one shared helper, which skips the pair
 * if either the place or the template is absent. The copies become children of the place and are
 * not remembered here.
 */
#include "game/kit/decoration/animators/TileAnimations.h"

#include "base/types/Type.h"
#include "engine/scene/Instantiate.h"

namespace Halberd {
namespace {

void Decorate(SceneObject* anchor, const Ref<Template>& decoration)
{
    if (anchor && decoration) {
        Instantiate(*decoration, anchor);
    }
}

} // namespace

void TileAnimationStruct::Describe(TypeBuilder<TileAnimationStruct>& type)
{
    type.Field("backChild", &Self::_backChild);
    type.Field("midChild", &Self::_midChild);
    type.Field("frontChild", &Self::_frontChild);
}

bool TileAnimationStruct::Prepare(const ITileAnimationReceiver* receiver) const
{
    if (!receiver) {
        return false;
    }
    Decorate(receiver->Back(), _backChild);
    Decorate(receiver->Mid(), _midChild);
    Decorate(receiver->Front(), _frontChild);
    // True means that there was a receiver, not that anything was added: it holds even if all
    // three places were skipped.
    return true;
}

void BorderAnimationStruct::Describe(TypeBuilder<BorderAnimationStruct>& type)
{
    type.Field("borderChild", &Self::_borderChild);
}

bool BorderAnimationStruct::Prepare(const IBorderAnimationReceiver& receiver) const
{
    Decorate(receiver.Border(), _borderChild);
    return true;
}

} // namespace Halberd
