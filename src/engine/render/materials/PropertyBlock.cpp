/*
 * Keeps shader property values in two flat lists, one of numbers and one of textures, each
 * searched from the front by hashed id. Every numeric setter ends as a list of Vector4 under one
 * id, so a float is the x of a vector and a matrix is four vectors. Clearing only marks entries as
 * unset, and the next setter of the same id takes its entry up again.
 */
#include "engine/render/materials/PropertyBlock.h"

#include "engine/render/textures/Texture.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Entry>
const Entry* Find(const std::vector<Entry>& entries, PropertyId id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    // A cleared entry is still in the list but counts as absent.
    return found == entries.end() || !found->isSet ? nullptr : &*found;
}

/// A cleared entry of the same id comes back with its memory.
template <class Entry>
Entry& FindOrAdd(std::vector<Entry>& entries, PropertyId id)
{
    const auto found = std::ranges::find(entries, id, &Entry::id);
    // Adding an entry may move the others, so the returned reference must be used before the next
    // one is added.
    Entry& entry = found == entries.end() ? entries.emplace_back(Entry{id}) : *found;
    entry.isSet = true;
    return entry;
}

} // namespace

void PropertyBlock::SetFloat(PropertyId id, float value)
{
    SetVector(id, {value, 0.0f, 0.0f, 0.0f});
}

void PropertyBlock::SetVector(PropertyId id, Vector4 value)
{
    std::vector<Vector4>& values = FindOrAdd(_numbers, id).values;
    // A property set one value is nearly always set one again, as a flash lights a body at every shot.
    if (values.size() == 1) {
        values.front() = value;
    } else {
        values.assign(1, value);
    }
}

void PropertyBlock::SetColor(PropertyId id, Color value)
{
    SetVector(id, {value.r, value.g, value.b, value.a});
}

void PropertyBlock::SetMatrix(PropertyId id, const Matrix4& value)
{
    const Vector4 columns[] = {value[0], value[1], value[2], value[3]};
    SetVectors(id, columns);
}

// An empty span still leaves the property set, though it has no vectors.
void PropertyBlock::SetVectors(PropertyId id, std::span<const Vector4> values)
{
    FindOrAdd(_numbers, id).values.assign(values.begin(), values.end());
}

void PropertyBlock::SetTexture(PropertyId id, Ref<Texture> texture)
{
    FindOrAdd(_pictures, id).texture = std::move(texture);
}

Vector4 PropertyBlock::GetVector(PropertyId id) const
{
    const std::span<const Vector4> values = GetVectors(id);
    // Of an array or a matrix this gives the first vector only.
    return values.empty() ? Vector4() : values.front();
}

Color PropertyBlock::GetColor(PropertyId id) const
{
    const Vector4 value = GetVector(id);
    return {value.x, value.y, value.z, value.w};
}

Texture* PropertyBlock::GetTexture(PropertyId id) const
{
    const Picture* picture = Find(_pictures, id);
    return picture ? picture->texture.Get() : nullptr;
}

std::span<const Vector4> PropertyBlock::GetVectors(PropertyId id) const
{
    const Numbers* numbers = Find(_numbers, id);
    return numbers ? numbers->values : std::span<const Vector4>();
}

bool PropertyBlock::HasProperty(PropertyId id) const
{
    // A texture that was set to null counts as present, because the entry is marked and not its
    // content.
    return Find(_numbers, id) || Find(_pictures, id);
}

void PropertyBlock::Clear()
{
    for (Numbers& numbers : _numbers) {
        numbers.values.clear();
        numbers.isSet = false;
    }
    for (Picture& picture : _pictures) {
        // Letting go of the reference keeps a cleared block from holding the texture alive.
        picture.texture = nullptr;
        picture.isSet = false;
    }
}

} // namespace Engine
