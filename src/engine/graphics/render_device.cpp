/*
 * Draws one frame, building the interface first because it may hide the world. In that case, or
 * without an active camera, no world view is built and the device gets null for it.
 */
#include "engine/graphics/render_device.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/world_view.h"
#include "engine/input/input.h"
#include "engine/ui/draw_list.h"

namespace ember {

RenderStats DrawApplication(RenderDevice& device) {
    const glm::ivec2 size = Input::GetScreen().size;
    const Camera* camera = Camera::Active();
    const DrawList& interface = BuildDrawList(camera ? camera->Object().Rotation() : kNoRotation);
    if (!camera || interface.hidesWorld) return device.Draw(size, nullptr, interface);
    const WorldView view = BuildWorldView(*camera, static_cast<float>(size.x) / static_cast<float>(size.y));
    return device.Draw(size, &view, interface);
}

}  // namespace ember
