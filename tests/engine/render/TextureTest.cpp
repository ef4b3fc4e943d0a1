/*
 * Checks how pictures go into PNG bytes and come back, through Bitmap and through a Texture2D made
 * from a file. Making such a texture checks the file's chunks and gives its size, while the pixel
 * data is decoded when Pixels asks for it, so damage can show at either point. FindFirst and
 * RemakeChecksum let a test damage one chunk and choose whether its checksum still fits. WritePng
 * uses libpng directly to make files in other layouts.
 */
#include "base/text/Crc32.h"
#include "engine/render/textures/Texture2D.h"
#include "support/engine/EngineTest.h"

#include <algorithm>
#include <png.h>
#include <vector>

namespace Engine {
namespace {

Bitmap Picture()
{
    Bitmap picture({3, 2}, Color::RED);
    picture.At(2, 1) = Pixel::FromColor(Color::BLUE);
    return picture;
}

TEST(TextureTest, APngTextureHasItsSizeAtOnceAndItsPixelsWhenAskedForAndCanBeChangedLikeAnother)
{
    const std::string png = Picture().ToPng();
    Texture2D texture(Texture2D::PngFile{png});
    EXPECT_EQ(texture.Size(), Vector2Int(3, 2));
    EXPECT_TRUE(std::ranges::equal(texture.Pixels().Pixels(), Picture().Pixels()));

    Texture2D pasted(Texture2D::PngFile{png});
    pasted.Paste(Bitmap({1, 1}, Color::GREEN), {0, 0});
    EXPECT_EQ(pasted.Pixels().At(0, 0), Pixel::FromColor(Color::GREEN));
    EXPECT_EQ(pasted.Pixels().At(2, 1), Pixel::FromColor(Color::BLUE));

    Texture2D replaced(Texture2D::PngFile{png});
    replaced.SetPixels(Bitmap({5, 5}, Color::WHITE));
    EXPECT_EQ(replaced.Size(), Vector2Int(5, 5));
    EXPECT_EQ(replaced.Pixels().At(4, 4), Pixel::FromColor(Color::WHITE));
}

/// Pixels that do not repeat, so that the picture's data takes most of its file.
std::string NoisyPng()
{
    Bitmap noise({64, 64});
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            noise.At(x, y) = {static_cast<uint8_t>(x * 7 + y * 13), static_cast<uint8_t>(x * y), 0, 255};
        }
    }
    return noise.ToPng();
}

TEST(TextureTest, EachEffortOfPngGivesBackEveryPixelOfAPictureThatHasAny)
{
    EXPECT_THROW(Bitmap({0, 3}).ToPng(), InvalidOperationError);

    for (const Vector2Int& size : {Vector2Int(1, 1), Vector2Int(3, 5), Vector2Int(67, 2)}) {
        Bitmap picture(size);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                // Alpha runs from 3 to 69 over these sizes and is never opaque, so colours
                // multiplied by alpha on the way would not come back the same.
                picture.At(x, y) = {static_cast<uint8_t>(x * 37), static_cast<uint8_t>(y * 91),
                                    static_cast<uint8_t>(x ^ y), static_cast<uint8_t>(x * y + 3)};
            }
        }
        for (const PngEffort effort : {PngEffort::SMALLEST, PngEffort::FASTEST}) {
            const Bitmap read = Bitmap::FromPng(picture.ToPng(effort));
            EXPECT_EQ(read.Size(), size);
            EXPECT_TRUE(std::ranges::equal(read.Pixels(), picture.Pixels())) << size.x << " by " << size.y;
        }
    }
}

// Where a PNG chunk lies in the file. A chunk is a four-byte length, a four-byte type, the data
// and a four-byte checksum, so the data starts at typeAt + 4. The header chunk has its type at 12
// and 13 bytes of data, which puts its checksum at 12 + 4 + 13 = 29.
struct Chunk
{
    size_t typeAt = 0;
    uint32_t length = 0;
};

Chunk FindFirst(std::string_view png, std::string_view type)
{
    const size_t typeAt = png.find(type);
    // The length is stored before the type, highest byte first. The casts keep a byte of 128 or
    // more from being sign-extended where char is signed.
    const uint32_t length = static_cast<uint8_t>(png[typeAt - 4]) << 24 | static_cast<uint8_t>(png[typeAt - 3]) << 16 |
                            static_cast<uint8_t>(png[typeAt - 2]) << 8 | static_cast<uint8_t>(png[typeAt - 1]);
    return {typeAt, length};
}

void RemakeChecksum(std::string& png, Chunk chunk)
{
    // The checksum covers the type and the data but not the length, hence the 4 added here. It is
    // written back highest byte first, with shifts of 24, 16, 8 and 0.
    const uint32_t checksum = Crc32::OfBytes(std::string_view(png).substr(chunk.typeAt, 4 + chunk.length));
    for (int index = 0; index < 4; ++index) {
        png[chunk.typeAt + 4 + chunk.length + index] = static_cast<char>(checksum >> (24 - 8 * index));
    }
}

/// The file with the data of its first chunk of `type` overwritten by zeros, which the libraries cannot inflate, and
/// the chunk's checksum made again when `keepsChecksum`.
std::string Zeroed(std::string png, std::string_view type, bool keepsChecksum)
{
    const Chunk chunk = FindFirst(png, type);
    // A zlib stream opens with a byte that names its method, and zero does not name deflate. The
    // data keeps its length, so the offsets in chunk still hold.
    std::fill_n(png.begin() + static_cast<std::ptrdiff_t>(chunk.typeAt + 4), chunk.length, '\0');
    if (keepsChecksum) {
        RemakeChecksum(png, chunk);
    }
    return png;
}

TEST(TextureTest, AFileCutShortOrChangedIsRefusedAtOnceAndDataThatCannotBeDecodedWhenItIsAskedFor)
{
    const std::string png = NoisyPng();
    EXPECT_THROW(Texture2D(Texture2D::PngFile{"not a picture"}), FormatError);
    EXPECT_THROW(Texture2D(Texture2D::PngFile{png.substr(0, png.size() / 2)}), FormatError);
    EXPECT_THROW(Texture2D(Texture2D::PngFile{png.substr(0, png.size() - 1)}), FormatError);
    EXPECT_THROW(Texture2D(Texture2D::PngFile{Zeroed(png, "IDAT", /*keepsChecksum=*/false)}), FormatError);

    // With the checksum right again, nothing shows until the data is inflated: the texture is made
    // and knows its size, and Pixels is what throws.
    const Texture2D undecodable(Texture2D::PngFile{Zeroed(png, "IDAT", /*keepsChecksum=*/true)});
    EXPECT_EQ(undecodable.Size(), Vector2Int(64, 64));
    EXPECT_THROW(undecodable.Pixels(), FormatError);
}

TEST(TextureTest, DecodingRefusesAChunkWhoseChecksumIsWrongButNotAStreamWhoseSumAloneIs)
{
    const std::string png = Picture().ToPng();
    for (const std::string_view type : {"IHDR", "IDAT"}) {
        std::string damaged = png;
        const Chunk chunk = FindFirst(png, type);
        damaged[chunk.typeAt + 4 + chunk.length] ^= 1;
        EXPECT_THROW(Bitmap::FromPng(damaged), FormatError) << type;
    }

    // The stream's Adler-32 is the last four bytes of its data, in the picture's one chunk of data; the chunks'
    // checksums are what guard the file.
    std::string summedWrong = png;
    const Chunk data = FindFirst(png, "IDAT");
    summedWrong[data.typeAt + 4 + data.length - 1] ^= 1;
    RemakeChecksum(summedWrong, data);
    EXPECT_TRUE(std::ranges::equal(Bitmap::FromPng(summedWrong).Pixels(), Picture().Pixels()));
}

/// How a file that another program wrote may pack its pixels, which the game's own writer never does.
struct PngLayout
{
    const char* name;
    int colorType;
    int bitDepth;
    int interlace;
    /// The file's rows, top first, each as the file packs it.
    std::vector<std::vector<png_byte>> rows;
    /// The pixels that decoding gives, top row first.
    std::vector<std::vector<Pixel>> pixels;
};

// The width comes from the first row of pixels and the height from the number of packed rows, so a
// layout needs at least one row of each.
std::string WritePng(const PngLayout& layout)
{
    const std::vector<png_color> palette = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    // One alpha fewer than there are colours: a palette entry without one is opaque, so the blue
    // entry decodes with 255.
    const std::vector<png_byte> paletteAlphas = {0, 128};
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const auto append = [](png_structp png, png_bytep data, size_t length) {
        static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
    };
    // The callbacks capture nothing, as libpng takes plain functions, so the string reaches append
    // through the io pointer. The empty flush is needed too: with none given, libpng would use its
    // own, which takes that pointer for a FILE.
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    png_set_IHDR(png, info, static_cast<png_uint_32>(layout.pixels[0].size()),
                 static_cast<png_uint_32>(layout.rows.size()), layout.bitDepth, layout.colorType, layout.interlace,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (layout.colorType == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, paletteAlphas.data(), static_cast<int>(paletteAlphas.size()), nullptr);
    }
    png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    // Seven passes for Adam7, one without interlacing. Each pass is handed all the rows, and
    // libpng picks the pixels that belong to it.
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass) {
        for (const std::vector<png_byte>& row : layout.rows) {
            png_write_row(png, row.data());
        }
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST(TextureTest, APngFileOfAnyLayoutDecodesToItsColoursWithAlpha)
{
    const Pixel black{0, 0, 0, 255};
    const Pixel white{255, 255, 255, 255};
    // The grey row 0b00011000 holds the samples 0, 1 and 2 and two spare bits; 2 bits reach up to
    // 3, so a step is 255 / 3 = 85 and they decode to 0, 85 and 170. The palette row 0x01, 0x20
    // holds the indices 0, 1 and 2. Both bytes of each 16-bit sample are equal, so 0x1212 gives
    // 0x12 whether it is rounded or cut.
    const std::vector<PngLayout> layouts = {
        {"grey of 2 bits",
         PNG_COLOR_TYPE_GRAY,
         2,
         PNG_INTERLACE_NONE,
         {{0b00'01'10'00}, {0b11'11'00'00}},
         {{black, {85, 85, 85, 255}, {170, 170, 170, 255}}, {white, white, black}}},
        {"grey with alpha",
         PNG_COLOR_TYPE_GRAY_ALPHA,
         8,
         PNG_INTERLACE_NONE,
         {{10, 0, 20, 128, 30, 255}, {40, 1, 50, 2, 60, 3}},
         {{{10, 10, 10, 0}, {20, 20, 20, 128}, {30, 30, 30, 255}},
          {{40, 40, 40, 1}, {50, 50, 50, 2}, {60, 60, 60, 3}}}},
        {"a palette with transparency, interlaced",
         PNG_COLOR_TYPE_PALETTE,
         4,
         PNG_INTERLACE_ADAM7,
         {{0x01, 0x20}, {0x21, 0x00}},
         {{{255, 0, 0, 0}, {0, 255, 0, 128}, {0, 0, 255, 255}}, {{0, 0, 255, 255}, {0, 255, 0, 128}, {255, 0, 0, 0}}}},
        {"16-bit colour, interlaced",
         PNG_COLOR_TYPE_RGB,
         16,
         PNG_INTERLACE_ADAM7,
         {{0x12, 0x12, 0x34, 0x34, 0x56, 0x56, 0xff, 0xff, 0, 0, 0x80, 0x80, 1, 1, 2, 2, 3, 3},
          {0, 0, 0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x7f, 0x7f, 0x80, 0x80, 0x81, 0x81}},
         {{{0x12, 0x34, 0x56, 255}, {255, 0, 0x80, 255}, {1, 2, 3, 255}}, {black, white, {0x7f, 0x80, 0x81, 255}}}},
    };
    for (const PngLayout& layout : layouts) {
        const Bitmap read = Bitmap::FromPng(WritePng(layout));
        ASSERT_EQ(read.Size(), Vector2Int(3, 2)) << layout.name;
        for (int x = 0; x < 3; ++x) {
            // The layouts list the top row first while a Bitmap counts y from the bottom, so their
            // row 0 is found at y = 1.
            EXPECT_EQ(read.At(x, 1), layout.pixels[0][x]) << layout.name << ", top row, pixel " << x;
            EXPECT_EQ(read.At(x, 0), layout.pixels[1][x]) << layout.name << ", bottom row, pixel " << x;
        }
    }
}

} // namespace
} // namespace Engine
