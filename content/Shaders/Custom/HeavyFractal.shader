// The load of the device's performance test: a Julia set, iterated the same number of times at every pixel.
// Any change to its cost changes every device's score, so raise PerformanceTester::VERSION with it.

#include "Engine.glsl"

varying vec2 vUv;

#ifdef VERTEX

void main()
{
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}

#else

const int ITERATIONS = 48;
const vec2 SEED = vec2(-0.8, 0.156);

void main()
{
    vec2 z = vUv * 3.0 - 1.5;
    float inside = 0.0;
    for (int index = 0; index < ITERATIONS; ++index) {
        z = clamp(vec2(z.x * z.x - z.y * z.y, 2.0 * z.x * z.y) + SEED, -4.0, 4.0);
        inside += step(dot(z, z), 4.0);
    }
    fragColor = vec4(vec3(inside / float(ITERATIONS)), 1.0);
}

#endif
