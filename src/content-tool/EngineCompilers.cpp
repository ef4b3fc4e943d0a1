/*
 * Ties each kind of source to the compiler that handles it, by the end of its file name. The
 * template argument picks the compiler class, and what follows the suffix goes to its constructor.
 */
#include "content-tool/EngineCompilers.h"

#include "content-tool/animation/AnimationCompilers.h"
#include "content-tool/assets/AssetCompiler.h"
#include "content-tool/assets/FileCompilers.h"
#include "content-tool/pipeline/Compilers.h"
#include "content-tool/scenes/ModelCompiler.h"
#include "content-tool/scenes/ObjectExpander.h"
#include "content-tool/scenes/SceneCompilers.h"
#include "content-tool/shaders/ShaderCompiler.h"
#include "content-tool/sound/SoundCompilers.h"
#include "content-tool/sprites/SpriteCompiler.h"
#include "content-tool/video/VideoCompiler.h"
#include "engine/render/materials/Material.h"

namespace ContentTool {

void RegisterEngineCompilers(Compilers& compilers)
{
    compilers.Add<CopyCompiler>(".bytes");
    compilers.Add<CopyCompiler>(".json");
    compilers.Add<CopyCompiler>(".txt");
    compilers.Add<NoOutputCompiler>(".md");
    compilers.Add<NoOutputCompiler>(THEME_PATH);

    compilers.Add<SpriteCompiler>(".svg");
    // A name that ends in .shot.svg also ends in .svg, so both entries fit it. This longer one has
    // to win, or the file would be compiled as a sprite.
    compilers.Add<NoOutputCompiler>(".shot.svg");
    compilers.Add<VideoCompiler>(".video.yaml");
    compilers.Add<ShaderCompiler>(".shader");
    compilers.Add<NoOutputCompiler>(".glsl");
    // AssetCompiler serves two suffixes: here its type is fixed to Material, while .asset.yaml
    // below gives none.
    compilers.Add<AssetCompiler>(".material.yaml", TypeOf<Material>(), "asset");
    compilers.Add<ModelCompiler>(MODEL_SUFFIX);

    compilers.Add<SoundCompiler>(".sound.yaml");
    compilers.Add<SoundBankCompiler>(".bank.yaml");
    compilers.Add<NoOutputCompiler>(".events.yaml");

    compilers.Add<ClipsCompiler>(".clips.yaml");
    compilers.Add<AnimatorCompiler>(".animator.yaml");

    compilers.Add<AssetCompiler>(".asset.yaml");
    compilers.Add<SceneCompiler>(".scene.yaml");
    compilers.Add<TemplateCompiler>(TEMPLATE_SUFFIX);
    compilers.Add<NoOutputCompiler>(PART_SUFFIX);
}

} // namespace ContentTool
