/*
 * Turns an animator graph written in YAML into its stored JSON, and checks the clips and classes
 * it names. Building a GraphReader reads the whole graph, so each of the three functions at the
 * end also fails on a badly formed one. The reader walks layers, nested machines and states, and
 * gathers clips and behaviours in lists that the states refer to by index. The order of these
 * lists is therefore part of the result. Transitions of a layer come last, once the paths of its
 * states are known.
 */
#include "content-tool/animation/GraphSource.h"

#include "base/containers/Lists.h"
#include "base/text/Strings.h"
#include "base/types/JsonWriter.h"
#include "content-tool/animation/ClipSource.h"
#include "content-tool/animation/LayerTransitions.h"
#include "content-tool/assets/AssetCompiler.h"
#include "content-tool/pipeline/ValueChecks.h"
#include "engine/animation/animator/StateBehaviour.h"
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>
#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr std::string_view ONLY_LAYER_NAME = "Base Layer";

/// A member's key as a place in a blend: "0.5" over one parameter, "0 1" over two.
Vector2 ReadBlendPosition(const YamlNode& child, int axisCount)
{
    const std::vector<std::string> numbers = Strings::Split(child.key, ' ');
    // Over two parameters, "0 1" is the place x = 0, y = 1; over one, the same key fails.
    if (Count(numbers) != axisCount) {
        child.Fail("A place in a blend has one number for each parameter, with a space between them");
    }
    Vector2 position;
    for (int axis = 0; axis < axisCount; ++axis) {
        position[axis] = SourceFile::Read<float>({.location = child.location, .text = numbers[axis]});
    }
    return position;
}

class GraphReader
{
public:
    explicit GraphReader(const YamlNode& source) : _source(source), _parameters(source)
    {
        // Either the graph has named layers or it is itself the only layer. The lists of allowed
        // members keep the two forms apart, so "states" beside "layers" is refused rather than
        // ignored.
        if (source.Find("layers")) {
            source.AllowOnly({"parameters", "clips", "clipsFrom", "layers"});
            for (const YamlNode& layer : source.MembersOf("layers")) {
                layer.AllowOnly({"weight", "additive", "mask", "fade", "behaviours", "states", "transitions"});
                ReadLayer(layer.key, layer);
            }
        } else {
            source.AllowOnly({"parameters", "clips", "clipsFrom", "fade", "behaviours", "states", "transitions"});
            ReadLayer(std::string(ONLY_LAYER_NAME), source);
        }
    }

    Json StoredForm() const
    {
        Json::Array clips;
        // Only clips that a state plays are stored, in the order of their first use, which is the
        // order that Motion's clip index counts in. A clip of the graph itself is stored in full
        // and comes before one of the same name from "clipsFrom"; others are stored as a path.
        for (const auto& [name, user] : _clips) {
            const YamlNode* ownClip = FindOwnClip(name);
            clips.push_back(ownClip ? CompileClip(_source.At("clips"), *ownClip) : Json(PathOf(user)));
        }
        Json::Array behaviours;
        for (const YamlNode& behaviour : _behaviours) {
            behaviours.push_back(behaviour.ToJson());
        }
        return Json::Members{{"parameters", JsonWriter().Write(_parameters.All())},
                             {"clips", std::move(clips)},
                             {"behaviours", std::move(behaviours)},
                             {"layers", JsonWriter().Write(_layers)}};
    }

    void CheckClipsExist() const
    {
        for (const auto& [name, user] : _clips) {
            if (!FindOwnClip(name)) {
                // The path is checked at the place that first plays the clip, so the failure
                // points there.
                SourceFile::RequireAsset({.location = user.location, .text = PathOf(user)}, TypeOf<AnimationClip>());
            }
        }
    }

    void CheckClasses() const
    {
        // This covers all clips of the graph, including those that no state plays.
        if (const YamlNode* ownClips = _source.Find("clips")) {
            CheckClips(*ownClips);
        }
        for (const YamlNode& behaviour : _behaviours) {
            // The object that is read is thrown away; reading it is the check.
            SourceFile::ReadWith(behaviour,
                                 [](const Json& json) { Checking<ContentReader>().Read<Ref<StateBehaviour>>(json); });
        }
    }

private:
    void ReadLayer(const std::string& name, const YamlNode& source)
    {
        AnimatorLayer& layer = _layers.emplace_back(name);
        layer.weight = SourceFile::ReadMember(source, "weight", layer.weight);
        layer.isAdditive = SourceFile::ReadMember(source, "additive", layer.isAdditive);
        layer.mask = SourceFile::ReadMember(source, "mask", layer.mask);

        // Paths belong to one layer, so those of the layer before must go, or transitions would be
        // matched against its states.
        _statePaths.clear();
        ReadMachine(source, "", {});
        ReadTransitions(source, _parameters, _statePaths, layer);
    }

    // The list of behaviours is passed by value, so a machine hands its own down to everything
    // inside it but not to its siblings. If a layer has behaviour 0, its machine 1 and a state in
    // that 2, the state ends up with 0, 1 and 2.
    void ReadMachine(const YamlNode& machine, const std::string& prefix, std::vector<int> behaviours)
    {
        if (machine.MembersOf("states").empty()) {
            machine.Fail("A layer or a machine needs a state");
        }
        ReadBehaviours(machine, behaviours);
        for (const YamlNode& child : machine.MembersOf("states")) {
            if (child.Find("states")) {
                child.AllowOnly({"behaviours", "states"});
                // The state "Walk" in the machine "Ground" gets the path "Ground.Walk", and
                // ReadState puts the layer's name before it for the full hash.
                ReadMachine(child, prefix + child.key + '.', behaviours);
            } else {
                ReadState(child, prefix + child.key, behaviours);
            }
        }
    }

    void ReadState(const YamlNode& source, const std::string& path, std::vector<int> behaviours)
    {
        // A state that is not a map is just the name of its clip, or empty for no motion.
        if (source.IsMap()) {
            source.AllowOnly({"clip", "blend", "at", "speed", "speedBy", "behaviours"});
        }
        AnimatorLayer& layer = _layers.back();
        AnimatorState& state = layer.states.emplace_back();
        state.fullPathHash = AnimationHash(layer.name + '.' + path);
        state.shortNameHash = AnimationHash(source.key);
        state.motion = ReadMotion(source);
        state.speed = SourceFile::ReadMember(source, "speed", state.speed);
        if (const YamlNode* parameter = source.Find("speedBy")) {
            state.speedParameter = _parameters.IndexOf(*parameter);
        }
        ReadBehaviours(source, behaviours);
        state.behaviours = std::move(behaviours);
        // Added once for each state, so a path has the same index as its state in the layer.
        _statePaths.push_back(path);
    }

    /// Each is a class name, or that with its fields beneath it.
    void ReadBehaviours(const YamlNode& owner, std::vector<int>& indices)
    {
        const YamlNode* list = owner.Find("behaviours");
        if (!list) {
            return;
        }
        for (const YamlNode& item : list->Items()) {
            if (!item.IsScalar() && item.Members().size() != 1) {
                item.Fail("A behaviour is the name of one class, with its fields beneath it");
            }
            // The index is taken before the behaviour is added. A machine's behaviour is stored
            // once, and its states share the index.
            indices.push_back(Count(_behaviours));
            _behaviours.push_back(item.IsScalar() ? WithType({.location = item.location}, item.text)
                                                  : WithType(item.children.front(), item.children.front().key));
        }
    }

    Motion ReadMotion(const YamlNode& source)
    {
        if (source.Find("blend") || source.Find("at")) {
            return ReadBlend(source);
        }
        const YamlNode* clip = source.IsMap() ? source.Find("clip") : &source;
        if (!clip || clip->IsNull()) {
            return {};
        }
        // A clip that is played again keeps its first entry, so both motions get the same index.
        _clips.TryAdd(clip->Text(), *clip);
        return {.clip = IndexOf(_clips.Keys(), clip->text)};
    }

    Motion ReadBlend(const YamlNode& source)
    {
        const YamlNode& over = source.At("blend");
        if (over.IsList() && over.children.size() != 2) {
            over.Fail("A blend is over one parameter or a list of two");
        }
        Motion blend;
        blend.xParameter = _parameters.IndexOf(over.IsList() ? over.children[0] : over);
        // NONE marks a blend over a single parameter.
        blend.yParameter = over.IsList() ? _parameters.IndexOf(over.children[1]) : Motion::NONE;
        for (const YamlNode& child : source.At("at").Members()) {
            if (child.IsMap()) {
                child.AllowOnly({"blend", "at"});
            }
            // ReadMotion may come back here for a child that is itself a blend, so blends can be
            // nested. The position comes from the child's key, with as many numbers as this blend
            // has parameters.
            blend.children.emplace_back(ReadMotion(child)).position = ReadBlendPosition(child, over.IsList() ? 2 : 1);
        }
        // Places along one parameter are put in rising order, whatever their order in the source;
        // those over two have no such order and stay as written.
        if (!over.IsList()) {
            StableSortBy(blend.children, [](const Motion& child) { return child.position.x; });
        }
        return blend;
    }

    const YamlNode* FindOwnClip(std::string_view name) const
    {
        const YamlNode* clips = _source.Find("clips");
        return clips ? clips->Find(name) : nullptr;
    }

    std::string PathOf(const YamlNode& clip) const
    {
        // A name with '#' is already a full path. Otherwise "Walk" with "clipsFrom: Hero" becomes
        // "Hero#Walk".
        if (clip.text.find('#') != std::string::npos) {
            return clip.text;
        }
        const YamlNode* file = _source.Find("clipsFrom");
        if (!file) {
            clip.Fail(fmt::format("There is no clip '{}' in this graph", clip.text));
        }
        return file->Text() + '#' + clip.text;
    }

    // Held by reference, so the source must outlive the reader, as it does in the functions below.
    const YamlNode& _source;
    GraphParameters _parameters;
    std::vector<AnimatorLayer> _layers;

    /// By name, with the first place that plays each.
    OrderedMap<std::string, YamlNode> _clips;
    // Of all layers together; the states hold indices into this list, so entries are only ever
    // added at the end.
    std::vector<YamlNode> _behaviours;

    /// Of the layer that is being read.
    std::vector<std::string> _statePaths;
};

} // namespace

Json CompileGraph(const YamlNode& graph)
{
    return GraphReader(graph).StoredForm();
}

void CheckGraphClips(const YamlNode& graph)
{
    GraphReader(graph).CheckClipsExist();
}

void CheckGraphClasses(const YamlNode& graph)
{
    GraphReader(graph).CheckClasses();
}

} // namespace ContentTool
