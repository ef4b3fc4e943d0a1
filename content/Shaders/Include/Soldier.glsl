// The soldier's look and the effects drawn on it: the flash of a shot from one side, the colour band that sweeps up
// the body (QMVR_HEALING_FX), the dimmed look of a soldier not owned yet (QMVR_LOCKED_FX), the outline of a shield and
// the see-through look of stealth, and a rim of the side's colour along the body's edges, which lifts it off the ground
// of the field. Heights are in the body's own metres above the soldier's feet, which stand at the renderer's origin,
// however large the renderer draws the body.

#include "Fog.glsl"
#include "Lighting.glsl"

#pragma keywords QMVR_HEALING_FX QMVR_LOCKED_FX

uniform vec4 _Color = vec4(1.0);
uniform vec4 _MaskColor = vec4(1.0);
uniform vec4 _EmissionColor = vec4(0.0);
uniform float _GlobalEmissionPower = 1.0;
uniform float _RimLight = 0.0;

uniform vec4 _FlashDirection = vec4(0.0);
uniform vec4 _FlashColor = vec4(0.0);
uniform float _FlashIntensity = 0.0;

uniform float _ColorWarpingWidth = 1.0;
uniform float _ColorWarpingHeight = -1.0;
uniform vec4 _ColorWarpingColor = vec4(1.0, 0.0, 1.0, 1.0);

uniform vec4 _LockedColor = vec4(1.0, 0.0, 1.0, 1.0);
uniform float _LockedGradientIntensity = 0.0;

uniform float _OutlineWidth = 1.0;
uniform float _OutlineHeight = -1.0;
uniform vec4 _OutlineColor = vec4(1.0, 0.0, 1.0, 1.0);

varying float vHeight;

// Metres of outline for a width of 1.
const float OUTLINE_SCALE = 0.035;

#ifdef VERTEX

float HeightAboveFeet(vec3 worldPosition)
{
    return (worldPosition.y - uObjectToWorld[3].y) / length(uObjectToWorld[1].xyz);
}

// The lit colour, with the flash's light added on the side it comes from.
void PassSoldier(vec3 position, vec3 normal)
{
    vec3 albedo = aColor.rgb * _Color.rgb * mix(vec3(1.0), _MaskColor.rgb, aMask);
    PassLighting(position, normal, albedo, aGlow * _GlobalEmissionPower);
    vShadeColor += _EmissionColor.rgb * _GlobalEmissionPower;
    float facing = max(dot(normal, _FlashDirection.xyz), 0.0);
    vShadeColor += _FlashColor.rgb * (_FlashIntensity * facing * 0.3);
    float rim = 1.0 - max(dot(normal, normalize(CameraPosition() - position)), 0.0);
    vShadeColor += _MaskColor.rgb * (_RimLight * rim * rim * rim);
    vHeight = HeightAboveFeet(position);
    PassFog(position);
}

// The body pushed out along its normals, for an outline drawn behind it.
vec3 OutlinePosition()
{
    return WorldPosition() + WorldNormal() * (_OutlineWidth * OUTLINE_SCALE);
}

#else

// A band whose top edge is at the height, fading over the width below it.
vec3 ApplyColorWarping(vec3 color)
{
#ifdef QMVR_HEALING_FX
    float below = _ColorWarpingHeight - vHeight;
    float width = max(_ColorWarpingWidth, 1e-3);
    float band = below >= 0.0 && below <= width ? 1.0 - below / width : 0.0;
    color = mix(color, _ColorWarpingColor.rgb, band * 0.8) + _ColorWarpingColor.rgb * (band * band * 0.4);
#endif
    return color;
}

// Greyed and washed in the locked colour, lighter towards the head as the intensity rises.
vec3 ApplyLockedLook(vec3 color)
{
#ifdef QMVR_LOCKED_FX
    float grey = dot(color, vec3(0.299, 0.587, 0.114));
    float rise = clamp(vHeight / 1.8, 0.0, 1.0) * _LockedGradientIntensity;
    color = mix(vec3(grey) * 0.45, _LockedColor.rgb * (0.6 + grey), 0.55 + rise);
#endif
    return color;
}

vec3 SoldierColor()
{
    return ApplyFog(ApplyLockedLook(ApplyColorWarping(LitColor())));
}

// Only up to the outline's height: -1 hides it.
vec4 OutlineColor()
{
    if (vHeight > _OutlineHeight) {
        discard;
    }
    return vec4(ApplyFog(_OutlineColor.rgb), 1.0);
}

#endif

// Stealth: the body turns to a tinted shimmer, thick at its edges, that the noise texture ripples over. The four
// parameters are where the rim starts and ends (x, y), how much of the body's middle still shows (z) and how far the
// fade between the two looks has come (w: 1 is the soldier's own look).

#pragma keywords QMVR_STEALTH_TRANSITION_FX

uniform sampler2D _NoiseTex;
uniform vec4 _StealthColor = vec4(1.0);
uniform vec4 _StealthParams = vec4(0.0, 0.5, 0.1, 0.0);
uniform float _CustomTime = 0.0;

varying vec3 vStealthPosition;
varying float vRim;

#ifdef VERTEX

void PassStealth(vec3 position, vec3 normal)
{
    vec3 toEye = normalize(CameraPosition() - position);
    vRim = 1.0 - abs(dot(normal, toEye));
    vStealthPosition = position;
}

#else

vec4 StealthColor()
{
    vec2 place = vec2(vStealthPosition.x + vStealthPosition.z, vStealthPosition.y) * 0.8;
    float noise = texture(_NoiseTex, place + vec2(0.0, _CustomTime * 0.35)).r;
    float rim = smoothstep(_StealthParams.x, max(_StealthParams.y, _StealthParams.x + 1e-3), vRim);
    float alpha = clamp(_StealthParams.z + rim * (0.45 + 0.35 * noise), 0.0, 1.0);
    vec3 shimmer = _StealthColor.rgb * (0.6 + 0.6 * noise);
    vec4 stealthed = vec4(ApplyFog(shimmer), alpha);
#ifdef QMVR_STEALTH_TRANSITION_FX
    // Fading, the soldier's own look dissolves through the noise.
    float shown = step(noise, _StealthParams.w * 1.05);
    return mix(stealthed, vec4(SoldierColor(), 1.0), shown);
#else
    return stealthed;
#endif
}

#endif
