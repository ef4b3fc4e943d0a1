#pragma once

#include "base/object/FunctionRef.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

std::unique_ptr<VideoDecoder> CreateVideoDecoder();

/// The bytes of an ".mp4" file. `drawFrame` gives each picture by its index, all of one size with even sides.
std::string EncodeVideo(int frameCount, int framesPerSecond, FunctionRef<Bitmap(int frame)> drawFrame);

} // namespace Engine
