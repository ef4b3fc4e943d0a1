/*
 * Packs a folder's PNG files into one square sheet, either when the component starts or when other
 * code calls the static Generate. The paths are collected and sorted, the first image's width sets
 * the block, and the capacity is checked before anything is drawn. The sprites are then loaded one
 * at a time and pasted, and the sheet is written last, so a refused folder leaves no output.
 */
#include "game/tools/debug/SpriteSheet.h"

#include "base/files/Files.h"
#include "base/log/Console.h"
#include "engine/render/textures/Bitmap.h"

#include <filesystem>

namespace Halberd {

void SimpleSpritesheetGenerator::Describe(TypeBuilder<SimpleSpritesheetGenerator>& type)
{
    type.Field("sourceFolder", &SimpleSpritesheetGenerator::sourceFolder);
    type.Field("outputFullFilename", &SimpleSpritesheetGenerator::outputFullFilename);
    type.Field("resolution", &SimpleSpritesheetGenerator::resolution);
}

void SimpleSpritesheetGenerator::OnStart()
{
    Generate(sourceFolder, outputFullFilename, resolution);
}

Bitmap SimpleSpritesheetGenerator::LoadTexture(const std::filesystem::path& filepath)
{
    return Bitmap::FromPng(Files::Read(filepath));
}

bool SimpleSpritesheetGenerator::Generate(const std::string& sourceFolder, const std::string& outputFullFilename,
                                          int resolution)
{
    if (!std::filesystem::is_directory(sourceFolder)) {
        return false;
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(sourceFolder)) {
        // The comparison is exact, so "a.PNG" is left out, and subfolders are not entered.
        if (entry.is_regular_file() && entry.path().extension() == EXTENSION) {
            files.push_back(entry.path());
        }
    }
    if (files.empty()) {
        return false;
    }
    // The folder's own order is no order at all; the frames are numbered, so their names give it.
    std::ranges::sort(files);

    const Bitmap first = LoadTexture(files.front());
    const int block = first.Width();
    // Whole blocks only: a row holds floor(resolution / block) of them, and the last must not reach past the sheet.
    const int perRow = block > 0 ? resolution / block : 0;
    // With a resolution of 1024 and a block of 100, perRow is 10 and up to 100 files fit. The
    // product is taken in long long so that it cannot overflow an int.
    if (perRow == 0 || static_cast<long long>(perRow) * perRow < static_cast<long long>(files.size())) {
        Console::Error("TOO MANY SPRITES!");
        return false;
    }

    Bitmap sheet({resolution, resolution}, Color::CLEAR);
    int x = 0;
    int y = 0;
    for (const std::filesystem::path& file : files) {
        const Bitmap sprite = LoadTexture(file);
        // A larger sprite is cut to the block, so it cannot cover its neighbours; a smaller one
        // keeps its size.
        sheet.Paste(sprite.Crop({0, 0, std::min(block, sprite.Width()), std::min(block, sprite.Height())}), {x, y});
        // Moves right only if another whole block fits after this one. At 1024 and 100, x = 800
        // gives 1000 and moves on to 900; there 1100 is too much, and a new row starts.
        if (x + 2 * block <= resolution) {
            x += block;
        } else {
            x = 0;
            y += block;
        }
    }
    Files::Write(outputFullFilename + EXTENSION, sheet.ToPng());
    Console::Log("DONE!");
    return true;
}

} // namespace Halberd
