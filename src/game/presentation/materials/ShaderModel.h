#pragma once

#include "base/Namespaces.h"
#include "base/object/Ref.h"
#include "engine/render/materials/PropertyId.h"

#include <cstdint>

namespace Engine {
class Renderer;
class Shader;
} // namespace Engine

/// The names that code and shaders agree on, and the state that overlapping effects share.
namespace Halberd::ShaderModel {

// The layer that effects on characters leave alone, and the keywords of those effects
inline constexpr char FX_LAYER_NAME[] = "TransparentFX";
inline constexpr char COLOR_WARPING_FX_KEYWORD[] = "QMVR_HEALING_FX";
inline constexpr char OUTLINE_FX_KEYWORD[] = "QMVR_OUTLINE_FX";
inline constexpr char LOCKED_FX_KEYWORD[] = "QMVR_LOCKED_FX";
inline constexpr char STEALTH_TRANSITION_FX_KEYWORD[] = "QMVR_STEALTH_TRANSITION_FX";
inline constexpr char CHROMATIC_ABERRATION_FX_KEYWORD[] = "QMVR_CHROMATIC_ABERRATION_FX";
inline constexpr char CHROMATIC_ABERRATION_FX_COLOR_KEYWORD[] = "QMVR_CHROMATIC_ABERRATION_FX_COLOR";
inline constexpr char DESATURATE_KEYWORD[] = "DESATURATE";

// Keywords of the general effect shader
inline constexpr char ADDITIVE[] = "ADDITIVE";
inline constexpr char ALPHATEST[] = "_ALPHATEST_ON";
inline constexpr char ALPHA_BLEND[] = "_ALPHABLEND_ON";
inline constexpr char ALPHA_PREMULTIPLY[] = "_ALPHAPREMULTIPLY_ON";
inline constexpr char TEXCOORD2[] = "USE_TEXCOORD2";
inline constexpr char RIM_LIGHT[] = "USE_RIM_LIGHT";
inline constexpr char USE_RIM_RAMP[] = "USE_RIM_RAMP";
inline constexpr char VERTEX_COLOR_AS_COLOR[] = "VERTEX_COLOR_AS_COLOR";
inline constexpr char VERTEX_COLOR_AS_ALPHA_FROM_GRAYSCALE[] = "VERTEX_COLOR_AS_ALPHA_FROM_GRAYSCALE";
inline constexpr char VIGNETTE_UI_MASK[] = "VIGNETTE_UI_MASK";

// Its properties
inline constexpr char NORMAL_MAP[] = "_BumpMap";
inline constexpr char METAL_MAP[] = "_MetalMap";
inline constexpr char ALTER_METALLICGLOSSMAP[] = "_AlterMetallicGlossMap";
inline constexpr char OCCLUSION_MAP[] = "_OcclusionMap";
inline constexpr char EMISSION_MAP[] = "_EmissionMap";
inline constexpr char EMISSION_COLOR[] = "_EmissionColor";
inline constexpr char BLEND_MODE[] = "_BlendMode";
inline constexpr char CULLING_MODE[] = "_Cull";
inline constexpr char VERTEX_COLOR_MODE[] = "_VertexColorMode";
inline constexpr char ENABLE_TEXCOORD2[] = "_TexCoord2";
inline constexpr char MAIN_UV_CHANNEL_MODE[] = "_MainTexUVChannelMode";
inline constexpr char MAIN_OFFSET_U[] = "_MainTexOffsetU";
inline constexpr char MAIN_OFFSET_V[] = "_MainTexOffsetV";
inline constexpr char MAIN_OFFSET_W[] = "_MainTexOffsetW";

// Emission and dissolving
inline constexpr char EMISSION[] = "EMISSION";
inline constexpr char EMISSION_MODE[] = "_EmissionMode";
inline constexpr char DISSOLVE_HARD[] = "DISSOLVE_HARD";
inline constexpr char DISSOLVE_SOFT[] = "DISSOLVE_SOFT";
inline constexpr char DISSOLVE_TEXTURE_ALBEDO_CHANNEL_A[] = "DISSOLVE_TEXTURE_ALBEDO_CHANNEL_A";
inline constexpr char DISSOLVE_MODE[] = "_DissolveMode";
inline constexpr char DISSOLVE_MAP_CHANNEL_MODE[] = "_DissolveTextureChannelMode";
inline constexpr char DISSOLVE_MAP[] = "_DissolveMap";
inline constexpr char DISSOLVE_COLOR[] = "_DissolveColor";
inline constexpr char DISSOLVE_OFFSET[] = "_DissolveOffset";
inline constexpr char DISSOLVE_SCALE[] = "_DissolveScale";

// Distortion
inline constexpr char DISTORSION_MAP[] = "_DistorsionMap";
inline constexpr char DISTORSION_FACTOR[] = "_DistorsionFactor";
inline constexpr char DISTORSION_UV_CHANNEL_MODE[] = "_DistorsionMapUVChannelMode";
inline constexpr char DISTORSION_OFFSET_U[] = "_DistorsionMapOffsetU";
inline constexpr char DISTORSION_OFFSET_V[] = "_DistorsionMapOffsetV";
inline constexpr char DISTORSION_OFFSET_W[] = "_DistorsionMapOffsetW";

// Rim, vignette and time
inline constexpr char RIM_MODE[] = "_RimMode";
inline constexpr char RIM_RAMP[] = "_RimRamp";
inline constexpr char RIM_COLOR[] = "_RimColor";
inline constexpr char RIM_POWER[] = "_RimPower";
inline constexpr char RIM_OFFSET[] = "_RimOffset";
inline constexpr char VIGNETTE_MASK[] = "_VignetteMask";
inline constexpr char VIGNETTE_POWER[] = "_VignettePower";
inline constexpr char CUSTOM_TIME[] = "_CustomTime";

// Blending
inline constexpr char ENABLE_BLEND_MAPPING[] = "ENABLE_BLEND_MAPPING";
inline constexpr char BLEND_MAPPING_MODE[] = "_BlendMappingMode";
inline constexpr char BLEND_MAP[] = "_BlendTex";
inline constexpr char SRC_BLEND[] = "_SrcBlend";
inline constexpr char DST_BLEND[] = "_DstBlend";
inline constexpr char ZWRITE[] = "_ZWrite";
inline constexpr char RENDERTYPE[] = "RenderType";
inline constexpr char QUEUE[] = "Queue";

// The interface's glow, and the values that all shaders see
inline constexpr char BLUR_SIZE[] = "_BlurSize";
inline constexpr char BLUR_OVERLAY[] = "_BlurOverlay";
inline constexpr char GLOW_STRENGTH[] = "_GlowStrength";
inline constexpr char HALO_SIZE[] = "_HaloSize";
inline constexpr char GLOBAL_EMISSION_POWER[] = "_GlobalEmissionPower";
inline constexpr char GLOBAL_SMOOTHNESS_ADD[] = "_GlobalSmoothnessAdd";
inline constexpr char GLOBAL_WIND_SPEED[] = "_GlobalWindSpeed";
inline constexpr char GLOBAL_WIND_DISTORTION[] = "_GlobalWindDistortion";

// The ids of the properties that code sets, often in every frame
inline constexpr PropertyId angle = "_Angle";
inline constexpr PropertyId alphaValueParam = "_AlphaValue";
inline constexpr PropertyId color0FadingValueParam = "_Color0FadingValue";
inline constexpr PropertyId color1FadingValueParam = "_Color1FadingValue";
inline constexpr PropertyId impactDotShaderParam = "_ImpactDot";
inline constexpr PropertyId impactShaderParam = "_Impact";
inline constexpr PropertyId color = "_Color";
inline constexpr PropertyId tintColor = "_TintColor";
inline constexpr PropertyId mainTex = "_MainTex";
inline constexpr PropertyId mainTexParam = "_MainTex_ST";
inline constexpr PropertyId detailTex = "_DetailTex";
inline constexpr PropertyId portraitTex = "_PortraitTex";
inline constexpr PropertyId backgroundTex = "_BackgroundTex";
inline constexpr PropertyId noiseTex = "_NoiseTex";

// Effects on characters
inline constexpr PropertyId colorWarpingWidth = "_ColorWarpingWidth";
inline constexpr PropertyId colorWarpingHeight = "_ColorWarpingHeight";
inline constexpr PropertyId colorWarpingColor = "_ColorWarpingColor";
inline constexpr PropertyId outlineWidth = "_OutlineWidth";
inline constexpr PropertyId outlineHeight = "_OutlineHeight";
inline constexpr PropertyId outlineColor = "_OutlineColor";
inline constexpr PropertyId stealthColor = "_StealthColor";
inline constexpr PropertyId stealthParams = "_StealthParams";
inline constexpr PropertyId abilityColor = "_AbilityColor";
inline constexpr PropertyId abilityTex = "_AbilityTex";

// Bevels and halos
inline constexpr PropertyId spriteWidth = "_Width";
inline constexpr PropertyId spriteHeight = "_Height";
inline constexpr PropertyId spriteCenter = "_Center";
inline constexpr PropertyId threshold = "_Threshold";

// Health bars
inline constexpr PropertyId healthBar_chunkCount = "_ChunkCount";
inline constexpr PropertyId healthBar_chunkwidth = "_ChunkWidth";
inline constexpr PropertyId healthBar_chunkwidthBig = "_ChunkWidthBig";
inline constexpr PropertyId healthBar_color = "_Color";
inline constexpr PropertyId healthBar_damage = "_Damage";
inline constexpr PropertyId healthBar_damageColor = "_DamageColor";
inline constexpr PropertyId healthBar_heal = "_Heal";
inline constexpr PropertyId healthBar_healColor = "_HealColor";
inline constexpr PropertyId healthBar_hp = "_HP";
inline constexpr PropertyId healthBar_shield = "_Shield";
inline constexpr PropertyId healthBar_shieldColor = "_ShieldColor";
inline constexpr PropertyId healthBar_size = "_Size";

// Tiles
inline constexpr PropertyId haloFactor = "_HaloFactor";
inline constexpr PropertyId difficulty = "_Difficulty";
inline constexpr PropertyId gradientColor0 = "_Color0";
inline constexpr PropertyId gradientColor1 = "_Color1";
inline constexpr PropertyId gradientParams = "_Params";
inline constexpr PropertyId glitter = "_Glitter";
inline constexpr PropertyId glitterColor = "_GlitterColor";
inline constexpr PropertyId glitterSize = "_GlitterSize";

// Chromatic bursts and flashes
inline constexpr PropertyId chromaticAberrationIntensity = "_ChromaticAberrationIntensity";
inline constexpr PropertyId chromaticAberrationNoiseIntensity = "_ChromaticAberrationNoiseIntensity";
inline constexpr PropertyId chromaticAberrationNoiseTexScale = "_ChromaticAberrationNoiseTexScale";
inline constexpr PropertyId chromaticAberrationNoiseTex = "_ChromaticAberrationNoiseTex";
inline constexpr PropertyId flashDirection = "_FlashDirection";
inline constexpr PropertyId flashColor = "_FlashColor";
inline constexpr PropertyId flashIntensity = "_FlashIntensity";

// Locked soldiers
inline constexpr PropertyId lockedTex = "_LockedNoiseTex";
inline constexpr PropertyId lockedColor = "_LockedColor";
inline constexpr PropertyId lockedGradientThresholds = "_LockedGradientThresholds";
inline constexpr PropertyId lockedGradientIntensity = "_LockedGradientIntensity";
inline constexpr PropertyId lockedSpeed1 = "_LockedSpeed1";
inline constexpr PropertyId lockedSpeed2 = "_LockedSpeed2";
inline constexpr PropertyId matCap = "_MatCap";

/// Keywords are counted, so that one effect does not switch one off under another.
void EnableKeyWord(Renderer& renderer, std::string_view keyword);
void DisableKeyWord(Renderer& renderer, std::string_view keyword);

// Each renderer of an agent has a stack of shaders, ordered by priority and then by age, so that effects may end in any
// order. None of these changes a material: an effect pushes or pops, and then shows what it peeks.

/// Records the shader at the bottom. Only the first call for a renderer counts.
void InitAgentShader(uint32_t agentId, Renderer& renderer, Ref<Shader> shader);
void PushAgentShader(uint32_t agentId, Renderer& renderer, Ref<Shader> shader, int priority);
/// Never removes the last entry.
void PopAgentShader(uint32_t agentId, Renderer& renderer, const Ref<Shader>& shader);
/// Null for a renderer without a stack.
Ref<Shader> PeekAgentShader(uint32_t agentId, Renderer& renderer);

/// Renumbers the queues of all the areas on the ground. Those of a higher priority are drawn first, beneath the others.
void PushAreaOfEffectRenderer(Renderer& renderer, int priority);
void PopAreaOfEffectRenderer(Renderer& renderer);

/// Forgets all counts, stacks and areas.
void Reset();

} // namespace Halberd::ShaderModel
