/*
 * Collects the engine's classes and file readers into the two registries that it is given. Areas
 * with their own registration functions are called from here, and the remaining classes and
 * readers are added directly.
 */
#include "engine/EngineTypes.h"

#include "base/types/TypeRegistry.h"
#include "engine/animation/AnimationTypes.h"
#include "engine/assets/AssetFormats.h"
#include "engine/assets/ContentReader.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/automation/AutomationAgent.h"
#include "engine/effects/EffectTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/SceneAsset.h"
#include "engine/scene/Template.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/UITypes.h"
#include "engine/video/VideoPlayer.h"

namespace Engine {

// A component or asset class that belongs to none of the areas called here needs its own entry, or
// content cannot name it.
void RegisterEngineTypes(TypeRegistry& types)
{
    types.Add<AudioListener, AudioSource, VideoPlayer>();
    RegisterRenderTypes(types);
    RegisterEffectTypes(types);
    RegisterUITypes(types);
    RegisterAnimationTypes(types);
    RegisterPhysicsTypes(types);
    types.Add<Terrain, TerrainData>();
    types.Add<AutomationAgent>();
}

void RegisterEngineFormats(AssetFormats& formats)
{
    formats.Add("asset", &ContentReader::ReadAsset);
    // These three extensions share one reader, so a json file is loaded just as plain text is.
    formats.Add("bytes", &TextAsset::Read);
    formats.Add("json", &TextAsset::Read);
    formats.Add("txt", &TextAsset::Read);
    formats.Add("scene", &SceneAsset::Read);
    formats.Add("template", &Template::Read);
    formats.Add("mp4", &VideoClip::Read);
    formats.Add("wav", &AudioClip::Read);
    RegisterRenderFormats(formats);
    RegisterAnimationFormats(formats);
}

} // namespace Engine
