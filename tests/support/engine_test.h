#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/application.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"

namespace ember {

/// The build folder, where the test program lies beside the game's content.
inline std::string TestContentPath() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

/// A running application with an empty scene and an empty data folder, stepped by hand.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrameTime = 1.0f / 60;

    explicit EngineTest(Devices devices = {})
        : app({.contentPath = TestContentPath(), .dataPath = dataFolder.Path(), .devices = devices}) {}

    void Step(int frames = 1) {
        while (frames-- > 0) app.Step(kFrameTime);
    }
    void Run(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameTime))); }

    TemporaryFolder dataFolder;
    Application app;
    Scene& scene = app.GetScene();
};

}  // namespace ember
