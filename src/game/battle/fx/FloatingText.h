#pragma once

#include "base/Namespaces.h"
#include "base/containers/OrderedMap.h"
#include "base/tasks/Routine.h"
#include "base/types/Type.h"
#include "game/data/symbols/TreeEnums.h"

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Halberd {

class FloatingText;

/// What the routine that moves a floating text works on.
class FloatingTextRoutineData final : public Object
{
    DECLARE_TYPE(FloatingTextRoutineData, Object);

public:
    void Dispose();

    Handle<FloatingText> floatingText;
    std::optional<FeedbackEnum> feedbackType;
};

/// One damage or feedback text over a soldier, on its way through its motion.
class FloatingText final : public Object
{
    DECLARE_TYPE(FloatingText, Object);

public:
    /// The texts that are showing, by the number of their kind.
    struct Dictionary final : Object
    {
        OrderedMap<int, Ref<FloatingText>> texts;
    };

    FloatingText(Handle<Text> text, float elapsed);

    /// The text keeps its place in the world.
    void SetParent(SceneObject* parent);

    /// Takes the place of whatever had that key.
    void Register(int key, Dictionary& dictionary);

    /// Lets go of the dictionary and the routine, so that the record can be used again.
    void Free();

    std::string ToString() const;

    const int id;
    Handle<Text> textComponent;

    /// Seconds since it started, and before it starts to move.
    float elapsedTime;
    float delayTime = 0;

    Ref<FloatingTextRoutineData> routineData;
    Handle<Routine> routine;
    bool flipSide = false;
    float increasedScale = 1;

    /// A vertical offset.
    float decalY = 0;

private:
    Handle<Dictionary> _dictionary;
    int _key = 0;
};

} // namespace Halberd
