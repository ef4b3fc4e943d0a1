#pragma once

#include "engine/render/textures/Bitmap.h"

#include <memory>

namespace Engine {

/// The pictures of one video, read from first to last.
class VideoStream
{
public:
    virtual ~VideoStream() = default;

    /// Moves on to the last picture that is due at `time`. False when that is still the same one.
    virtual bool AdvanceTo(double time) = 0;
    virtual Bitmap Picture() = 0;

    Vector2Int size;

    /// Seconds.
    double length = 0;
};

/// The back end that reads video files, as Global<VideoDecoder>().
class VideoDecoder
{
public:
    virtual ~VideoDecoder() = default;

    /// `bytes` must outlast the stream. Throws a FormatError when they hold no video.
    virtual std::unique_ptr<VideoStream> Open(std::string_view bytes) = 0;

    /// Gets ready, on a thread of its own, for a video that is about to be opened, so that what its first opening
    /// would load is loaded meanwhile. Opening one may start at any time all the same.
    virtual void PrepareInBackground() = 0;
};

} // namespace Engine
