/*
 * Keeps an encoded video in memory and opens decoder streams over it.
 */
#include "engine/video/VideoClip.h"

#include "base/object/Global.h"

namespace Engine {

VideoClip::VideoClip(std::string bytes) : _bytes(std::move(bytes))
{
    // Throws a FormatError when the bytes hold no video.
    const std::unique_ptr<VideoStream> stream = Open();
    _size = stream->size;
    _length = stream->length;
}

std::unique_ptr<VideoStream> VideoClip::Open() const
{
    return Global<VideoDecoder>().Open(_bytes);
}

} // namespace Engine
