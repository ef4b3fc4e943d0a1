/*
 * Answers the "replay" console command by driving the replay held by ReplayApplication. Both Run
 * overloads pass their text to Answer, which picks one handler by the first word and gets back
 * lines to print. While the command is live, its OnUpdate is bound to the game's frame event and
 * moves the timeline; holding a frame or unloading unbinds it. "show" mounts a view from the
 * console's factory, reads its visible tracks as text and disposes of it within the same call.
 */
#include "game/tools/replay/ReplayConsoleViewer.h"

#include "base/log/Console.h"
#include "base/text/Numbers.h"
#include "base/text/Strings.h"
#include "framework/core/GameAccessor.h"
#include "framework/core/Lifecycle.h"
#include "game/battle/replay/AgentReplay.h"
#include "game/battle/replay/AgentReplayTracks.h"
#include "game/battle/replay/ReplayApplication.h"
#include "game/tools/console/ConsoleMarks.h"
#include "game/tools/console/History.h"

#include <fmt/format.h>

#include <typeinfo>

namespace Halberd {

// The body lives in this file, so the template is complete only here. The factory's constructor
// below instantiates it for the kinds of track it adds; use with another type elsewhere would not
// find this definition.
template <class T>
void ConsoleReplayDataView<T>::OnShow()
{
    Console::Log(fmt::format("[Replay] {}: {}", this->_track.entityName, OnSceneViewText()));
}

ConsoleReplayEntityViewFactory::ConsoleReplayEntityViewFactory()
{
    // The argument exists only to let T be deduced, as a lambda's template parameter is awkward to
    // name in a call. Each view is stored under the type_index of its track type, so a new kind of
    // track needs its own line below.
    const auto add = [this]<class T>(std::type_identity<T>) {
        _dataVisualizerPatterns.Add(std::type_index(typeid(T)), New<ConsoleReplayDataView<T>>());
    };
    add(std::type_identity<ReplayableInteger>());
    add(std::type_identity<ReplayableFloat>());
    add(std::type_identity<ReplayableVector3>());
    add(std::type_identity<ReplayablePosition>());
    add(std::type_identity<ReplayableStat>());
    add(std::type_identity<ReplayableTag>());
    add(std::type_identity<ReplayableWeaponState>());
    add(std::type_identity<ReplayableWeaponBlockState>());
    add(std::type_identity<ReplayableWeaponMagazine>());
    add(std::type_identity<ReplayableWeaponCritBullets>());
    add(std::type_identity<ReplayableWeaponCritFirstIndex>());
}

Ref<ReplayEntityView> ConsoleReplayEntityViewFactory::NewView(const ReplayableEntityTrack& track)
{
    return New<ReplayEntityView>(track);
}

void ReplayCommand::Describe(TypeBuilder<ReplayCommand>& type)
{
    type.Mark(Pellam::DisplayName{NAME, DESCRIPTION});
    // The live flag and the frame binding belong to the object, so "replay frame" has to reach the
    // same instance that "replay load" made live.
    type.Mark(Pellam::SingleInstanceAttribute());
}

void ReplayCommand::Run(std::string_view parameters)
{
    for (const std::string& line : Answer(parameters)) {
        Console::Log("[Replay] " + line);
    }
}

void ReplayCommand::Run(std::string_view parameters, Pellam::History& history)
{
    // Here the lines go to the console's history without the "[Replay]" prefix. They can be moved
    // because the vector is this call's own.
    for (std::string& line : Answer(parameters)) {
        history.PushRecord({Pellam::HistoryRecordType::Output, std::move(line)});
    }
}

std::vector<std::string> ReplayCommand::Answer(std::string_view parameters)
{
    const std::string trimmed = Strings::Trim(parameters);
    const size_t space = trimmed.find(' ');
    // Splits at the first space: "show Bob Ammo" gives the word "show" and the rest "Bob Ammo".
    // With no space, find returns npos, and substr then takes the whole text.
    const std::string word = trimmed.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : Strings::Trim(trimmed.substr(space + 1));
    // Comes before the check for a replay, because it is the one word that has to work without
    // one.
    if (word == "load") {
        return Load();
    }
    if (!ReplayApplication::instance().replay()) {
        return {"No replay is loaded: type \"replay load\" before the battle."};
    }
    if (word == "frame") {
        return HoldAt(rest);
    }
    if (word == "live") {
        return FollowLive();
    }
    if (word == "list") {
        return List();
    }
    if (word == "show") {
        return Show(rest);
    }
    if (word == "unload") {
        return Unload();
    }
    // An unknown or empty word gets the list of commands, but only while a replay is loaded;
    // without one, the answer above comes first.
    return {DESCRIPTION};
}

std::vector<std::string> ReplayCommand::Load()
{
    // Runs also when a replay is already loaded, and hands over a new model. If the command was
    // live already, SetLive changes nothing and the frame binding carries on with the new model.
    ReplayApplication::instance().LoadReplayModel(New<HB_Replay>());
    SetLive(true);
    std::vector<std::string> lines{"A new replay is loaded. " + Position()};
    if (!IS_REPLAY_ENABLED) {
        lines.emplace_back("This build records no agent: it is built with IS_REPLAY_ENABLED off.");
    }
    return lines;
}

std::vector<std::string> ReplayCommand::HoldAt(std::string_view frameText)
{
    // Parsed before anything changes, so text that is no number leaves the replay live or held as
    // it was.
    const std::optional<int> frame = Numbers::TryParse<int>(frameText);
    if (!frame) {
        return {fmt::format("\"{}\" is not a frame.", frameText)};
    }
    // While held, the timeline is not moved, so it does not snap back to its ceiling.
    SetLive(false);
    ReplayApplication::instance().replay()->timeline()->SetCurrentFrame(*frame);
    return {Position()};
}

std::vector<std::string> ReplayCommand::FollowLive()
{
    SetLive(true);
    // Moves the timeline at once rather than at the next frame event, so the position in the
    // answer is no longer simply the held one.
    OnUpdate();
    return {Position()};
}

std::vector<std::string> ReplayCommand::List() const
{
    const std::vector<Ref<IReplayableEntity>>& entities = ReplayApplication::instance().replay()->entities();
    std::vector<std::string> lines{fmt::format("{} recorded. {}", entities.size(), Position())};
    for (const Ref<IReplayableEntity>& entity : entities) {
        lines.push_back(fmt::format("{} ({} tracks)", entity->name(), entity->dataCount()));
    }
    return lines;
}

std::vector<std::string> ReplayCommand::Show(std::string_view parameters)
{
    const size_t space = parameters.find(' ');
    const std::string_view name = parameters.substr(0, space);
    const std::string trackName = space == std::string_view::npos ? "" : Strings::Trim(parameters.substr(space + 1));
    Ref<IReplayableEntity> entity;
    for (const Ref<IReplayableEntity>& candidate : ReplayApplication::instance().replay()->entities()) {
        // A part of the name is enough and the first match in the recorded order wins. The empty
        // name is refused because find would report it in every string, and "show" alone would
        // pick the first agent.
        if (!name.empty() && candidate->name().find(name) != std::string::npos) {
            entity = candidate;
            break;
        }
    }
    if (!entity) {
        return {fmt::format("No recorded agent is named like \"{}\".", name)};
    }

    const Ref<IReplayEntityView> view = _views.Mount(ReplayableEntityTrack::Of(*entity));
    if (!trackName.empty()) {
        for (const Ref<IReplayDataView>& data : view->data()) {
            // Unlike the agent's name, the track's must match in full, and it may hold spaces
            // since it is all that follows the first one.
            const bool isChosen = data->data()->name() == trackName;
            // Every track gets a filter with its own id, not just the chosen one. The agent's id
            // goes only into the chosen track's filter; the others list no agent. Without a track
            // name no filter is sent at all.
            ReplayableDataFilter filter{.name = trackName, .dataId = data->data()->id()};
            if (isChosen) {
                filter.entitiesIds.push_back(entity->id());
            }
            view->UpdateDataVisibility(filter);
        }
    }
    std::vector<std::string> lines{fmt::format("{}, {}", entity->name(), Position())};
    for (const Ref<IReplayDataView>& data : view->data()) {
        if (data->isShowed()) {
            // The text is taken while the view is still mounted, as Dispose follows below.
            lines.push_back(data->OnSceneViewText());
        }
    }
    view->OnShow();
    view->Dispose();
    return lines;
}

std::vector<std::string> ReplayCommand::Unload()
{
    // Unbinds from the frame event before the replay goes, and resets the flag so that a later
    // "replay load" binds again.
    SetLive(false);
    ReplayApplication::Dispose();
    return {"The replay is dropped."};
}

std::string ReplayCommand::Position() const
{
    const Ref<IReplay>& replay = ReplayApplication::instance().replay();
    // Checks both the replay and its timeline, and gives an empty text when either is absent, so
    // callers can append the result as it is.
    const IReplayTimeline* timeline = replay ? replay->timeline().Get() : nullptr;
    if (!timeline) {
        return {};
    }
    return fmt::format("Frame {} of {}{}.", timeline->currentFrame(), timeline->ceilingFrame(),
                       _isLive ? ", following the battle" : ", held");
}

void ReplayCommand::OnUpdate()
{
    // The binding can outlast a replay that was dropped elsewhere; such a frame does nothing.
    if (const Ref<IReplay> replay = ReplayApplication::instance().replay()) {
        replay->timeline()->Update();
    }
}

void ReplayCommand::SetLive(bool isLive)
{
    // Keeps the flag and the binding in step: without this test, "replay live" typed twice would
    // add the handler twice, while a later hold removes it with a single call.
    if (isLive == _isLive) {
        return;
    }
    _isLive = isLive;
    Event<>& frames = GameAccessor::Lifecycle().onUpdate;
    if (isLive) {
        frames.Add({this, &ReplayCommand::OnUpdate});
    } else {
        frames.Remove({this, &ReplayCommand::OnUpdate});
    }
}

} // namespace Halberd
