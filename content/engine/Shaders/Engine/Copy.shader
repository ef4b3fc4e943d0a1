#include "FullScreen.glsl"

#ifdef FRAGMENT

void main()
{
    fragColor = texture(_MainTex, vUv);
}

#endif
