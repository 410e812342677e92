#pragma once

#include <filesystem>
#include <memory>

#include "engine/graphics/render_device.h"

namespace ember {

/// Draws the running application without a window, at the size of Input::GetScreen(): for tests and tools.
/// It may serve one application after another.
class OffscreenDisplay {
public:
    enum class Quality {
        asPlayed,  ///< What a window would show on this driver.
        best,      ///< Antialiased and finely filtered, however slow that is.
    };

    explicit OffscreenDisplay(Quality quality = Quality::best);
    ~OffscreenDisplay();

    /// Draws one frame, and waits until the GPU has finished it.
    RenderStats Draw();
    /// Like Draw, but only a clear and one textured triangle over the screen: the yardstick for a frame's cost.
    void DrawFloor();

    /// Draws one frame and returns it.
    TexturePtr Capture();
    void SaveScreenshot(const std::filesystem::path& pngFile) { SavePng(*Capture(), pngFile); }

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace ember
