#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd {

/// "coverlog": "coverlog print" writes the cover logs to the profile's "Log/OutOfCover" folder; "coverlog deploys"
/// lists the arena's spawn points and, in a build that compiles the cover-finding log in (LOG_COVER_FINDING), the
/// deployments onto covers that the battles registered.
class CoverLogCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(CoverLogCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "coverlog";
    static constexpr char DESCRIPTION[] =
        "print | deploys: writes the cover logs, or lists the deployments onto covers";

    static void Describe(TypeBuilder<CoverLogCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    static std::vector<std::string> Answer(std::string_view parameters);
};

} // namespace Halberd
