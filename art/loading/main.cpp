// Renders the loading screen's pictures from the town's own cameras, in its baked light.

#include "kit/glb.h"
#include "tracer/baked.h"

namespace {

constexpr glm::ivec2 kSize(1280, 720);
constexpr int kSamples = 10;
constexpr float kFieldOfView = 50;
constexpr int kPictures = 3;
constexpr int kNightPicture = 2;

}  // namespace

int main(int, char** argv) {
    using namespace art;
    const std::filesystem::path assets = argv[1];
    Model town = ReadGlb(assets / "models/town.glb");
    // The kitchen is a separate model, and joins the town before the scene is built so that the
    // cameras see both.
    town.Add(ReadGlb(assets / "models/kitchen.glb"));
    const Scene scene(town);
    for (int i = 0; i < kPictures; ++i) {
        // The same name finds the camera in the town and names the picture, so the town needs
        // nodes loading_0 to loading_2. The last is lit for night.
        const std::string name = "loading_" + std::to_string(i);
        Shot shot{Camera::From(town.Find(name).pose), i == kNightPicture ? Night() : Afternoon(), kSize, kSamples};
        shot.camera.fieldOfView = kFieldOfView;
        RenderBaked(scene, shot, assets).WritePng(assets / "pictures" / (name + ".png"));
    }
}
