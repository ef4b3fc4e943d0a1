/*
 * Keeps a global list of the enabled volumes, which OnEnable and OnDisable maintain and CollectAll
 * hands out sorted, and copies profiles through their described fields.
 */
#include "engine/render/post/PostProcessVolume.h"

#include "base/containers/Lists.h"
#include "base/object/Global.h"
#include "base/types/Copier.h"

namespace Engine {

namespace {

struct EnabledVolumes
{
    std::vector<PostProcessVolume*> volumes;
};

} // namespace

void PostProcessProfile::Describe(TypeBuilder<PostProcessProfile>& type)
{
    type.Field("effects", &PostProcessProfile::effects);
}

Ref<PostProcessProfile> PostProcessProfile::Copy() const
{
    const Ref<PostProcessProfile> copy = New<PostProcessProfile>();
    copy->name = name;
    Copier().CopyFields(*copy, *this);
    return copy;
}

void PostProcessVolume::Describe(TypeBuilder<PostProcessVolume>& type)
{
    // The described name differs from the member's.
    type.Field("profile", &PostProcessVolume::sharedProfile);
    type.Field("weight", &PostProcessVolume::weight);
    type.Field("priority", &PostProcessVolume::priority);
}

void PostProcessVolume::CollectAll(std::vector<PostProcessVolume*>& volumes)
{
    // Sorts a copy, so the global list keeps the order of enabling, and volumes of equal priority
    // stay in that order.
    volumes = Global<EnabledVolumes>().volumes;
    StableSortBy(volumes, &PostProcessVolume::priority);
}

void PostProcessVolume::OnEnable()
{
    Global<EnabledVolumes>().volumes.push_back(this);
}

void PostProcessVolume::OnDisable()
{
    std::erase(Global<EnabledVolumes>().volumes, this);
}

} // namespace Engine
