#pragma once

#include "engine/assets/Asset.h"
#include "engine/render/post/PostProcessEffects.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A look: the settings of some effects, at most one of each class.
class PostProcessProfile final : public Asset
{
    DECLARE_TYPE(PostProcessProfile, Asset);

public:
    static void Describe(TypeBuilder<PostProcessProfile>& type);

    /// Has its own copy of every effect.
    Ref<PostProcessProfile> Copy() const;

    template <class Effect>
    Effect* Find() const
    {
        for (const Ref<PostProcessEffect>& effect : effects) {
            if (Effect* found = Cast<Effect>(effect)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class Effect>
    void Remove()
    {
        std::erase_if(effects, [](const Ref<PostProcessEffect>& effect) { return Cast<Effect>(effect) != nullptr; });
    }

    std::vector<Ref<PostProcessEffect>> effects;
};

/// Puts a profile in force, wherever the camera is, for the post-process layers that see its object's layer.
class PostProcessVolume final : public Component
{
    DECLARE_TYPE(PostProcessVolume, Component);

public:
    static void Describe(TypeBuilder<PostProcessVolume>& type);

    /// The enabled volumes, from the lowest priority up, into a list that the caller keeps. It is emptied first.
    static void CollectAll(std::vector<PostProcessVolume*>& volumes);

    Ref<PostProcessProfile> sharedProfile;
    /// How far the profile replaces those of lower priority, 0..1.
    float weight = 1.0f;
    float priority = 0.0f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
