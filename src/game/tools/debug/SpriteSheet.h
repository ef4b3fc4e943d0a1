#pragma once

#include "engine/scene/Component.h"

#include <filesystem>
#include <string>

namespace Engine {
class Bitmap;
} // namespace Engine

namespace Halberd {

/// Packs the PNG images of a folder, squares of one size, into one square sheet, row after row from the origin
/// corner. The name stays the one the effect artists know: SimpleSpritesheetGenerator.
class SimpleSpritesheetGenerator final : public Engine::Component
{
    DECLARE_TYPE(SimpleSpritesheetGenerator, Engine::Component);

public:
    static constexpr char EXTENSION[] = ".png";

    static void Describe(TypeBuilder<SimpleSpritesheetGenerator>& type);

    /// Builds the sheet and writes OUTPUT.png; false, having said why, when there is nothing to pack or it does not
    /// fit.
    static bool Generate(const std::string& sourceFolder, const std::string& outputFullFilename, int resolution);

    std::string sourceFolder;

    /// Without the extension.
    std::string outputFullFilename;

    /// Of a side of the sheet, in pixels.
    int resolution = 1024;

private:
    void OnStart() override;

    /// The image of a PNG file, at its own size.
    static Engine::Bitmap LoadTexture(const std::filesystem::path& filepath);
};

} // namespace Halberd
