/*
 * Waits for the canvas's layout pass and then its mesh pass, and raises an event after each.
 * SetLayoutDirty starts a wait on laidOut, LayoutComplete swaps it for one on meshesFilled, and
 * GraphicUpdateComplete ends it, so a request is reported once.
 */
#include "game/kit/decoration/placement/NotifyOnLayoutComplete.h"

#include "base/log/Console.h"
#include "base/object/Global.h"
#include "base/types/Type.h"
#include "engine/logging/LiveLogger.h"
#include "engine/ui/canvas/CanvasSystem.h"
#include "engine/ui/layout/Layout.h"

namespace Halberd {

void NotifyOnLayoutComplete::Describe(TypeBuilder<NotifyOnLayoutComplete>& type)
{
    UIEvent<>::DescribeAs(type, "onLayoutCompleted", &Self::onLayoutCompleted);
    UIEvent<>::DescribeAs(type, "onGraphicUpdateCompleted", &Self::onGraphicUpdateCompleted);
    UIEvent<CanvasUpdate>::DescribeAs(type, "onCanvasUpdateChanged", &Self::onCanvasUpdateChanged);
}

void NotifyOnLayoutComplete::SetLayoutDirty()
{
    if (!IsActiveAndEnabled()) {
        return;
    }
    MarkLayoutDirty();
    // Drops a wait already under way, so that repeated requests leave a single subscription.
    StopWaiting();
    Global<CanvasSystem>().laidOut.Add({this, &Self::LayoutComplete});
}

void NotifyOnLayoutComplete::OnRectChanged()
{
    // A change made by the rebuild itself must not ask for another, or layout could keep
    // triggering itself.
    if (!Layout::IsRebuilding()) {
        SetLayoutDirty();
    }
}

void NotifyOnLayoutComplete::OnDisable()
{
    StopWaiting();
    MarkLayoutDirty();
}

void NotifyOnLayoutComplete::Rebuild(CanvasUpdate executing)
{
    // The field starts empty, so the first stage counts as a change; the same stage twice running
    // raises nothing.
    if (std::exchange(_lastCanvasUpdate, executing) != executing) {
        onCanvasUpdateChanged.Raise(executing);
        Console::Warning("Rebuild: " + std::string(EnumName(executing)));
    }
}

void NotifyOnLayoutComplete::LayoutComplete()
{
    // Subscriptions change before the events are raised, so a listener that calls SetLayoutDirty
    // keeps its new wait.
    StopWaiting();
    Global<CanvasSystem>().meshesFilled.Add({this, &Self::GraphicUpdateComplete});
    Rebuild(CanvasUpdate::Layout);
    onLayoutCompleted.Raise();
    LiveLogger::LogWarning("LayoutComplete");
}

void NotifyOnLayoutComplete::GraphicUpdateComplete()
{
    StopWaiting();
    Rebuild(CanvasUpdate::PreRender);
    onGraphicUpdateCompleted.Raise();
    LiveLogger::LogWarning("GraphicUpdateComplete");
}

void NotifyOnLayoutComplete::StopWaiting()
{
    Global<CanvasSystem>().laidOut.Remove({this, &Self::LayoutComplete});
    Global<CanvasSystem>().meshesFilled.Remove({this, &Self::GraphicUpdateComplete});
}

} // namespace Halberd
