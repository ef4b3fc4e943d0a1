#pragma once

#include "game/battle/replay/ReplayViews.h"
#include "game/tools/console/ConsoleInterfaces.h"

namespace Halberd {

class HB_Replay;

/// Shows a track in the developer's console: its name and its value at the frame the replay was moved to.
template <class T>
class ConsoleReplayDataView final : public AbstractReplayDataView<T>
{
public:
    Ref<IReplayDataView> Clone() const override { return New<ConsoleReplayDataView<T>>(); }
    std::string OnSceneViewText() override { return this->Data().name() + " = " + this->Data().currentStringValue(); }
    void OnShow() override;
};

/// The console's views of the battle's agents, for every kind of track that they record.
class ConsoleReplayEntityViewFactory final : public AbstractReplayEntityViewFactory<ReplayEntityView>
{
public:
    ConsoleReplayEntityViewFactory();

protected:
    Ref<ReplayEntityView> NewView(const ReplayableEntityTrack& track) override;
};

/// "replay": views the battle's replay from the console. "replay load" makes a new replay model, which the battle's
/// observers record into when the build records replays, and moves its timeline every frame; "replay frame N" holds
/// it at a frame, "replay live" follows the battle again; "replay list" names the recorded agents, "replay show NAME
/// [TRACK]" prints the tracks of the first agent whose name holds NAME; "replay unload" drops the model.
class ReplayCommand final : public Pellam::ICommand
{
    DECLARE_TYPE(ReplayCommand, Pellam::ICommand);

public:
    static constexpr char NAME[] = "replay";
    static constexpr char DESCRIPTION[] = "load | frame N | live | list | show NAME [TRACK] | unload: views the "
                                          "in-memory replay of the battle's agents";

    static void Describe(TypeBuilder<ReplayCommand>& type);

    void Run(std::string_view parameters) override;
    void Run(std::string_view parameters, Pellam::History& history) override;

private:
    /// The lines of the answer.
    std::vector<std::string> Answer(std::string_view parameters);
    std::vector<std::string> Load();
    std::vector<std::string> HoldAt(std::string_view frameText);
    std::vector<std::string> FollowLive();
    std::vector<std::string> List() const;
    std::vector<std::string> Show(std::string_view parameters);
    std::vector<std::string> Unload();
    std::string Position() const;
    void OnUpdate();
    void SetLive(bool isLive);

    ConsoleReplayEntityViewFactory _views;
    bool _isLive = false;
};

} // namespace Halberd
