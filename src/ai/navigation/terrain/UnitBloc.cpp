/*
 * Turns, checks and prints blocks. Rotate builds a new block by turning the atoms about the
 * origin. IsValid and ToString share DrawAtoms, which writes the atoms into a BlocPicture, a grid
 * the size of the block's bounding box; IsValid then looks at the neighbours of its cells, and
 * ToString prints them.
 */
#include "ai/navigation/terrain/UnitBloc.h"

#include "ai/foundation/registries/IdCounter.h"

namespace Quillon {

namespace {

/// The bounding box of a block, with a text in each cell that holds an atom.
class BlocPicture
{
public:
    // The box grows by the end and middle atoms. The start atom is left out, so one that lies
    // beyond the box makes Draw throw.
    explicit BlocPicture(const UnitBloc& bloc)
    {
        Include(bloc.end);
        for (const BlocAtom& atom : bloc.midAtoms) {
            Include(atom);
        }
        // Both edges belong to the box: x from -1 to 2 needs 4 columns.
        _glyphs = FlatMatrix<std::string_view>(max.x - min.x + 1, max.y - min.y + 1);
    }

    /// False when the cell was taken.
    bool Draw(const BlocAtom& atom, std::string_view glyph)
    {
        const Point cell = atom.Position();
        if (!IsInside(cell)) {
            throw IndexError("The start atom of a block lies outside its shape.");
        }
        // Stores the new glyph and tests the old one, so a clash overwrites the earlier atom.
        return std::exchange(_glyphs.At(cell.x - min.x, cell.y - min.y), glyph).empty();
    }

    std::string_view GlyphAt(Point cell) const
    {
        return IsInside(cell) ? _glyphs.At(cell.x - min.x, cell.y - min.y) : std::string_view();
    }

    bool IsNextToAtom(Point cell) const
    {
        // The cell's own atom does not count, and neighbours beyond the box read as empty.
        return std::ranges::any_of(EnumValues<Direction>(),
                                   [&](Direction side) { return !GlyphAt(cell + StepOf(side)).empty(); });
    }

    Point min;
    Point max;

private:
    void Include(const BlocAtom& atom)
    {
        min = {std::min(min.x, atom.positionX), std::min(min.y, atom.positionY)};
        max = {std::max(max.x, atom.positionX), std::max(max.y, atom.positionY)};
    }

    bool IsInside(Point cell) const { return cell.x >= min.x && cell.x <= max.x && cell.y >= min.y && cell.y <= max.y; }

    FlatMatrix<std::string_view> _glyphs;
};

constexpr std::string_view MID_GLYPH = "X ";
constexpr std::string_view EMPTY_GLYPH = "u";

std::string_view GlyphOf(Direction direction)
{
    constexpr std::array<std::string_view, 4> GLYPHS = {"u", ">", "n", "<"};
    const int index = static_cast<int>(direction);
    return HasIndex(GLYPHS, index) ? GLYPHS[index] : "-";
}

/// False when two atoms share a cell.
bool DrawAtoms(const UnitBloc& bloc, BlocPicture& picture)
{
    picture.Draw(bloc.start, GlyphOf(bloc.start.enterDirection));
    bool areApart = picture.Draw(bloc.end, GlyphOf(bloc.end.exitDirection));
    for (const BlocAtom& atom : bloc.midAtoms) {
        // The &= has no short cut, so atoms after a clash are still drawn for ToString.
        areApart &= picture.Draw(atom, MID_GLYPH);
    }
    return areApart;
}

BlocAtom Turned(const BlocAtom& atom)
{
    // With y upward this is a clockwise quarter: (0, 1) becomes (1, 0). Directions fall back to
    // their defaults, so Rotate has to set them afterwards.
    return {.positionX = atom.positionY, .positionY = -atom.positionX};
}

Direction Turned(Direction direction)
{
    // Relies on the values running counter-clockwise from DOWN: one less is a quarter clockwise,
    // and DOWN has to wrap to LEFT.
    return direction == Direction::DOWN ? Direction::LEFT : static_cast<Direction>(static_cast<int>(direction) - 1);
}

} // namespace

Point StepOf(Direction direction)
{
    switch (direction) {
    case Direction::DOWN:
        return {0, -1};
    case Direction::RIGHT:
        return {1, 0};
    case Direction::UP:
        return {0, 1};
    case Direction::LEFT:
        return {-1, 0};
    }
    return {};
}

int BlocAtom::NextId()
{
    return static_cast<int>(IdCounter<BlocAtom>::Next());
}

// id is declared before originalId and so is set first.
UnitBloc::UnitBloc() : id(static_cast<int>(IdCounter<UnitBloc>::Next())), originalId(id) {}

UnitBloc& UnitBloc::AddAtom(BlocAtom newAtom)
{
    midAtoms.push_back(newAtom);
    return *this;
}

Ref<UnitBloc> UnitBloc::Rotate() const
{
    auto turned = New<UnitBloc>();
    turned->originalId = originalId;
    turned->name = name + "_r_";
    // The angle is not wrapped: a fourth turn from 0 gives 360.
    turned->rotation = rotation + 90;
    turned->start = Turned(start);
    turned->start.enterDirection = Turned(start.enterDirection);
    turned->end = Turned(end);
    turned->end.exitDirection = Turned(end.exitDirection);
    for (const BlocAtom& atom : midAtoms) {
        turned->AddAtom(Turned(atom));
    }
    return turned;
}

bool UnitBloc::IsValid() const
{
    BlocPicture picture(*this);
    if (!DrawAtoms(*this, picture)) {
        return false;
    }
    for (int y = picture.min.y; y <= picture.max.y; ++y) {
        for (int x = picture.min.x; x <= picture.max.x; ++x) {
            // Atoms need a neighbour too. With atoms at (0, 0), (1, 0) and (1, 1), the empty
            // corner (0, 1) passes because it touches (0, 0).
            if (!picture.IsNextToAtom({x, y})) {
                return false;
            }
        }
    }
    return true;
}

std::string UnitBloc::ToString() const
{
    BlocPicture picture(*this);
    DrawAtoms(*this, picture);

    std::string text = "UnitBloc " + name + "\n";
    // The top row is printed first, as y points upward.
    for (int y = picture.max.y; y >= picture.min.y; --y) {
        for (int x = picture.min.x; x <= picture.max.x; ++x) {
            const Point cell(x, y);
            const std::string_view glyph = picture.GlyphAt(cell);
            text += glyph.empty() ? EMPTY_GLYPH : glyph;
            if (cell == start.Position()) {
                text += "S--";
            } else {
                text += cell == end.Position() ? "E--" : " --";
            }
        }
        text += "\r\n";
    }
    return text;
}

} // namespace Quillon
