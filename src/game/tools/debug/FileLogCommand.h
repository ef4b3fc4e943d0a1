#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd {

/// "filelog write": writes the keyed file logs to a new numbered folder of the profile's "FileLog" folder, in a build
/// that lists FILELOG in its log switches.
class FileLogCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(FileLogCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "filelog";
    static constexpr char DESCRIPTION[] = "write: writes the keyed file logs to the profile's FileLog folder";

    static void Describe(TypeBuilder<FileLogCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    static std::string Answer(std::string_view parameters);
};

} // namespace Halberd
