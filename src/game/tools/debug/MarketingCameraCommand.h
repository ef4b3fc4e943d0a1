#pragma once

#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd {

class MarketingCamera;

/// "marketing": drives the battle scene's marketing camera. "on" and "off" take over the battle camera and give it
/// back; "ui" and "pause" switch the interface and the pause; "attach NAME" and "look NAME" attach the camera to, or
/// aim it at, the scene object of that name; "free" lets go of both.
class MarketingCameraCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(MarketingCameraCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "marketing";
    static constexpr char DESCRIPTION[] = "on | off | ui | pause | attach NAME | look NAME | free: the free camera "
                                          "for filming a battle";
    static constexpr char OBJECT_NAME[] = "MarketingCamera";

    static void Describe(TypeBuilder<MarketingCameraCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    static std::string Answer(std::string_view parameters);
};

} // namespace Halberd
