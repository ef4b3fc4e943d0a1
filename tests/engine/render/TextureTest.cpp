#include "base/text/Crc32.h"
#include "engine/render/textures/Texture2D.h"
#include "support/engine/EngineTest.h"

#include <algorithm>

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

/// The file with the data of its first chunk of `type` overwritten by zeros, which the libraries cannot inflate, and
/// the chunk's checksum made again when `keepsChecksum`.
std::string Zeroed(std::string png, std::string_view type, bool keepsChecksum)
{
    const size_t typeAt = png.find(type);
    const uint32_t length = static_cast<uint8_t>(png[typeAt - 4]) << 24 | static_cast<uint8_t>(png[typeAt - 3]) << 16 |
                            static_cast<uint8_t>(png[typeAt - 2]) << 8 | static_cast<uint8_t>(png[typeAt - 1]);
    std::fill_n(png.begin() + static_cast<std::ptrdiff_t>(typeAt + 4), length, '\0');
    if (keepsChecksum) {
        const uint32_t checksum = Crc32::OfBytes(std::string_view(png).substr(typeAt, 4 + length));
        for (int index = 0; index < 4; ++index) {
            png[typeAt + 4 + length + index] = static_cast<char>(checksum >> (24 - 8 * index));
        }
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

    const Texture2D undecodable(Texture2D::PngFile{Zeroed(png, "IDAT", /*keepsChecksum=*/true)});
    EXPECT_EQ(undecodable.Size(), Vector2Int(64, 64));
    EXPECT_THROW(undecodable.Pixels(), FormatError);
}

} // namespace
} // namespace Engine
