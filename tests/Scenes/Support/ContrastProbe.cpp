/*
 * Measures how well texts and controls stand out from what is drawn beneath them, by recomputing
 * colours from the frame's draw list instead of reading rendered pixels. A point's background is
 * blended from the commands drawn before the one in question, and the contrast ratio of the two
 * colours is compared with a limit for texts or for control shapes. Elements that are disabled,
 * hidden under a later graphic or doubled by a stronger copy of the same text are left out. The
 * list is built at construction, while rectangles and label properties are read from the live
 * objects, so the scene must not change between creating a probe and asking for its faults.
 */
#include "Scenes/Support/ContrastProbe.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RectTransformUtility.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/TextLabel.h"
#include "Engine/UI/Texture2D.h"
#include "Scenes/Support/LayoutProbe.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace LayoutTests {

using namespace Engine;

namespace {

Color Over(Color front, Color back)
{
    const float a = front.a;
    return {front.r * a + back.r * (1 - a), front.g * a + back.g * (1 - a), front.b * a + back.b * (1 - a), 1.0f};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Lerp3(Color a, Color b, Color c, float wa, float wb, float wc)
{
    return {a.r * wa + b.r * wb + c.r * wc, a.g * wa + b.g * wb + c.g * wc, a.b * wa + b.b * wb + c.b * wc,
            a.a * wa + b.a * wb + c.a * wc};
}

int Texel(float coordinate, int size, bool repeat)
{
    // Flooring instead of truncating keeps negative coordinates in order. At size 8, -0.1 becomes
    // texel -1, which repeats to 7. Without repeat, 1.0 becomes 8 and is clamped to 7, the last
    // valid index.
    int texel = static_cast<int>(std::floor(coordinate * static_cast<float>(size)));
    if (repeat)
        return ((texel % size) + size) % size;
    return std::clamp(texel, 0, size - 1);
}

// Texels are looked up, not filtered: enough to tell what colour lies at a point.
Color Sample(const Texture2D& texture, Vector2 uv)
{
    const bool repeat = texture.wrapMode() == TextureWrapMode::Repeat;
    return texture.GetPixel(Texel(uv.x, texture.width(), repeat), Texel(uv.y, texture.height(), repeat));
}

// An empty string counts as blank too, because the search finds nothing in it.
bool Blank(const std::string& text) { return text.find_first_not_of(" \n") == std::string::npos; }

bool Overlap(const Rect& a, const Rect& b)
{
    // The comparisons are strict, so rectangles that merely share an edge do not overlap.
    return std::min(a.xMax(), b.xMax()) > std::max(a.xMin(), b.xMin()) && std::min(a.yMax(), b.yMax()) > std::max(a.yMin(), b.yMin());
}

Rect ScreenRectOf(const Graphic& graphic)
{
    const RectTransform* rect = graphic.rectTransform();
    return rect ? RectTransformUtility::ScreenRect(*rect) : Rect();
}

std::string Describe(Color color)
{
    // Channels are printed on the 0 to 255 scale, so 0.5 is reported as 128.
    std::ostringstream out;
    out << "(" << std::lround(color.r * 255) << ", " << std::lround(color.g * 255) << ", " << std::lround(color.b * 255) << ")";
    return out.str();
}

// Inside a control that cannot be used now (a locked level, a hint that has run out).
bool InDisabledControl(const GameObject& object)
{
    const auto* selectable = object.GetComponentInParent<Selectable>();
    // Text outside any control has no Selectable above it and is therefore checked like usable
    // text.
    return selectable && !selectable->IsInteractable();
}

}  // namespace

ContrastProbe::ContrastProbe() { list_.Build(); }

float ContrastProbe::Luminance(Color color)
{
    // Channels are made linear before they are weighted, as in the WCAG definition. A grey of 0.5
    // has a luminance of about 0.21, not 0.5.
    const auto linear = [](float value) {
        return value <= 0.03928f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastProbe::Ratio(Color a, Color b)
{
    const float la = Luminance(a);
    const float lb = Luminance(b);
    // Taking the larger luminance on top makes the order of the arguments irrelevant and the
    // result at least 1. White and black give 1.05 / 0.05 = 21, the highest ratio for colours
    // between 0 and 1.
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Finds the triangle of a mesh command that contains the point and returns its colour there. The
// first match decides, so a command adds one colour per point even if its triangles overlap. The
// colour is left untouched when the result is false.
bool ContrastProbe::Covers(const DrawCommand& command, Vector2 point, Color& colour) const
{
    if (command.type != DrawCommandType::Mesh || (command.clipped && !command.clip.Contains(point)))
        return false;
    for (int i = 0; i + 2 < command.indexCount; i += 3) {
        // Indices count from the command's own first vertex, so that offset is added before
        // looking into the shared vertex array.
        const DrawVertex& a = list_.vertices[static_cast<size_t>(command.firstVertex + list_.indices[static_cast<size_t>(command.firstIndex + i)])];
        const DrawVertex& b = list_.vertices[static_cast<size_t>(command.firstVertex + list_.indices[static_cast<size_t>(command.firstIndex + i + 1)])];
        const DrawVertex& c = list_.vertices[static_cast<size_t>(command.firstVertex + list_.indices[static_cast<size_t>(command.firstIndex + i + 2)])];
        const float area = (b.position.x - a.position.x) * (c.position.y - a.position.y) -
                           (c.position.x - a.position.x) * (b.position.y - a.position.y);
        // A triangle with almost no area is skipped, because the weights below divide by it.
        if (std::abs(area) < 1e-6f)
            continue;
        // The area keeps its sign, and so do these numerators, so the weights come out the same
        // for either winding. A point is inside when none of the three is negative; the small
        // tolerance stops points on a shared edge from slipping between two triangles.
        const float wb = ((point.x - a.position.x) * (c.position.y - a.position.y) - (c.position.x - a.position.x) * (point.y - a.position.y)) / area;
        const float wc = ((b.position.x - a.position.x) * (point.y - a.position.y) - (point.x - a.position.x) * (b.position.y - a.position.y)) / area;
        const float wa = 1 - wb - wc;
        if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f)
            continue;
        colour = Lerp3(a.color, b.color, c.color, wa, wb, wc);
        if (command.texture) {
            const Vector2 uv{a.uv.x * wa + b.uv.x * wb + c.uv.x * wc, a.uv.y * wa + b.uv.y * wb + c.uv.y * wc};
            // The vertex colour tints the texel, and their alphas multiply, so transparent parts
            // of a texture let the layers below show through.
            colour = Multiply(colour, Sample(*command.texture, uv));
        }
        return true;
    }
    return false;
}

// Blends the first `commands` entries of the list at the point, from back to front over opaque
// black. The count is exclusive: passing a command's index gives what lies under it, and index + 1
// includes it. Text commands add nothing, since only meshes are sampled.
Color ContrastProbe::Composite(size_t commands, Vector2 point) const
{
    Color result{0, 0, 0, 1};
    for (size_t i = 0; i < commands; ++i) {
        Color colour;
        if (Covers(list_.commands[i], point, colour))
            result = Over(colour, result);
    }
    return result;
}

// Of the texts with the same words on each other (a title and its shadow, a glitching title and
// its ghosts), only the most opaque one is read.
bool ContrastProbe::IsShadowed(size_t command) const
{
    // The cast is not checked, so the command must belong to a TextLabel. CheckText makes sure of
    // that before calling.
    const auto* label = dynamic_cast<const TextLabel*>(list_.commands[command].graphic);
    const float alpha = label->color().a;
    const Rect area = ScreenRectOf(*label);
    for (size_t j = 0; j < list_.commands.size(); ++j) {
        const auto* other = dynamic_cast<const TextLabel*>(list_.commands[j].graphic);
        if (j == command || !other || other == label || other->text() != label->text() || !Overlap(area, ScreenRectOf(*other)))
            continue;
        // Between equally opaque copies the one drawn later counts. With the same alpha at
        // commands 3 and 7, command 3 is skipped and 7 is checked.
        if (other->color().a > alpha || (other->color().a == alpha && j > command))
            return true;
    }
    return false;
}

// A single later mesh must enclose the whole area; partial covers are not added up. Its first
// vertex stands for the opacity of the mesh, and below 0.5 it is taken as see-through, as a
// dimming layer may be.
bool ContrastProbe::IsCovered(size_t command, const Rect& area) const
{
    for (size_t j = command + 1; j < list_.commands.size(); ++j) {
        const DrawCommand& later = list_.commands[j];
        if (later.type != DrawCommandType::Mesh || later.vertexCount == 0 || !later.graphic ||
            list_.vertices[static_cast<size_t>(later.firstVertex)].color.a < 0.5f)
            continue;
        const Rect cover = ScreenRectOf(*later.graphic);
        if (cover.xMin() <= area.xMin() && cover.yMin() <= area.yMin() && cover.xMax() >= area.xMax() && cover.yMax() >= area.yMax())
            return true;
    }
    return false;
}

void ContrastProbe::CheckText(size_t command, std::vector<std::string>& faults) const
{
    const DrawCommand& text = list_.commands[command];
    const auto* label = dynamic_cast<const TextLabel*>(text.graphic);
    // The label test has to stay first, because the calls after it use the label or rely on the
    // command having one.
    if (!label || InDisabledControl(*label->gameObject()) || IsShadowed(command) || IsCovered(command, ScreenRectOf(*label)))
        return;
    // The start value lies above the highest possible ratio of 21, so a text whose spans are all
    // blank or nearly transparent reports nothing.
    float worst = 100.0f;
    Color worstBehind;
    for (int s = text.firstSpan; s < text.firstSpan + text.spanCount; ++s) {
        const TextSpan& span = list_.spans[static_cast<size_t>(s)];
        if (span.color.a < 0.05f || Blank(span.text))
            continue;
        // Corners 0 and 1 bound one end of the span and 3 and 2 the other. Their midpoints give a
        // line through the middle of the text, which is sampled near both ends and at the centre,
        // and follows the span if it is rotated.
        const Vector2 left = (span.corners[0] + span.corners[1]) * 0.5f;
        const Vector2 right = (span.corners[3] + span.corners[2]) * 0.5f;
        for (const float t : {0.1f, 0.5f, 0.9f}) {
            const Vector2 point = Vector2::Lerp(left, right, t);
            const Color behind = Composite(command, point);
            // Translucent text is first blended with its background, since the blend is the colour
            // a reader sees. The worst point of all spans decides for the whole label.
            const float ratio = Ratio(Over(span.color, behind), behind);
            if (ratio < worst) {
                worst = ratio;
                worstBehind = behind;
            }
        }
    }
    if (worst < textContrast) {
        std::ostringstream out;
        out << "text \"" << label->text() << "\" (" << LayoutProbe::PathOf(*label->gameObject()) << ") is " << worst
            << " : 1 on " << Describe(worstBehind);
        faults.push_back(out.str());
    }
}

// A usable control's face against what lies under it, inside the face away from its corners.
void ContrastProbe::CheckControls(std::vector<std::string>& faults) const
{
    const float screenArea = static_cast<float>(Screen::width()) * static_cast<float>(Screen::height());
    for (const Canvas* canvas : Canvas::RootCanvasesInDrawOrder()) {
        for (const Selectable* control : canvas->gameObject()->GetComponentsInChildren<Selectable>()) {
            const Graphic* face = control->targetGraphic();
            const DrawCommand* command = face && control->isActiveAndEnabled() && control->IsInteractable() ? list_.Find(face) : nullptr;
            if (!command || command->type != DrawCommandType::Mesh || command->vertexCount == 0 ||
                list_.vertices[static_cast<size_t>(command->firstVertex)].color.a < 0.05f)
                continue;  // not drawn, or an invisible hit area
            const Rect area = ScreenRectOf(*face);
            // The position in the list is recovered by pointer subtraction, which requires Find to
            // return a pointer into this same array.
            const auto index = static_cast<size_t>(command - list_.commands.data());
            // On a 720 × 1280 screen of 921,600 pixels, a face of 829,440 or more counts as a
            // backdrop.
            if (area.width * area.height >= 0.9f * screenArea || IsCovered(index, area))
                continue;  // a backdrop that closes a panel, or under one
            float worst = 100.0f;
            // The centre and four points halfway to the edges are used, because a point the face
            // leaves empty, such as a rounded corner, would compare equal colours and give 1 : 1.
            for (const Vector2 at : {Vector2{0.5f, 0.5f}, Vector2{0.25f, 0.5f}, Vector2{0.75f, 0.5f}, Vector2{0.5f, 0.25f}, Vector2{0.5f, 0.75f}}) {
                const Vector2 point{area.x + area.width * at.x, area.y + area.height * at.y};
                // Both composites are taken at the same point and differ by the face alone, so the
                // ratio measures what drawing the face changes.
                worst = std::min(worst, Ratio(Composite(index + 1, point), Composite(index, point)));
            }
            if (worst < shapeContrast) {
                std::ostringstream out;
                out << "control " << LayoutProbe::PathOf(*control->gameObject()) << " is " << worst << " : 1 on what lies under it";
                faults.push_back(out.str());
            }
        }
    }
}

std::vector<std::string> ContrastProbe::Faults() const
{
    // Text faults come first, in drawing order, followed by those of controls. An empty list means
    // that nothing fell below its limit.
    std::vector<std::string> faults;
    for (size_t i = 0; i < list_.commands.size(); ++i) {
        if (list_.commands[i].type == DrawCommandType::Text)
            CheckText(i, faults);
    }
    CheckControls(faults);
    return faults;
}

}  // namespace LayoutTests
