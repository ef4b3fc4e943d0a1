/*
 * Builds a cut scene from a JSON document. DeserializeCutScene reads the scene's flags and then
 * its keys, and each key reads its own timelines. GetTimelineFromType picks the class of a
 * timeline from its number, after which ReadTimeline fills the fields that all kinds share.
 * Positions, rotations and curves are stored as flat lists of numbers.
 */
#include "ai/runtime/cut-scenes/CutSceneParser.h"

#include "base/containers/Lists.h"

namespace Quillon::CutSceneParser {

namespace {

constexpr size_t NUMBERS_PER_KEYFRAME = 4;

Vector3 ReadPosition(const JSON& object)
{
    const std::vector<float> numbers = object.ToFloatList("position");
    return {At(numbers, 0), At(numbers, 1), At(numbers, 2)};
}

/// Files hold x, y, z, w.
Quaternion ReadRotation(const JSON& object)
{
    const std::vector<float> numbers = object.ToFloatList("rotation");
    // The w goes first here: 0, 0, 0, 1 in the file becomes {1, 0, 0, 0}, the identity.
    return {At(numbers, 3), At(numbers, 0), At(numbers, 1), At(numbers, 2)};
}

Curve ReadCurve(const JSON& object, std::string_view name)
{
    const std::vector<float> numbers = object.ToFloatList(name);
    Curve curve;
    // Four numbers in a row make one keyframe, so a list of 8 gives two, and an empty list gives a
    // curve without keys.
    for (size_t first = 0; first < numbers.size(); first += NUMBERS_PER_KEYFRAME) {
        curve.AddKey({At(numbers, first), At(numbers, first + 1), At(numbers, first + 2), At(numbers, first + 3)});
    }
    return curve;
}

void ReadTimeline(const JSON& object, AbstractCutSceneTimeline& timeline)
{
    timeline.startValue = object.ToFloat("startValue");
    timeline.endValue = object.ToFloat("endValue");
    timeline.interpolatedTime = object.ToFloat("interpolatedTime");
    // The file holds the enum's number, so renumbering TimelineUpdateMethod would change what
    // existing files mean. The same goes for the type of a timeline.
    timeline.mode = static_cast<TimelineUpdateMethod>(object.ToInt("mode"));
    timeline.delay = object.ToFloat("delay");
    timeline.position = ReadPosition(object);
    timeline.rotation = ReadRotation(object);
    timeline.animationCurve = ReadCurve(object, "animationCurveData");
    timeline.timeCurve = ReadCurve(object, "timeCurveData");
}

CutSceneKey ReadKey(const JSON& object)
{
    CutSceneKey key;
    key.position = ReadPosition(object);
    key.rotation = ReadRotation(object);
    key.time = object.ToFloat("time");
    key.tangent = object.ToFloat("tangent");
    // Replaces the key's default linear curve, even when the list is empty.
    key.timeCurve = ReadCurve(object, "timeCurveData");
    for (const JSON& entry : object.ToJSONList("timelines")) {
        // An entry of an unknown type is dropped, and the key keeps its other timelines.
        if (const auto timeline = GetTimelineFromType(static_cast<TimelineTypeEnum>(entry.ToInt("type")))) {
            ReadTimeline(entry, *timeline);
            key.timelines.push_back(timeline);
        }
    }
    return key;
}

} // namespace

Ref<CutScene> DeserializeCutScene(const JSON& document)
{
    auto cutScene = New<CutScene>();
    cutScene->interpolatePosition = document.ToBoolean("interpolatePosition");
    cutScene->playAtStart = document.ToBoolean("playAtStart");
    // The order in the file is the order of the path. Three keys make two segments, and playback
    // takes only the position, rotation and tangent of the third for its path.
    for (const JSON& key : document.ToJSONList("keys")) {
        cutScene->cutSceneKeys.push_back(ReadKey(key));
    }
    return cutScene;
}

Ref<AbstractCutSceneTimeline> GetTimelineFromType(TimelineTypeEnum type)
{
    switch (type) {
    case TimelineTypeEnum::CAMERA_FOV:
        return New<CameraFovTimeline>();
    case TimelineTypeEnum::ROTATION_LOOKAT:
        return New<RotationLookAtTimeline>();
    case TimelineTypeEnum::ROTATION_FIXED:
        return New<RotationFixedTimeline>();
    case TimelineTypeEnum::ROTATION_CURVE:
        return New<RotationSplineTimeline>();
    // A new kind of timeline needs its own case above, or ReadKey will pass over its entries.
    default:
        return nullptr;
    }
}

} // namespace Quillon::CutSceneParser
