/*
 * Places copies of a template under its own object until numItem is reached. With creationAtStart
 * they are all made in OnStart; otherwise OnUpdate makes a batch whenever the measured frame rate
 * is high enough and the wait since the last batch is over. Both ways advance the same count.
 */
#include "ai/runtime/controllers/SceneObjectFactoryController.h"

#include "ai/navigation/terrain/TerrainUtils.h"
#include "base/log/Console.h"
#include "base/math/Random.h"
#include "base/object/Global.h"
#include "base/types/MathCodecs.h"
#include "engine/loop/Time.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

namespace Quillon {

namespace {

/// The seconds over which the frame rate is measured.
constexpr float UPDATE_INTERVAL = 0.5f;

} // namespace

void SceneObjectFactoryController::Describe(TypeBuilder<SceneObjectFactoryController>& type)
{
    type.Field("factoryItem", &SceneObjectFactoryController::factoryItem).Required();
    type.Field("numItem", &SceneObjectFactoryController::numItem);
    type.Field("creationAtStart", &SceneObjectFactoryController::creationAtStart);
    type.Field("targetFPS", &SceneObjectFactoryController::targetFPS);
    type.Field("numItemPerFrame", &SceneObjectFactoryController::numItemPerFrame);
    type.Field("skipFrame", &SceneObjectFactoryController::skipFrame);
    type.Field("randomPosition", &SceneObjectFactoryController::randomPosition);
    type.Field("randomSize", &SceneObjectFactoryController::randomSize);
    type.Field("randomOffset", &SceneObjectFactoryController::randomOffset);
}

// Leaves the counting to its callers in this class, so a copy made by a direct call does not use
// up numItem.
SceneObject& SceneObjectFactoryController::CreateObject()
{
    Console::Log("Create instance of " + factoryItem->name);
    Vector3 position = GetTransform().Position();
    if (randomPosition) {
        const float x = Global<Random>().Range(-randomSize, randomSize);
        const float z = Global<Random>().Range(-randomSize, randomSize);
        position += Vector3(x, 0.0f, z) + randomOffset;
    }
    if (_terrain) {
        // The terrain's height replaces y, so neither the factory's own height nor randomOffset.y
        // counts here. The lookup needs the final x and z, and so follows the scattering.
        position.y = TerrainUtils::GetHeight(*_terrain, position.x, position.z, true);
    }
    SceneObject& copy = Instantiate(*factoryItem);
    copy.transform.SetPosition(position);
    copy.SetParent(&Owner());
    return copy;
}

void SceneObjectFactoryController::OnStart()
{
    _terrain = Terrain::FindActive();
    for (; creationAtStart && _numcreatedItem < numItem; ++_numcreatedItem) {
        CreateObject();
    }
}

void SceneObjectFactoryController::OnUpdate()
{
    // The last mean stands until the next one. The window begins with an interval of 0, so the
    // first frame that has a length already replaces the initial 30.
    _fps = _window.AddFrame(Time::Delta(), 1.0f, UPDATE_INTERVAL).value_or(_fps);
    if (_fps < static_cast<float>(targetFPS)) {
        return;
    }
    // Frames below the target do not shorten the wait. With skipFrame 2 and a steady rate, batches
    // come on frames 1, 4 and 7.
    if (_skipFrame > 0) {
        --_skipFrame;
    } else {
        CreateBatch();
        _skipFrame = skipFrame;
    }
}

void SceneObjectFactoryController::CreateBatch()
{
    for (int count = 0; count < numItemPerFrame && _numcreatedItem < numItem; ++count) {
        CreateObject();
        // True only once, as the loop's condition fails from then on. With numItem 5 and 2 per
        // frame, the third batch gets here after one copy.
        if (++_numcreatedItem == numItem) {
            Console::Warning("Factory created all objets.");
        }
    }
}

} // namespace Quillon
