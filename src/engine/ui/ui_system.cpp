#include "engine/ui/ui_system.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/application.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/painter.h"

namespace ember {
namespace {

/// World canvases are painted at this density whatever their distance. More shimmers from afar, less blurs up close.
constexpr float kWorldPixelsPerDp = 1.5f;

}  // namespace

const DrawList& BuildDrawList(const glm::quat& cameraRotation) {
    return App().Ui().Paint(cameraRotation);
}

UiSystem::UiSystem() = default;

UiSystem::~UiSystem() {
    Input::Reset();
}

void UiSystem::Add(Canvas& canvas) {
    canvases_.push_back(&canvas);
    CoverChanged();
}

void UiSystem::Remove(Canvas& canvas) {
    std::erase(canvases_, &canvas);
    CoverChanged();
}

const std::vector<Canvas*>& UiSystem::SortedCanvases() {
    std::ranges::sort(canvases_, {}, [](const Canvas* canvas) {
        return std::tuple(!canvas->InWorld(), canvas->sortOrder, canvas->Object().InstanceId());
    });
    return canvases_;
}

const DrawList& UiSystem::Paint(const Quat& cameraRotation) {
    if (!atlas_) atlas_ = std::make_unique<Atlas>();
    PaintCanvases(cameraRotation);
    // A full atlas first sheds what earlier frames needed, and grows only if this frame alone is too much.
    for (const auto makeRoom : {&Atlas::Clear, &Atlas::Grow, &Atlas::Grow}) {
        if (!atlas_->IsFull()) break;
        (*atlas_.*makeRoom)();
        PaintCanvases(cameraRotation);
    }
    return drawList_;
}

void UiSystem::PaintCanvases(const Quat& cameraRotation) {
    drawList_.vertices.clear();
    drawList_.worldCanvases.clear();
    drawList_.screen.clear();
    drawList_.hidesWorld = false;
    for (Canvas* canvas : SortedCanvases()) {
        if (canvas->InWorld()) {
            const Mat4 world = glm::scale(canvas->WorldMatrix(cameraRotation), Vec3(1 / kWorldPixelsPerDp));
            WorldCanvasDraw& draw = drawList_.worldCanvases.emplace_back(WorldCanvasDraw{world});
            canvas->Paint(Painter(drawList_, draw.batches, *atlas_, kWorldPixelsPerDp));
        } else {
            canvas->Paint(Painter(drawList_, drawList_.screen, *atlas_, Input::GetScreen().PixelsPerDp()));
        }
    }
}

}  // namespace ember
