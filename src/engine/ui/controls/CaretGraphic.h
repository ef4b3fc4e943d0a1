#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace Engine {

/// The caret or the selection of an InputField: plain rectangles in the space of its text.
class CaretGraphic final : public Graphic
{
    DECLARE_TYPE(CaretGraphic, Graphic);

public:
    void SetBoxes(std::vector<Rect> boxes) { SetMeshValue(_boxes, std::move(boxes)); }

protected:
    void FillMesh(VertexBuilder& mesh) override
    {
        for (const Rect& box : _boxes) {
            mesh.AddRect(box, {}, GetColor());
        }
    }

private:
    std::vector<Rect> _boxes;
};

} // namespace Engine
