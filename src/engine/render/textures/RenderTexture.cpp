/*
 * Gives render textures a size at once but a device texture only when OnDevice first needs one.
 * Temporary targets come from a global pool, which lends out a free target of the same size and
 * format or makes a new one, and drops idle ones in the present phase.
 */
#include "engine/render/textures/RenderTexture.h"

#include "base/types/MathCodecs.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"

#include <algorithm>

namespace Engine {

namespace {

Vector2Int LimitSize(Vector2Int size)
{
    return {std::clamp(size.x, 1, Bitmap::MAX_SIDE), std::clamp(size.y, 1, Bitmap::MAX_SIDE)};
}

class TemporaryTargets final : public Object
{
public:
    TemporaryTargets() { Global<FrameLoop>().Add(FramePhase::PRESENT, {this, &TemporaryTargets::DropIdleTargets}); }

    Ref<RenderTexture> Take(Vector2Int size, TargetFormat format)
    {
        auto entry = std::ranges::find_if(_entries, [&](const Entry& listed) {
            return listed.IsFree() && listed.target->Size() == size && listed.target->Format() == format;
        });
        if (entry == _entries.end()) {
            // Inserting may move the entries, so the iterator is taken anew from the result.
            entry = _entries.insert(entry, {New<RenderTexture>(size, format)});
        }
        // A reused target is not cleared here and may still show its last picture.
        entry->lastUsedFrame = Time::FrameCount();
        return entry->target;
    }

private:
    static constexpr int IDLE_FRAMES_KEPT = 15;

    struct Entry
    {
        Ref<RenderTexture> target;
        int lastUsedFrame = 0;

        // One owner means that only the pool's list still holds the target.
        bool IsFree() const { return target.OwnerCount() == 1; }
    };

    void DropIdleTargets()
    {
        std::erase_if(_entries, [](const Entry& entry) {
            // Age counts from when the target was taken, not from its release: one taken in frame
            // 100 and free again stays through frame 115 and goes in 116.
            return entry.IsFree() && Time::FrameCount() - entry.lastUsedFrame > IDLE_FRAMES_KEPT;
        });
    }

    std::vector<Entry> _entries;
};

} // namespace

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type)
{
    type.Property("size", &RenderTexture::Size, &RenderTexture::SetSize);
}

RenderTexture::RenderTexture(Vector2Int size, TargetFormat format) : _size(LimitSize(size)), _format(format) {}

Ref<RenderTexture> RenderTexture::Temporary(Vector2Int size, TargetFormat format)
{
    // The size is limited before the search because stored targets have limited sizes: a request
    // for 0 by 0 must look for 1 by 1 to find a match.
    return Global<TemporaryTargets>().Take(LimitSize(size), format);
}

void RenderTexture::SetSize(Vector2Int size)
{
    size = LimitSize(size);
    if (size != _size) {
        _size = size;
        // The old picture is lost, and the next OnDevice creates a cleared texture of the new
        // size.
        _onDevice.reset();
    }
}

Bitmap RenderTexture::ReadPixels(PixelRect area)
{
    if (!PixelRect::FromSize(_size).Contains(area)) {
        throw IndexError("The pixels to read lie outside the render texture");
    }
    GraphicsDevice* device = FindDrawingDevice();
    return device ? device->Read(OnDevice(*device), area) : Bitmap(area.Size(), Color::BLACK);
}

GpuTexture& RenderTexture::OnDevice(GraphicsDevice& device)
{
    if (!_onDevice) {
        _onDevice = device.CreateTarget(_size, _format);
        device.Clear(*_onDevice, Color::CLEAR);
    }
    return *_onDevice;
}

} // namespace Engine
