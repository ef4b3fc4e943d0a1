/*
 * Fills the engine's global slots for fonts and video decoding, fonts first, with FreeType behind
 * them.
 */
#include "platform/MediaReaders.h"

#include "base/object/Global.h"
#include "platform/video/VideoCodecs.h"

namespace Engine {

void InstallMediaReaders(FontSearchStart fontSearch)
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts(fontSearch));
    SetGlobal<VideoDecoder>(CreateVideoDecoder());
}

} // namespace Engine
