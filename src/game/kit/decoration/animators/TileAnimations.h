#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

namespace Halberd {

/// A tile with places for decorations. It gives null for one that it does not want filled.
class ITileAnimationReceiver
{
public:
    virtual SceneObject* Back() const = 0;
    virtual SceneObject* Mid() const = 0;
    virtual SceneObject* Front() const = 0;

protected:
    ~ITileAnimationReceiver() = default;
};

class IBorderAnimationReceiver
{
public:
    virtual SceneObject* Border() const = 0;

protected:
    ~IBorderAnimationReceiver() = default;
};

/// The decorations of a tile, each optional. Every Prepare adds new copies, so a tile clears its old ones first.
class TileAnimationStruct final : public Asset
{
    DECLARE_TYPE(TileAnimationStruct, Asset);

public:
    static void Describe(TypeBuilder<TileAnimationStruct>& type);

    /// False without a receiver.
    bool Prepare(const ITileAnimationReceiver* receiver) const;

private:
    Ref<Template> _backChild;
    Ref<Template> _midChild;
    Ref<Template> _frontChild;
};

class BorderAnimationStruct final : public Asset
{
    DECLARE_TYPE(BorderAnimationStruct, Asset);

public:
    static void Describe(TypeBuilder<BorderAnimationStruct>& type);

    bool Prepare(const IBorderAnimationReceiver& receiver) const;

private:
    Ref<Template> _borderChild;
};

} // namespace Halberd
