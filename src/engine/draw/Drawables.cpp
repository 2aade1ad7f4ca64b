/*
 * Draws one frame: it sorts the running renderers and the visible canvases into a single list from
 * back to front, lets them paint into one Painter, and flushes the batches to the display.
 * Painting only collects triangles, so it can be thrown away and repeated before BeginFrame if the
 * glyph page overflows.
 */
#include "engine/draw/Drawables.h"

#include "engine/draw/Atlas.h"
#include "engine/draw/GlyphCache.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Input.h"
#include "engine/ui/Interface.h"
#include "platform/Registry.h"

namespace Engine {
namespace {

// World units beyond the screen's edge from which an object may still reach into view.
constexpr float FarthestReach = 10;

// Order decides first, then depth: a greater Z gives a smaller key, so Z 5 is painted before Z 2
// and lies behind it.
std::pair<int, float> SortKey(int order, const Component& drawable) {
    return {order, -drawable.Object().Position().Z};
}

void PaintScene(Painter& painter) {
    struct Entry {
        std::pair<int, float> Key;
        Renderer* InWorld;
        Canvas* Interface;
    };
    std::vector<Entry> entries;
    for (Renderer* renderer : Drawables::VisibleRenderers())
        entries.push_back({SortKey(renderer->Order, *renderer), renderer, nullptr});
    for (Canvas* canvas : Drawables::VisibleCanvases())
        entries.push_back({SortKey(canvas->Order, *canvas), nullptr, canvas});
    // Stable, so that equal keys keep the order of both lists, with renderers ahead of canvases.
    std::ranges::stable_sort(entries, {}, &Entry::Key);

    for (const auto& [key, renderer, canvas] : entries) {
        if (canvas) {
            canvas->LayOut();
            Interface::Draw(*canvas, painter, canvas->ToScreen(), Color::White());
            continue;
        }
        // Not null, as VisibleRenderers leaves out renderers whose slot has no running camera.
        const Camera& camera = *Camera::In(renderer->SeenBy);
        const Matrix toWorld = renderer->Object().LocalToWorld();
        const bool isFigure = dynamic_cast<const Figure*>(renderer) != nullptr;
        // With a HalfHeight of 6.8, a figure more than 16.8 units above or below the camera is
        // skipped. Other renderers are drawn at any distance.
        if (isFigure && std::abs(toWorld.Origin.Y - camera.Object().Position().Y) > camera.HalfHeight + FarthestReach)
            continue;
        renderer->Draw(painter, camera.ToScreen() * toWorld, camera);
    }
}

}  // namespace

std::vector<Canvas*> Drawables::VisibleCanvases() {
    auto canvases = gCanvases.Where([](const Canvas& canvas) { return canvas.IsVisible(); });
    std::ranges::stable_sort(canvases, {}, &Canvas::Order);
    return canvases;
}

std::vector<Renderer*> Drawables::VisibleRenderers() {
    return gRenderers.Where([](const Renderer& renderer) {
        const Camera* camera = Camera::In(renderer.SeenBy);
        return renderer.IsRunning() && camera && camera->IsRunning();
    });
}

int DrawScene() {
    static Painter painter;
    Atlas::ReleaseIdle();
    PaintScene(painter);
    if (GlyphCache::Shared().IsFull()) {
        // The glyphs that found no room are blank. The batches must go too, since their texture
        // coordinates point at places that are about to be overwritten.
        GlyphCache::Shared().Clear();
        painter.Discard();
        PaintScene(painter);
    }
    Platform::Get<Platform::Display>().BeginFrame();
    return painter.Flush();
}

}  // namespace Engine
