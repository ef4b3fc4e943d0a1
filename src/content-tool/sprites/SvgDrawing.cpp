#include "content-tool/sprites/SvgDrawing.h"

#include "base/containers/Lists.h"
#include "base/object/ScopeExit.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "content-tool/source/Variables.h"
#include "platform/SharedLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

namespace ContentTool {

namespace {

constexpr std::string_view UNPAINTABLE[] = {"<text", "<use", "<image", "<clipPath", "<mask", "<filter", "<pattern"};

/// The functions of SDL's image library, and of SDL that it links, that a drawing calls. They are opened with the first
/// drawing painted, not with the program, as SDL is with the first window (see SdlWindow).
struct SdlImageLibrary
{
    SharedLibrary library{"libSDL2_image-2.0.so.0", "Drawings cannot be painted"};

    LIBRARY_FUNCTION(library, SDL_RWFromConstMem);
    LIBRARY_FUNCTION(library, IMG_LoadSizedSVG_RW);
    LIBRARY_FUNCTION(library, SDL_RWclose);
    LIBRARY_FUNCTION(library, SDL_GetError);
    LIBRARY_FUNCTION(library, SDL_FreeSurface);
    LIBRARY_FUNCTION(library, SDL_ConvertPixels);
};

const SdlImageLibrary& SdlImage()
{
    return LibraryTable<SdlImageLibrary>();
}

/// Replaces each `$name`, which runs to the end of its value.
std::string WithThemeValues(std::string line, const Variables& theme, const SourceLocation& location)
{
    for (size_t start = line.find('$'); start != std::string::npos; start = line.find('$', start + 1)) {
        const size_t length = line.find_first_of("\"'; ", start) - start;
        line.replace(start, length, theme.Resolve({.location = location, .text = line.substr(start, length)}).Text());
    }
    return line;
}

} // namespace

SvgDrawing::SvgDrawing(SourceFile& source, const std::string& path)
{
    int lineNumber = 0;
    for (const std::string& line : Strings::SplitLines(source.Bytes(path))) {
        const SourceLocation location = source.Location(path, ++lineNumber);
        for (const std::string_view element : UNPAINTABLE) {
            if (Strings::Contains(line, element)) {
                throw ContentError(location, fmt::format("a sprite cannot have {}>", element));
            }
        }
        // Asking for the theme makes it an input, so only drawings that use it do.
        _text += Strings::Contains(line, "$") ? WithThemeValues(line, Variables(source.Theme()), location) : line;
        _text += ' ';
    }
}

std::optional<std::string> SvgDrawing::Attribute(std::string_view name) const
{
    const size_t root = _text.find("<svg");
    const std::string opening = fmt::format(" {}=\"", name);
    const size_t found = _text.find(opening, root);
    if (found == std::string::npos || found > _text.find('>', root)) {
        return std::nullopt;
    }
    const size_t start = found + opening.size();
    return _text.substr(start, _text.find('"', start) - start);
}

Vector2 SvgDrawing::Size() const
{
    const std::optional<std::string> viewBox = Attribute("viewBox");
    if (!viewBox) {
        throw FormatError("the drawing needs a viewBox");
    }
    const std::vector<float> box = ParseNumbers(*viewBox, 4);
    return {box[2], box[3]};
}

Bitmap SvgDrawing::Paint(Vector2Int pixelSize) const
{
    SDL_RWops* stream = SdlImage().SDL_RWFromConstMem(_text.data(), Count(_text));
    SDL_Surface* surface = SdlImage().IMG_LoadSizedSVG_RW(stream, pixelSize.x, pixelSize.y);
    SdlImage().SDL_RWclose(stream);
    if (!surface) {
        throw FormatError(fmt::format("the drawing cannot be painted: {}", SdlImage().SDL_GetError()));
    }
    const ScopeExit release([surface] { SdlImage().SDL_FreeSurface(surface); });

    // The painter rounds its own way, and may come out a pixel larger or smaller.
    Bitmap picture(pixelSize);
    SdlImage().SDL_ConvertPixels(std::min(surface->w, pixelSize.x), std::min(surface->h, pixelSize.y),
                                 surface->format->format, surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32,
                                 picture.Pixels().data(), pixelSize.x * static_cast<int>(sizeof(Pixel)));
    picture.FlipRows();
    return picture;
}

std::vector<float> ParseNumbers(std::string_view text, int count)
{
    std::vector<float> numbers;
    for (const std::string& word : Strings::Split(Strings::Replace(text, ",", " "), ' ', Strings::EmptyPieces::DROP)) {
        numbers.push_back(Numbers::Parse<float>(word));
    }
    if (Count(numbers) != count) {
        throw FormatError(fmt::format("'{}' should be {} numbers", text, count));
    }
    return numbers;
}

} // namespace ContentTool
