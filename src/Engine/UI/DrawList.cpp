#include "Engine/UI/DrawList.h"

#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasTraversal.h"
#include "Engine/UI/Graphic.h"

namespace Engine {

void DrawList::Clear()
{
    vertices.clear();
    indices.clear();
    spans.clear();
    commands.clear();
}

void DrawList::Build()
{
    Clear();
    screenWidth = Screen::width();
    screenHeight = Screen::height();
    static std::vector<GraphicPlacement> placements;
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        placements.clear();
        CanvasTraversal::Collect(*canvas, placements);
        for (const GraphicPlacement& placement : placements)
            placement.graphic->Draw(*this, placement);
    }
}

const DrawCommand* DrawList::Find(const Graphic* graphic) const
{
    for (const DrawCommand& command : commands) {
        if (command.graphic == graphic)
            return &command;
    }
    return nullptr;
}

}  // namespace Engine
