#include "platform/video/VideoCodecs.h"

#include "base/Error.h"
#include "base/object/ScopeExit.h"
#include "platform/SharedLibrary.h"

#include <algorithm>
#include <cstring>
#include <fmt/format.h>
#include <future>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine {
namespace {

constexpr int IO_BUFFER_BYTES = 64 << 10;

/// 1 is the finest and 31 the coarsest.
constexpr int QUANTISER = 3;

constexpr char VIDEO_PURPOSE[] = "Videos cannot be played or made";

/// The functions of the video libraries that the game calls. The libraries are opened with the first video read or
/// written, not with the game: with all that they link, loading them took a tenth of a launch, which plays no video
/// unless it is the first.
struct VideoLibraries
{
    SharedLibrary avutil{fmt::format("libavutil.so.{}", LIBAVUTIL_VERSION_MAJOR), VIDEO_PURPOSE};
    SharedLibrary avcodec{fmt::format("libavcodec.so.{}", LIBAVCODEC_VERSION_MAJOR), VIDEO_PURPOSE};
    SharedLibrary avformat{fmt::format("libavformat.so.{}", LIBAVFORMAT_VERSION_MAJOR), VIDEO_PURPOSE};
    SharedLibrary swscale{fmt::format("libswscale.so.{}", LIBSWSCALE_VERSION_MAJOR), VIDEO_PURPOSE};

    LIBRARY_FUNCTION(avutil, av_log_set_level);
    LIBRARY_FUNCTION(avutil, av_malloc);
    LIBRARY_FUNCTION(avutil, av_freep);
    LIBRARY_FUNCTION(avutil, av_frame_alloc);
    LIBRARY_FUNCTION(avutil, av_frame_free);
    LIBRARY_FUNCTION(avutil, av_frame_get_buffer);
    LIBRARY_FUNCTION(avcodec, avcodec_alloc_context3);
    LIBRARY_FUNCTION(avcodec, avcodec_free_context);
    LIBRARY_FUNCTION(avcodec, avcodec_parameters_to_context);
    LIBRARY_FUNCTION(avcodec, avcodec_parameters_from_context);
    LIBRARY_FUNCTION(avcodec, avcodec_open2);
    LIBRARY_FUNCTION(avcodec, avcodec_find_encoder);
    LIBRARY_FUNCTION(avcodec, avcodec_send_packet);
    LIBRARY_FUNCTION(avcodec, avcodec_receive_frame);
    LIBRARY_FUNCTION(avcodec, avcodec_flush_buffers);
    LIBRARY_FUNCTION(avcodec, avcodec_send_frame);
    LIBRARY_FUNCTION(avcodec, avcodec_receive_packet);
    LIBRARY_FUNCTION(avcodec, av_packet_alloc);
    LIBRARY_FUNCTION(avcodec, av_packet_free);
    LIBRARY_FUNCTION(avcodec, av_packet_unref);
    LIBRARY_FUNCTION(avcodec, av_packet_rescale_ts);
    LIBRARY_FUNCTION(avformat, avio_alloc_context);
    LIBRARY_FUNCTION(avformat, avio_context_free);
    LIBRARY_FUNCTION(avformat, avformat_alloc_context);
    LIBRARY_FUNCTION(avformat, avformat_open_input);
    LIBRARY_FUNCTION(avformat, avformat_close_input);
    LIBRARY_FUNCTION(avformat, av_find_input_format);
    LIBRARY_FUNCTION(avformat, av_find_best_stream);
    LIBRARY_FUNCTION(avformat, av_read_frame);
    LIBRARY_FUNCTION(avformat, avformat_alloc_output_context2);
    LIBRARY_FUNCTION(avformat, avformat_free_context);
    LIBRARY_FUNCTION(avformat, avformat_new_stream);
    LIBRARY_FUNCTION(avformat, avformat_write_header);
    LIBRARY_FUNCTION(avformat, av_interleaved_write_frame);
    LIBRARY_FUNCTION(avformat, av_write_trailer);
    LIBRARY_FUNCTION(swscale, sws_getContext);
    LIBRARY_FUNCTION(swscale, sws_freeContext);
    LIBRARY_FUNCTION(swscale, sws_scale);
    LIBRARY_FUNCTION(swscale, sws_scale_frame);
};

const VideoLibraries& Video()
{
    return LibraryTable<VideoLibraries>();
}

void FreeIo(AVIOContext* io)
{
    Video().av_freep(&io->buffer);
    Video().avio_context_free(&io);
}

using Io = std::unique_ptr<AVIOContext, decltype([](AVIOContext* owned) { FreeIo(owned); })>;
using Container =
    std::unique_ptr<AVFormatContext, decltype([](AVFormatContext* owned) { Video().avformat_close_input(&owned); })>;
using Codec =
    std::unique_ptr<AVCodecContext, decltype([](AVCodecContext* owned) { Video().avcodec_free_context(&owned); })>;
using Frame = std::unique_ptr<AVFrame, decltype([](AVFrame* owned) { Video().av_frame_free(&owned); })>;
using Packet = std::unique_ptr<AVPacket, decltype([](AVPacket* owned) { Video().av_packet_free(&owned); })>;
using Converter = std::unique_ptr<SwsContext, decltype([](SwsContext* owned) { Video().sws_freeContext(owned); })>;

void Require(bool hasSucceeded, const char* failure)
{
    if (!hasSucceeded) {
        throw FormatError(failure);
    }
}

Converter CreateConverter(Vector2Int fromSize, int fromFormat, Vector2Int toSize, AVPixelFormat toFormat)
{
    Converter converter(Video().sws_getContext(fromSize.x, fromSize.y, static_cast<AVPixelFormat>(fromFormat), toSize.x,
                                               toSize.y, toFormat, SWS_BILINEAR, nullptr, nullptr, nullptr));
    Require(converter != nullptr, "The video's pictures cannot be converted");
    return converter;
}

/// A file in memory, behind the library's callbacks.
struct MemoryFile
{
    static int Read(void* self, uint8_t* buffer, int size)
    {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        const size_t start = std::min(file.position, file.readable.size());
        const size_t count = file.readable.copy(reinterpret_cast<char*>(buffer), size, start);
        file.position += count;
        return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
    }

    static int Write(void* self, uint8_t* buffer, int size)
    {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        file.written.resize(std::max(file.written.size(), file.position + size));
        std::memcpy(file.written.data() + file.position, buffer, size);
        file.position += size;
        return size;
    }

    static int64_t Seek(void* self, int64_t offset, int origin)
    {
        MemoryFile& file = *static_cast<MemoryFile*>(self);
        if (origin == AVSEEK_SIZE) {
            return static_cast<int64_t>(std::max(file.readable.size(), file.written.size()));
        }
        if (origin != SEEK_SET || offset < 0) {
            return -1;
        }
        file.position = offset;
        return offset;
    }

    Io Open(bool isForWriting)
    {
        Video().av_log_set_level(AV_LOG_QUIET);
        auto* buffer = static_cast<unsigned char*>(Video().av_malloc(IO_BUFFER_BYTES));
        return Io(Video().avio_alloc_context(buffer, IO_BUFFER_BYTES, isForWriting, this, &Read, &Write, &Seek));
    }

    std::string_view readable;
    std::string written;
    size_t position = 0;
};

/// Pictures are decoded only when one is asked for, and then only from the last key picture that has come since the
/// one decoded before: a run that never shows them decodes none, and one that skips ahead decodes what it shows.
class Mp4Stream final : public VideoStream
{
public:
    explicit Mp4Stream(std::string_view bytes) : _file{bytes}, _io(_file.Open(false))
    {
        AVFormatContext* container = Video().avformat_alloc_context();
        container->pb = _io.get();
        Require(Video().avformat_open_input(&container, nullptr, Video().av_find_input_format("mp4"), nullptr) >= 0,
                "This is no video");
        _container.reset(container);

        const AVCodec* decoder = nullptr;
        const int index = Video().av_find_best_stream(container, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
        Require(index >= 0, "The video has no pictures that can be read");
        _track = container->streams[index];
        _codec.reset(Video().avcodec_alloc_context3(decoder));
        Require(Video().avcodec_parameters_to_context(_codec.get(), _track->codecpar) >= 0, "The video is damaged");
        Require(Video().avcodec_open2(_codec.get(), decoder, nullptr) >= 0, "The video is damaged");

        // The first picture is decoded now, as the container need not give the pictures' size, and shown when due.
        length = static_cast<double>(_track->duration) * av_q2d(_track->time_base);
        Require(length > 0 && ReadNext(), "The video is empty");
        _firstSeconds = Seconds(*_next);
        _owed.push_back(std::move(_next));
        ReadNext();
        DecodeOwed();
        Require(_hasPicture, "The video is empty");
        // Pictures are taken in the order they are stored, so each must be shown as soon as it is decoded.
        Require(_codec->has_b_frames == 0, "The video's pictures are not stored in the order they are shown");
        size = {_current->width, _current->height};
    }

    bool AdvanceTo(double time) override
    {
        bool hasMoved = false;
        if (!_hasShownFirst) {
            if (_firstSeconds > time) {
                return false;
            }
            _hasShownFirst = true;
            hasMoved = true;
        }
        while (_hasNext && Seconds(*_next) <= time) {
            if ((_next->flags & AV_PKT_FLAG_KEY) != 0 && !_owed.empty()) {
                // The pictures before a key picture are needed only to decode those up to it.
                _owed.clear();
                _mustRestart = true;
            }
            _owed.push_back(std::move(_next));
            hasMoved = true;
            ReadNext();
        }
        return hasMoved;
    }

    Bitmap Picture() override
    {
        DecodeOwed();
        Require(_hasPicture, "The video is damaged");

        // Every picture of a stream has the size and the format of its first, so the converter and its frame are made
        // once. The converter writes whole vectors, so it needs a frame with the library's padding.
        if (!_converter) {
            _converter = CreateConverter({_current->width, _current->height}, _current->format, size, AV_PIX_FMT_RGBA);
        }
        Require(Video().sws_scale_frame(_converter.get(), _converted.get(), _current.get()) >= 0,
                "The video is damaged");

        Bitmap picture(size);
        for (int row = 0; row < size.y; ++row) {
            const uint8_t* pixels = _converted->data[0] + row * _converted->linesize[0];
            std::memcpy(&picture.At(0, size.y - 1 - row), pixels, size.x * sizeof(Pixel));
        }
        return picture;
    }

private:
    double Seconds(const AVPacket& packet) const
    {
        const int64_t timestamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
        return static_cast<double>(timestamp) * av_q2d(_track->time_base);
    }

    /// The next packet of pictures. A damaged part ends them early.
    bool ReadNext()
    {
        _next.reset(Video().av_packet_alloc());
        while (Video().av_read_frame(_container.get(), _next.get()) >= 0) {
            if (_next->stream_index == _track->index) {
                _hasNext = true;
                return true;
            }
            Video().av_packet_unref(_next.get());
        }
        _hasNext = false;
        return false;
    }

    /// A packet that cannot be decoded leaves the picture before it.
    void DecodeOwed()
    {
        if (std::exchange(_mustRestart, false)) {
            Video().avcodec_flush_buffers(_codec.get());
        }
        for (const Packet& packet : _owed) {
            if (Video().avcodec_send_packet(_codec.get(), packet.get()) < 0) {
                continue;
            }
            // A call that gives no picture clears the frame it is given, so each is received into a spare one.
            while (Video().avcodec_receive_frame(_codec.get(), _decoded.get()) >= 0) {
                std::swap(_current, _decoded);
                _hasPicture = true;
            }
        }
        _owed.clear();
    }

    MemoryFile _file;
    Io _io;
    Container _container;
    const AVStream* _track = nullptr;
    Codec _codec;
    Packet _next;
    bool _hasNext = false;
    /// Due and not yet decoded, in the order they are stored, from a key picture or from the last one decoded.
    std::vector<Packet> _owed;
    bool _mustRestart = false;
    double _firstSeconds = 0;
    bool _hasShownFirst = false;
    Frame _current{Video().av_frame_alloc()};
    Frame _decoded{Video().av_frame_alloc()};
    bool _hasPicture = false;
    Converter _converter;
    Frame _converted{Video().av_frame_alloc()};
};

class Mp4Decoder final : public VideoDecoder
{
public:
    std::unique_ptr<VideoStream> Open(std::string_view bytes) override { return std::make_unique<Mp4Stream>(bytes); }

    /// Opens the libraries. A stream that is opened before they are waits for them, as the first to make the table
    /// does for everyone.
    void PrepareInBackground() override
    {
        if (!_libraries.valid()) {
            _libraries = std::async(std::launch::async, [] { static_cast<void>(Video()); });
        }
    }

private:
    std::future<void> _libraries;
};

Codec OpenEncoder(Vector2Int size, int framesPerSecond)
{
    const AVCodec* encoder = Video().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    Codec codec(Video().avcodec_alloc_context3(encoder));
    codec->width = size.x;
    codec->height = size.y;
    codec->time_base = {1, framesPerSecond};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = framesPerSecond * 2;
    codec->flags |= AV_CODEC_FLAG_QSCALE | AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    codec->global_quality = FF_QP2LAMBDA * QUANTISER;
    Require(Video().avcodec_open2(codec.get(), encoder, nullptr) >= 0, "No video of this size and rate can be written");
    return codec;
}

Frame ToFrame(Bitmap picture, const AVCodecContext& codec)
{
    Frame frame(Video().av_frame_alloc());
    frame->width = codec.width;
    frame->height = codec.height;
    frame->format = codec.pix_fmt;
    frame->quality = codec.global_quality;
    Require(Video().av_frame_get_buffer(frame.get(), 0) >= 0, "There is no memory for a picture");

    picture.FlipRows();
    const uint8_t* const planes[4] = {reinterpret_cast<const uint8_t*>(picture.Pixels().data())};
    const int strides[4] = {picture.Width() * static_cast<int>(sizeof(Pixel))};
    const Converter converter =
        CreateConverter(picture.Size(), AV_PIX_FMT_RGBA, {codec.width, codec.height}, codec.pix_fmt);
    Video().sws_scale(converter.get(), planes, strides, 0, picture.Height(), frame->data, frame->linesize);
    return frame;
}

/// With no frame, writes what the encoder still holds.
void WriteFrame(AVFormatContext& container, AVCodecContext& codec, const AVFrame* frame)
{
    Require(Video().avcodec_send_frame(&codec, frame) >= 0, "A picture cannot be encoded");
    const Packet packet(Video().av_packet_alloc());
    while (Video().avcodec_receive_packet(&codec, packet.get()) >= 0) {
        packet->duration = 1;
        Video().av_packet_rescale_ts(packet.get(), codec.time_base, container.streams[0]->time_base);
        Require(Video().av_interleaved_write_frame(&container, packet.get()) >= 0, "The video cannot be written");
    }
}

} // namespace

std::unique_ptr<VideoDecoder> CreateVideoDecoder()
{
    return std::make_unique<Mp4Decoder>();
}

std::string EncodeVideo(int frameCount, int framesPerSecond, FunctionRef<Bitmap(int)> drawFrame)
{
    MemoryFile file;
    const Io io = file.Open(true);
    const Bitmap first = drawFrame(0);
    const Codec codec = OpenEncoder(first.Size(), framesPerSecond);

    AVFormatContext* container = nullptr;
    Require(Video().avformat_alloc_output_context2(&container, nullptr, "mp4", nullptr) >= 0,
            "The video cannot be written");
    const ScopeExit close([container] { Video().avformat_free_context(container); });
    container->pb = io.get();
    Video().avcodec_parameters_from_context(Video().avformat_new_stream(container, nullptr)->codecpar, codec.get());
    Require(Video().avformat_write_header(container, nullptr) >= 0, "The video cannot be written");

    for (int index = 0; index < frameCount; ++index) {
        const Frame frame = ToFrame(index == 0 ? first : drawFrame(index), *codec);
        frame->pts = index;
        WriteFrame(*container, *codec, frame.get());
    }
    WriteFrame(*container, *codec, nullptr);
    Require(Video().av_write_trailer(container) >= 0, "The video cannot be written");
    return std::move(file.written);
}

} // namespace Engine
