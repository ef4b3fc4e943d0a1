#pragma once

#include "content-tool/pipeline/SourceFile.h"
#include "engine/render/textures/Bitmap.h"

namespace ContentTool {

/// An SVG source with the theme's values filled in.
class SvgDrawing
{
public:
    /// Fails on what the painter would silently leave out.
    explicit SvgDrawing(SourceFile& source) : SvgDrawing(source, source.Path()) {}

    /// Another drawing, which becomes an input of the source.
    SvgDrawing(SourceFile& source, const std::string& path);

    /// An attribute of the root element.
    std::optional<std::string> Attribute(std::string_view name) const;
    /// That of the view box.
    Vector2 Size() const;
    Bitmap Paint(Vector2Int pixelSize) const;

private:
    std::string _text;
};

/// Numbers parted by spaces or commas. Throws unless there are `count` of them.
std::vector<float> ParseNumbers(std::string_view text, int count);

} // namespace ContentTool
