#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd {

/// "capture FOLDER [FRAMES] [RATE] [SIZE]": saves the centre of the next FRAMES frames (30), at RATE frames a second
/// of game time (30), as SIZE-pixel squares (128) in FOLDER, black made transparent.
class CaptureCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(CaptureCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "capture";
    static constexpr char DESCRIPTION[] = "FOLDER [FRAMES] [RATE] [SIZE]: saves the centre of the next frames as PNGs";

    static void Describe(TypeBuilder<CaptureCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    static std::string Answer(std::string_view parameters);
};

/// "spritesheet SOURCE OUTPUT [RESOLUTION]": packs the PNGs of SOURCE into OUTPUT.png, RESOLUTION pixels a side
/// (1024).
class SpriteSheetCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(SpriteSheetCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "spritesheet";
    static constexpr char DESCRIPTION[] = "SOURCE OUTPUT [RESOLUTION]: packs a folder's PNGs into one square sheet";

    static void Describe(TypeBuilder<SpriteSheetCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    static std::string Answer(std::string_view parameters);
};

/// "bench start KEY" and "bench end KEY": a named stopwatch, printed in milliseconds.
class BenchmarkCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(BenchmarkCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "bench";
    static constexpr char DESCRIPTION[] = "start KEY | end KEY: times what happens between the two";

    static void Describe(TypeBuilder<BenchmarkCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    static std::string Answer(std::string_view parameters);
};

} // namespace Halberd
