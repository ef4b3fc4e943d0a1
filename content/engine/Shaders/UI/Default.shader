// The graphics of a canvas: a texture times the colours of the mesh and the material.
// A _DstBlend of 1 makes it add to what lies behind.
// GLYPHS samples the glyph atlas from the place in a glyph's own picture that the mesh's second coordinates give, in
// the texture's pixels, so that a glyph's pixels do not hang on where in the atlas it stands: the filtering of the
// whole texture's coordinates rounds otherwise by how far from the corner a glyph lies, a colour level apart where a
// glyph stands on whole pixels.

#include "Engine.glsl"

#pragma queue 3000
#pragma blend [_SrcBlend] [_DstBlend]
#pragma cull OFF
#pragma depth_write false
#pragma keywords MASK_SHAPE GLYPHS

uniform vec4 _Color = vec4(1.0);
uniform sampler2D _MainTex;
uniform float _SrcBlend = 5.0;
uniform float _DstBlend = 10.0;

varying vec4 vColor;
varying vec2 vUv;
#ifdef GLYPHS
varying vec2 vGlyphTexels;
#endif

#ifdef VERTEX

void main()
{
    vColor = aColor * _Color;
    vUv = aUv;
#ifdef GLYPHS
    vGlyphTexels = aUv2;
#endif
    gl_Position = ToClip(WorldPosition());
}

#else

#ifdef GLYPHS
// Filters between the four pixels around the place, weighed by the place in the glyph's own picture alone. The
// picture's corner is found again from the whole texture's coordinates, whose rounding is far below half a pixel.
vec4 SampleGlyph()
{
    ivec2 size = textureSize(_MainTex, 0);
    vec2 corner = floor(vUv * vec2(size) - vGlyphTexels + 0.5);
    vec2 place = vGlyphTexels - 0.5;
    vec2 first = floor(place);
    vec2 share = place - first;
    ivec2 texel = ivec2(corner + first);
    ivec2 last = size - 1;
    vec4 bottom = mix(texelFetch(_MainTex, clamp(texel, ivec2(0), last), 0),
                      texelFetch(_MainTex, clamp(texel + ivec2(1, 0), ivec2(0), last), 0), share.x);
    vec4 top = mix(texelFetch(_MainTex, clamp(texel + ivec2(0, 1), ivec2(0), last), 0),
                   texelFetch(_MainTex, clamp(texel + ivec2(1, 1), ivec2(0), last), 0), share.x);
    return mix(bottom, top, share.y);
}
#endif

void main()
{
#ifdef GLYPHS
    vec4 texel = SampleGlyph();
#else
    vec4 texel = texture(_MainTex, vUv);
#endif
#ifdef MASK_SHAPE
    if (texel.a < 0.5) {
        discard;
    }
#endif
    fragColor = texel * vColor;
}

#endif
