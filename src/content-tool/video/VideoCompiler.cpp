/*
 * Renders a video frame by frame from still drawings and writes it as an mp4. Compile checks the
 * settings, paints every shot's picture once at the size its closest view needs, and then passes
 * the encoder a function that returns the frame of a given number. That function finds the shot
 * and calls Film, which works out zoom, pan and light for the moment and samples the picture. A
 * frame depends only on its number and the painted shots, not on the frames before it.
 */
#include "content-tool/video/VideoCompiler.h"

#include "base/math/Vector.h"
#include "content-tool/source/ContentError.h"
#include "content-tool/sprites/SvgDrawing.h"
#include "platform/video/VideoCodecs.h"

#include <algorithm>
#include <cmath>

namespace ContentTool {

namespace {

// The fields not marked as required have defaults that work together: a still, centred view of the
// whole width with a short fade.
struct ShotSource
{
    static void Describe(TypeBuilder<ShotSource>& type)
    {
        type.Field("picture", &ShotSource::picture).Required();
        type.Field("seconds", &ShotSource::seconds).Required();
        type.Field("zoomFrom", &ShotSource::zoomFrom);
        type.Field("zoomTo", &ShotSource::zoomTo);
        type.Field("panFrom", &ShotSource::panFrom);
        type.Field("panTo", &ShotSource::panTo);
        type.Field("fadeSeconds", &ShotSource::fadeSeconds);
    }

    std::string picture;
    float seconds = 0;

    /// At the start and at the end: 1 shows the picture's whole width, 2 half of it.
    float zoomFrom = 1;
    float zoomTo = 1;

    /// The middle of what shows, in fractions of the picture from its bottom left, at the start and at the end.
    Vector2 panFrom{0.5f, 0.5f};
    Vector2 panTo{0.5f, 0.5f};
    float fadeSeconds = 0.5f;
};

struct VideoSource
{
    static void Describe(TypeBuilder<VideoSource>& type)
    {
        type.Field("size", &VideoSource::size).Required();
        type.Field("framesPerSecond", &VideoSource::framesPerSecond).Required();
        type.Field("shots", &VideoSource::shots).Required();
    }

    Vector2Int size;
    int framesPerSecond = 0;
    std::vector<ShotSource> shots;
};

/// A shot with its picture painted, large enough for its closest view.
struct Shot
{
    ShotSource source;
    Bitmap picture;
    int frameCount = 0;
};

// Takes the pixel that holds the point. A point outside is moved to the nearest edge, so a view
// that reaches beyond the picture repeats its border pixels.
Pixel Sample(const Bitmap& picture, Vector2 point)
{
    const int x = std::clamp(static_cast<int>(point.x), 0, picture.Width() - 1);
    const int y = std::clamp(static_cast<int>(point.y), 0, picture.Height() - 1);
    return picture.At(x, y);
}

/// Four samples for each pixel, which keeps the slow zoom from shimmering.
Pixel SampleSmooth(const Bitmap& picture, Vector2 point, float step)
{
    // Four values of up to 255 add up to 1020, too much for a uint8_t, hence the int sums. Alpha
    // is left out, and the result is opaque.
    int r = 0;
    int g = 0;
    int b = 0;
    for (const Vector2& offset :
         {Vector2(-0.25f, -0.25f), Vector2(0.25f, -0.25f), Vector2(-0.25f, 0.25f), Vector2(0.25f, 0.25f)}) {
        // The step is the width of one video pixel in picture pixels, so the samples lie a quarter
        // of a video pixel from its middle, whatever the zoom.
        const Pixel pixel = Sample(picture, point + offset * step);
        r += pixel.r;
        g += pixel.g;
        b += pixel.b;
    }
    return {static_cast<uint8_t>(r / 4), static_cast<uint8_t>(g / 4), static_cast<uint8_t>(b / 4), 255};
}

Bitmap Film(const Shot& shot, int frame, Vector2Int size, float framesPerSecond)
{
    // Runs from 0 at the first frame to exactly 1 at the last: with 60 frames, frame 59 gives 59 /
    // 59. A shot of one frame stays at 0 instead of dividing by zero.
    const float progress =
        shot.frameCount > 1 ? static_cast<float>(frame) / static_cast<float>(shot.frameCount - 1) : 0;
    const float zoom = std::lerp(shot.source.zoomFrom, shot.source.zoomTo, progress);
    const Vector2 pan = shot.source.panFrom + (shot.source.panTo - shot.source.panFrom) * progress;

    const float seconds = static_cast<float>(frame) / framesPerSecond;
    const float fade = shot.source.fadeSeconds;
    // The nearer end of the shot decides. In a shot of 4 seconds at 15 frames per second with a
    // fade of 0.5, frame 3 is 0.2 seconds in and gets 0.2 / 0.5 = 0.4 of the light. Frame 0 is
    // black. A fade of 0 means full light throughout and avoids the division.
    const float light =
        fade > 0 ? std::clamp(std::min(seconds, shot.source.seconds - seconds) / fade, 0.0f, 1.0f) : 1.0f;

    const Vector2 pictureSize(static_cast<float>(shot.picture.Width()), static_cast<float>(shot.picture.Height()));
    // For a video 640 wide and a picture 704 wide, zoom 1 gives 1.1 picture pixels per video pixel
    // and zoom 1.1 gives 1. The same step serves both axes, so the picture is not stretched.
    const float step = pictureSize.x / (static_cast<float>(size.x) * zoom);
    const Vector2 viewSize = Vector2(static_cast<float>(size.x), static_cast<float>(size.y)) * step;
    // The bottom left corner of the view. Paint returns its rows from the bottom up, which is why
    // a pan's y can be used without turning it over.
    const Vector2 origin = Vector2(pan.x * pictureSize.x, pan.y * pictureSize.y) - viewSize * 0.5f;

    Bitmap picture(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const Vector2 point = origin + Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f) * step;
            Pixel pixel = SampleSmooth(shot.picture, point, step);
            pixel.r = static_cast<uint8_t>(static_cast<float>(pixel.r) * light);
            pixel.g = static_cast<uint8_t>(static_cast<float>(pixel.g) * light);
            pixel.b = static_cast<uint8_t>(static_cast<float>(pixel.b) * light);
            picture.At(x, y) = pixel;
        }
    }
    return picture;
}

} // namespace

void VideoCompiler::Compile(SourceFile& source) const
{
    const auto video = SourceFile::Read<VideoSource>(source.Yaml());
    if (video.size.x <= 0 || video.size.y <= 0 || video.size.x % 2 != 0 || video.size.y % 2 != 0) {
        throw ContentError(source.Location(), "a video's sides must be even and above 0");
    }
    if (video.framesPerSecond <= 0 || video.shots.empty()) {
        throw ContentError(source.Location(), "a video needs a frame rate and at least one shot");
    }

    std::vector<Shot> shots;
    for (const ShotSource& shotSource : video.shots) {
        // Painting for the closest zoom keeps the step in Film from falling below 1, where painted
        // pixels would be enlarged. The 1 in the list keeps the picture at least as wide as the
        // video when both zooms are smaller.
        const float closest = std::max({shotSource.zoomFrom, shotSource.zoomTo, 1.0f});
        const SvgDrawing drawing(source, shotSource.picture);
        const Vector2 drawingSize = drawing.Size();
        const int width = static_cast<int>(std::ceil(static_cast<float>(video.size.x) * closest));
        const int height = static_cast<int>(std::ceil(static_cast<float>(width) * drawingSize.y / drawingSize.x));
        // Rounding may give 0 frames for a very short shot, such as 0.01 seconds at 15 frames per
        // second, so each shot gets at least one.
        shots.push_back({
            .source = shotSource,
            .picture = drawing.Paint({width, height}),
            .frameCount = std::max(1, static_cast<int>(std::lround(shotSource.seconds * video.framesPerSecond))),
        });
    }

    int frameCount = 0;
    for (const Shot& shot : shots) {
        frameCount += shot.frameCount;
    }
    const auto fps = static_cast<float>(video.framesPerSecond);
    // The encoder counts frames through the whole video. With shots of 60 and 30 frames, frame 70
    // is past the first, so 60 is taken off and the second shot films its frame 10. The count
    // passed along is the sum of the same frame counts, so a number below it always finds its
    // shot.
    source.Write("mp4", EncodeVideo(frameCount, video.framesPerSecond, [&](int frame) {
                     for (const Shot& shot : shots) {
                         if (frame < shot.frameCount) {
                             return Film(shot, frame, video.size, fps);
                         }
                         frame -= shot.frameCount;
                     }
                     throw InvalidOperationError("A frame beyond the end of the video");
                 }));
}

} // namespace ContentTool
