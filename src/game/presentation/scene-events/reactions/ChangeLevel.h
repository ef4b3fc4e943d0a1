#pragma once

#include "game/presentation/communicator/Receiver.h"

namespace Halberd {

/// The scenes that ChangeLevel has left, the oldest first. Reach it with Global<LevelHistory>().
struct LevelHistory
{
    /// Forgets the last visit to a scene and all that came after it. False when there was none.
    bool RewindTo(const std::string& levelName);

    std::vector<std::string> lastLevels;
};

/// Replaces every loaded scene by another.
class ChangeLevel final : public WiredReceiver
{
    DECLARE_TYPE(ChangeLevel, WiredReceiver);

public:
    static void Describe(TypeBuilder<ChangeLevel>& type);
    static void GoTo(const std::string& levelName);

    void Receive(const std::string& eventName, SceneObject* target) override;

private:
    void OnStart() override;
    Settings EventSettings() override { return {&_inChangeLevel}; }
    void GoToFromContent(const std::string& levelName) { GoTo(levelName); }

    std::string _level;
    std::string _inChangeLevel;
};

/// Opens the contact link of the platform as it starts, and leaves the scene.
class LaunchContactMail final : public Component
{
    DECLARE_TYPE(LaunchContactMail, Component);

public:
    static void Describe(TypeBuilder<LaunchContactMail>& type);

private:
    void OnStart() override;

    std::string _destinatioScene;
    std::string _mailToString;
};

} // namespace Halberd
