/*
 * Turns a clip written in YAML into the JSON of an AnimationClip, and checks clips against the
 * registered types. CompileClip first merges the clip with the one it is like, then a ClipReader
 * reads tracks, events and root motion in an order that settles the clip's length on the way.
 * CheckClips goes over the same source separately, since only it looks up components, fields and
 * methods. Both share ReadPropertyPath and RequireAxes, so a property's name and its number of
 * values are understood alike in both.
 */
#include "content-tool/animation/ClipSource.h"

#include "base/containers/Lists.h"
#include "base/math/Color.h"
#include "base/object/Global.h"
#include "base/text/Strings.h"
#include "base/types/JsonWriter.h"
#include "base/types/TypeRegistry.h"
#include "content-tool/pipeline/SourceFile.h"
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>
#include <fmt/format.h>

namespace ContentTool {
namespace {

constexpr std::string_view BLEND_KEY = "blend";
constexpr std::string_view OWN_OBJECT = ".";
constexpr int TRANSFORM_AXES = 3;

/// The length of a clip that is a single pose.
constexpr float POSE_LENGTH = 1.0f;

/// Lays the members of `over` on a map. They replace what is there, except for `depth` levels, where they are merged.
void Overlay(YamlNode& map, const YamlNode& over, int depth)
{
    // With a depth of 2 from the clip, "objects" is merged, then each object in it, and at depth 0
    // a property is replaced with all its keys. Other members of the clip, such as "events" or
    // "move", are replaced whole.
    map.kind = YamlNode::Kind::MAP;
    for (const YamlNode& member : over.Members()) {
        YamlNode* existing = map.Find(member.key);
        if (!existing) {
            map.children.push_back(member);
        } else if (depth > 0 && (member.key == "objects" || map.key == "objects")) {
            Overlay(*existing, member, depth - 1);
        } else {
            *existing = member;
        }
    }
}

/// The clip with all that it takes over through `like`: its own members win, property by property.
YamlNode WithInherited(const YamlNode& clips, const YamlNode& clip, size_t depth = 0)
{
    clip.AllowOnly({"like", "length", "loop", "move", "turn", "objects", "events"});
    const YamlNode* like = clip.Find("like");
    if (!like) {
        return clip;
    }
    const YamlNode* model = clips.Find(like->Text());
    if (!model) {
        like->Fail(fmt::format("There is no clip '{}' in this file", like->text));
    }
    // A chain without a loop visits each clip of the file at most once, so a greater depth proves
    // a circle. With one clip that is like itself, the depths 0 and 1 pass and 2 fails.
    if (depth > clips.children.size()) {
        like->Fail("A clip cannot be like itself");
    }
    // The model is resolved first, so that its own model lies beneath it and the nearest clip has
    // the last word.
    YamlNode whole = WithInherited(clips, *model, depth + 1);
    Overlay(whole, clip, 2);
    return whole;
}

/// `text` is "position", "offset.y" or "Image.color.a".
PropertyPath ReadPropertyPath(const YamlNode& object, const YamlNode& property)
{
    PropertyPath path{.object = object.key == OWN_OBJECT ? "" : object.key};
    std::vector<std::string> parts = Strings::Split(property.key, '.');
    // Takes off a last part that is one axis letter: "offset.y" leaves "offset" with axis 1, and
    // "Image.color.a" leaves "Image.color" with axis 3. The loop stops at the first match, so at
    // most one letter is removed.
    for (const std::string_view axes : {"xyzw", "rgba"}) {
        if (parts.size() > 1 && parts.back().size() == 1 && axes.find(parts.back()) != std::string_view::npos) {
            path.axis = static_cast<int>(axes.find(parts.back()));
            parts.pop_back();
            break;
        }
    }

    // Two remaining parts mean a component and its field. Whether these exist is not asked here
    // but in CheckTrack.
    if (parts.size() == 2) {
        path.kind = PropertyKind::FIELD;
        path.component = parts[0];
        path.field = parts[1];
        return path;
    }
    const std::optional<PropertyKind> kind =
        parts.size() == 1 ? TryParseEnum<PropertyKind>(parts[0], LetterCase::IGNORE) : std::nullopt;
    if (!kind || kind == PropertyKind::FIELD) {
        property.Fail("A property is position, offset, rotation, scale, active or Component.field");
    }
    const bool hasAxes = kind != PropertyKind::ROTATION && kind != PropertyKind::ACTIVE;
    // Rotation and active take no axis, so even axis 0 fails for them, while "position.w" fails as
    // axis 3. A property without an axis passes because WHOLE is below zero.
    if (path.axis >= (hasAxes ? TRANSFORM_AXES : 0)) {
        property.Fail(fmt::format("'{}' cannot be animated on its own", property.key));
    }
    path.kind = *kind;
    return path;
}

/// The values of a track: those of its keys, or its one constant.
std::vector<const YamlNode*> ValuesOf(const YamlNode& track)
{
    // The pointers lead into `track`, which must outlive the result. A map that holds nothing but
    // "blend" gives an empty list.
    if (!track.IsMap()) {
        return {&track};
    }
    std::vector<const YamlNode*> values;
    for (const YamlNode& member : track.children) {
        if (member.key != BLEND_KEY) {
            values.push_back(&member);
        }
    }
    return values;
}

/// One number stands for all the axes.
void RequireAxes(const YamlNode& track, int axisCount)
{
    // A text counts as a colour with four values. Other scalars pass for any number of axes,
    // because ReadValue spreads them.
    for (const YamlNode* value : ValuesOf(track)) {
        const bool isColor = value->ToJson().IsText();
        const int given = isColor ? Vector4::length() : Count(value->children);
        if ((isColor || value->IsList()) && given != axisCount) {
            value->Fail(fmt::format("Expected {} numbers but found {}", axisCount, given));
        }
    }
}

Vector4 ReadValue(const YamlNode& node)
{
    const Json json = node.ToJson();
    // A switch becomes 1 or 0 on all axes, and a lone number is likewise repeated, so the reader
    // of a single axis finds it wherever it looks.
    if (json.IsBool()) {
        return Vector4(json.AsBool() ? 1.0f : 0.0f);
    }
    if (json.IsText()) {
        const auto color = SourceFile::Read<Color>(node);
        return {color.r, color.g, color.b, color.a};
    }
    if (!json.IsArray()) {
        return Vector4(SourceFile::Read<float>(node));
    }
    Vector4 value;
    // Entries beyond the fourth are not read, which keeps the index within the vector.
    for (int axis = 0; axis < std::min(Count(node.children), Vector4::length()); ++axis) {
        value[axis] = SourceFile::Read<float>(node.children[axis]);
    }
    return value;
}

// Reads one clip, with inheritance already resolved. It is used for a single Read, as the clip,
// the length and the last time build up in its fields.
class ClipReader
{
public:
    explicit ClipReader(YamlNode source) : _source(std::move(source)) {}

    Json Read(const std::string& name)
    {
        _clip.name = name;
        _clip.loop = SourceFile::ReadMember(_source, "loop", false);
        // The length comes before the tracks and events, whose times may be percentages of it or
        // have to lie within it.
        if (const YamlNode* length = _source.Find("length")) {
            _length = SourceFile::Read<float>(*length);
            if (*_length <= 0.0f) {
                length->Fail("A clip must last for some time");
            }
        }

        for (const YamlNode& object : _source.MembersOf("objects")) {
            for (const YamlNode& property : object.Members()) {
                ReadTrack(object, property);
            }
        }
        for (const YamlNode& moment : _source.MembersOf("events")) {
            ReadEvents(moment);
        }
        // Events of the same moment stay in the order in which they were written.
        StableSortBy(_clip.events, [](const AnimationEvent& event) { return event.time; });

        // Without a length, the latest key or event sets it: keys up to 0.4 and an event at 0.9
        // give 0.9 seconds. The root curves and the looping follow because they need the final
        // length, which also lets "move" and "turn" use percentages in such a clip.
        _clip.SetLength(_length.value_or(_lastTime > 0.0f ? _lastTime : POSE_LENGTH));
        _length = _clip.Length();
        _clip.rootPosition = ReadRootCurve("move", TRANSFORM_AXES);
        _clip.rootYaw = ReadRootCurve("turn", 1);
        for (AnimationTrack& track : _clip.tracks) {
            track.curve = _clip.loop ? Looped(track.curve) : track.curve;
        }
        return JsonWriter().Write(_clip);
    }

private:
    /// A member's key, as seconds or as a share of the length such as "50%".
    float ReadTime(const YamlNode& member)
    {
        const bool isShare = member.key.ends_with('%');
        if (isShare && !_length) {
            member.Fail("A time in percent needs the clip's length");
        }
        // The number is wrapped in a node with the member's location, so that a faulty one is
        // reported where it stands. "50%" of 3 seconds gives 1.5.
        const YamlNode number{.location = member.location, .text = member.key.substr(0, member.key.size() - isShare)};
        const float time =
            isShare ? SourceFile::Read<float>(number) / 100.0f * *_length : SourceFile::Read<float>(number);
        // As long as no length is known, there is no upper limit.
        if (time < 0.0f || time > _length.value_or(time)) {
            member.Fail(fmt::format("The time {} lies outside the clip", member.key));
        }
        _lastTime = std::max(_lastTime, time);
        return time;
    }

    KeyCurve ReadCurve(const YamlNode& track, KeyBlend blend)
    {
        std::vector<KeyCurve::Key> keys;
        for (const YamlNode* value : ValuesOf(track)) {
            // A constant becomes a single key at time 0.
            const float time = track.IsMap() ? ReadTime(*value) : 0.0f;
            if (!keys.empty() && time <= keys.back().time) {
                value->Fail("The times of the keys must rise");
            }
            keys.push_back({time, ReadValue(*value)});
            // One boolean value turns the default for the whole track into steps, as there is
            // nothing between on and off. A "blend" in the source still wins.
            blend = value->ToJson().IsBool() ? KeyBlend::STEP : blend;
        }
        if (keys.empty()) {
            track.Fail("A track needs a key");
        }
        return {std::move(keys), SourceFile::ReadMember(track, BLEND_KEY, blend)};
    }

    void ReadTrack(const YamlNode& object, const YamlNode& property)
    {
        const PropertyPath path = ReadPropertyPath(object, property);
        // For a whole field the number of axes depends on its type, so that test is left to
        // CheckTrack.
        if (path.axis != PropertyPath::WHOLE || path.kind == PropertyKind::ACTIVE) {
            RequireAxes(property, 1);
        } else if (path.kind != PropertyKind::FIELD) {
            RequireAxes(property, TRANSFORM_AXES);
        }
        _clip.tracks.push_back({path, ReadCurve(property, KeyBlend::SMOOTH)});
    }

    /// Keys, or one value that is reached at an even pace by the end.
    KeyCurve ReadRootCurve(std::string_view key, int axisCount)
    {
        const YamlNode* node = _source.Find(key);
        if (!node || node->IsNull()) {
            return {};
        }
        RequireAxes(*node, axisCount);
        if (node->IsMap()) {
            return ReadCurve(*node, KeyBlend::LINEAR);
        }
        // A "move" of [0, 0, 2] in a clip of 4 seconds advances by 0.5 each second.
        return {{{0.0f, Vector4()}, {_clip.Length(), ReadValue(*node)}}, KeyBlend::LINEAR};
    }

    /// A curve that stops short of the end goes back to its first value, and one that ends as it starts flows round.
    KeyCurve Looped(const KeyCurve& curve) const
    {
        std::vector<KeyCurve::Key> keys = curve.Keys();
        // Keys of 0 at time 0 and 5 at time 1, in a clip of 2 seconds, get a third key of 0 at
        // time 2.
        if (keys.size() > 1 && curve.EndTime() < _clip.Length()) {
            keys.push_back({_clip.Length(), keys.front().value});
        }
        // There is always a front key, because ReadCurve refuses a track without one. Only smooth
        // curves become cyclic; stepped and linear ones keep their blend.
        const bool flowsRound = keys.front().time == 0.0f && keys.front().value == keys.back().value;
        return {std::move(keys), curve.Blend() == KeyBlend::SMOOTH && flowsRound ? KeyBlend::CYCLIC : curve.Blend()};
    }

    void ReadEvents(const YamlNode& moment)
    {
        // A moment holds one call or a list of them, and all get the time in its key.
        for (const YamlNode& call : moment.IsList() ? moment.children : std::vector{moment}) {
            AnimationEvent event;
            if (call.IsScalar()) {
                event.method = call.Text();
            } else {
                call.AllowOnly({"method", "text", "float", "int"});
                event = SourceFile::Read<AnimationEvent>(call);
            }
            event.time = ReadTime(moment);
            _clip.events.push_back(std::move(event));
        }
    }

    YamlNode _source;
    AnimationClip _clip;
    // Empty until the source gives a length or Read has worked one out.
    std::optional<float> _length;
    float _lastTime = 0.0f;
};

void CheckTrack(const YamlNode& object, const YamlNode& property)
{
    const PropertyPath path = ReadPropertyPath(object, property);
    // The other kinds belong to no component, and compiling has already held them to their axes.
    if (path.kind != PropertyKind::FIELD) {
        return;
    }
    const TypeInfo* type = Global<TypeRegistry>().Find(path.component);
    if (!type) {
        property.Fail(fmt::format("There is no component '{}'", path.component));
    }
    const FieldInfo* field = type->FindField(path.field);
    if (!field) {
        property.Fail(fmt::format("{} has no field '{}'", path.component, path.field));
    }
    const int axisCount = AnimatedProperty::CountAxes(*field);
    // Zero axes mark a field of a type that cannot be animated. "Image.color.a" has axis 3 and so
    // needs a field of four.
    if (axisCount == 0 || path.axis >= axisCount) {
        property.Fail(fmt::format("'{}' cannot be animated", property.key));
    }
    RequireAxes(property, path.axis == PropertyPath::WHOLE ? axisCount : 1);
}

void CheckCall(const YamlNode& call)
{
    const std::string& method = call.IsScalar() ? call.Text() : call.At("method").Text();
    // An event names no component, so a method of any registered type will do.
    for (const auto& [name, type] : Global<TypeRegistry>().TypesByName()) {
        if (type->FindMethod(method)) {
            return;
        }
    }
    call.Fail(fmt::format("No component has a method '{}'", method));
}

} // namespace

Json CompileClip(const YamlNode& clips, const YamlNode& clip)
{
    // The name is passed separately because the merged node keeps the key of the clip it was like.
    return ClipReader(WithInherited(clips, clip)).Read(clip.key);
}

void CheckClips(const YamlNode& clips)
{
    // Looking at each clip's own members is enough, since a model is itself a clip of the same
    // file and gets its turn.
    for (const YamlNode& clip : clips.Members()) {
        for (const YamlNode& object : clip.MembersOf("objects")) {
            for (const YamlNode& property : object.Members()) {
                CheckTrack(object, property);
            }
        }
        for (const YamlNode& moment : clip.MembersOf("events")) {
            std::ranges::for_each(moment.IsList() ? moment.children : std::vector{moment}, CheckCall);
        }
    }
}

} // namespace ContentTool
