#include "platform/MediaReaders.h"

#include "base/object/Global.h"
#include "platform/fonts/FreeTypeFonts.h"
#include "platform/video/VideoCodecs.h"

namespace Engine {

void InstallMediaReaders()
{
    SetGlobal<FontBackend>(CreateFreeTypeFonts());
    SetGlobal<VideoDecoder>(CreateVideoDecoder());
}

} // namespace Engine
