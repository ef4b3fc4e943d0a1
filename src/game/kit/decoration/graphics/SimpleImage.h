#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Halberd {

/// A rectangle of one colour.
class SimpleImage : public Graphic
{
    DECLARE_TYPE(SimpleImage, Graphic);

protected:
    void FillMesh(VertexBuilder& mesh) override;
};

/// A frame of one colour along the inside of its rectangle.
class SimpleBorder final : public SimpleImage
{
    DECLARE_TYPE(SimpleBorder, SimpleImage);

public:
    static void Describe(TypeBuilder<SimpleBorder>& type);

    float BorderSize() const { return _borderSize; }
    void SetBorderSize(float size) { SetMeshValue(_borderSize, size); }

private:
    void FillMesh(VertexBuilder& mesh) override;

    float _borderSize = 1;
};

} // namespace Halberd
