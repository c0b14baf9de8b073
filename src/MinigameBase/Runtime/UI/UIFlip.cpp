/*
 * Rearranges the positions of a quad's vertices according to the flip flags. Positions are copied
 * out, swapped for the mirrors, then rotated for the turns, and finally written back. The order
 * matters when a mirror and a turn are combined.
 */
#include "MinigameBase/Runtime/UI/UIFlip.h"

#include <utility>
#include <vector>

namespace Vyn::MinigameBase::UI {
namespace {

using Positions = std::vector<Engine::Vector3>;

void Swap(Positions& positions, size_t a, size_t b) { std::swap(positions[a], positions[b]); }

// Every vertex takes the position of the next one.
void TurnClockwise(Positions& positions)
{
    // The copy is needed because the loop overwrites positions it has yet to read. A B C D becomes
    // B C D A.
    const Positions before = positions;
    for (size_t i = 0; i < positions.size(); ++i)
        positions[i] = before[(i + 1) % before.size()];
}

// Every vertex takes the position of the one visited before it, vertex 0 that of vertex 3.
void TurnCounterClockwise(Positions& positions)
{
    Engine::Vector3 previous = positions[3];
    // Each exchange stores the carried position and picks up the old one for the next vertex: A B
    // C D becomes D A B C.
    for (auto& position : positions)
        previous = std::exchange(position, previous);
}

}  // namespace

void UIFlip::ModifyMesh(Engine::VertexHelper& mesh)
{
    const int count = mesh.currentVertCount();
    if (count < 4)
        return;
    Positions positions;
    for (const Engine::UIVertex& vertex : mesh.vertices())
        positions.push_back(vertex.position);
    if (HasFlag(_flipType, FlipType::FLIP_Y)) {
        Swap(positions, 0, 1);
        Swap(positions, 2, 3);
    }
    // With both mirrors set, A B C D becomes B A D C and then C D A B, a half turn.
    if (HasFlag(_flipType, FlipType::FLIP_X)) {
        Swap(positions, 0, 3);
        Swap(positions, 1, 2);
    }
    if (HasFlag(_flipType, FlipType::CLOCKWISE))
        TurnClockwise(positions);
    // On four vertices this undoes a clockwise turn when both flags are set.
    if (HasFlag(_flipType, FlipType::COUNTER_CLOCKWISE))
        TurnCounterClockwise(positions);
    for (int i = 0; i < count; ++i) {
        Engine::UIVertex vertex;
        // The vertex is read back whole so that replacing its position keeps its other data.
        mesh.PopulateUIVertex(vertex, i);
        vertex.position = positions[static_cast<size_t>(i)];
        mesh.SetUIVertex(vertex, i);
    }
}

}  // namespace Vyn::MinigameBase::UI
