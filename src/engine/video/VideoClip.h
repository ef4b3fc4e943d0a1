#pragma once

#include "engine/assets/Asset.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {

/// The pictures of an ".mp4" file. Its soundtrack is a sound event of its own.
class VideoClip final : public Asset
{
    DECLARE_TYPE(VideoClip, Asset);

public:
    static AssetList Read(AssetFile file) { return {New<VideoClip>(std::move(file.bytes))}; }

    explicit VideoClip(std::string bytes);

    Vector2Int Size() const { return _size; }

    /// Seconds.
    double Length() const { return _length; }

    /// The clip must outlast the stream.
    std::unique_ptr<VideoStream> Open() const;

private:
    std::string _bytes;
    Vector2Int _size;
    double _length = 0;
};

} // namespace Engine
