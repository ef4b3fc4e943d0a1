#pragma once

#include "base/math/Color.h"
#include "base/math/Vector.h"
#include "game/battle/fx/AbstractInGameFxBehaviour.h"

namespace Engine {
class Mesh;
class MeshFilter;
class Renderer;
class Texture;
struct Vertex;
} // namespace Engine

namespace Halberd {

class InitToTargetDirectionFxComponent;

/// The ground an area ability acts on, as a flat mesh built at run time from a few sizes so that one template serves
/// every size: an inner zone, a band along the edge and a soft band outside. Texture u runs across the bands, from 0 in
/// the middle to 1 on the outer edge; v is 1 on the edge band. The material takes "_Color" and "_MainTex".
class AbstractAreaFxBehaviour : public AbstractInGameFxBehaviour
{
    DECLARE_TYPE(AbstractAreaFxBehaviour, AbstractInGameFxBehaviour);

public:
    /// Height of the bands above the ground, so that they do not flicker with it.
    static constexpr float Y_OFFSET = 0.005f;

    static void Describe(TypeBuilder<AbstractAreaFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;

    /// Builds the mesh when a size changed, and always refreshes the material.
    virtual void InitializeMesh() = 0;

    Vector3 Offset() const { return _offset; }
    /// A horizontal shift at reset; x and z count.
    void SetOffset(Vector3 offset);

protected:
    void OnUpdate() override {}

    /// The holder's own mesh, named when it is new; null without a holder. A new mesh is always written.
    Engine::Mesh* PrepareMesh(const char* meshName);
    void RefreshMaterial(const Ref<Engine::Texture>& innerIntensity);

    Handle<Engine::MeshFilter> _meshFilter;
    Color _color = Color::WHITE;
    /// The v of the edge band of circles and cones.
    float _alpha = 0.25f;
    Vector3 _offset{0.0f};
    Handle<Engine::Renderer> _meshRenderer;
    bool _isDirty = true;
};

/// A disc of `radius`.
class AbstractCircleAreaFxBehaviour : public AbstractAreaFxBehaviour
{
    DECLARE_TYPE(AbstractCircleAreaFxBehaviour, AbstractAreaFxBehaviour);

public:
    static constexpr char GENERATED_CIRCLE_AREA_MESH_NAME[] = "GeneratedCircleAreaMesh";

    static void Describe(TypeBuilder<AbstractCircleAreaFxBehaviour>& type);

    void Reset() override;
    void InitializeMesh() override;

    int Inc() const { return _inc; }
    void SetInc(int segments);
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    Ref<Engine::Texture> _innerIntensity;
    float _ringWidth = 0.1f;
    float _extraWidth = 0;
    int _inc = 32;
    float _radius = 0;
};

/// A circular sector of `radius` and `angle` degrees, from its source towards its target.
class AbstractConeAreaFxBehaviour : public AbstractAreaFxBehaviour
{
    DECLARE_TYPE(AbstractConeAreaFxBehaviour, AbstractAreaFxBehaviour);

public:
    static constexpr char GENERATED_CONE_AREA_MESH_NAME[] = "GeneratedConeAreaMesh";

    static void Describe(TypeBuilder<AbstractConeAreaFxBehaviour>& type);

    void Initialize() override;
    void Reset() override;
    void InitializeMesh() override;

    void SetInc(int segments);
    void SetRadius(float radius);
    void SetAngle(float degrees);
    void SetTargetPosition(Vector3 target);
    void SetSourcePosition(Vector3 source);

protected:
    Ref<Engine::Texture> _innerIntensity;
    float _ringWidth = 0.1f;
    float _extraWidth = 0;
    int _inc = 16;
    float _radius = 1;
    float _angle = 45;
    Vector3 _targetPosition{1.0f};
    Vector3 _sourcePosition{1.0f};
    /// Two straight strips along the edges of a quarter.
    bool _borders = false;
    Handle<InitToTargetDirectionFxComponent> _initToTargetDirectionFxComponent;
};

/// A rectangle of `width` across and `length` along `dir`, centred on its place or starting there.
class AbstractRectangularAreaFxBehaviour : public AbstractAreaFxBehaviour
{
    DECLARE_TYPE(AbstractRectangularAreaFxBehaviour, AbstractAreaFxBehaviour);

public:
    static constexpr char GENERATED_RECTANGULAR_AREA_MESH_NAME[] = "GeneratedRectangularAreaMesh";

    static void Describe(TypeBuilder<AbstractRectangularAreaFxBehaviour>& type);

    void Reset() override;
    void InitializeMesh() override;

    void SetWidth(float width);
    void SetLength(float length);
    void SetCentered(bool centered);

    /// The horizontal direction (x, z) of the length.
    Vector2 dir{0.0f};

protected:
    Ref<Engine::Texture> _innerIntensity;
    float _borderWidth = 0.1f;
    float _extraWidth = 0;
    float _width = 0;
    float _length = 0;
    bool _centered = true;
};

} // namespace Halberd
