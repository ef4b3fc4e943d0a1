#pragma once

#include "base/math/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Template;
} // namespace Engine

namespace Halberd {

class CustomText;

/// A ring of chart parts around the widget's centre, part 0 straight up and the others counter-clockwise. Each part
/// has a fill and a title; the titles read upright and sit outside the ring.
class RadialChartWidget final : public Component
{
    DECLARE_TYPE(RadialChartWidget, Component);

public:
    static void Describe(TypeBuilder<RadialChartWidget>& type);

    /// The colour of a part's family: damage, support, tankiness by pairs, and white beyond.
    static Color GetPartColor(int partNumber);

    /// Builds the ring. Nothing is built for fewer than one part.
    void Init();

    void SetPart(int partNum, const std::string& title);

    /// From 0 to 1.
    void RefreshPart(int partNum, float fillValue);

    int PartCount() const { return static_cast<int>(_parts.size()); }
    CustomText& Title(int partNum) const { return *_titles.at(partNum); }
    Engine::Image& Part(int partNum) const { return *_parts.at(partNum); }

private:
    void PlaceTitle(CustomText& title, Vector2 direction) const;

    int _nbParts = 0;

    /// Canvas units from the centre to each part, and from each part to its title.
    int _radius = 0;
    int _titleDistance = 0;

    /// At least two images, a background and then the fill, and a text.
    Ref<Engine::Template> _partTemplate;
    std::vector<Handle<Engine::Image>> _parts;
    std::vector<Handle<CustomText>> _titles;
};

} // namespace Halberd
