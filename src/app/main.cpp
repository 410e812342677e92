/*
 * Starts the game and turns a failure into a log line and an exit code. Play finds the folders,
 * opens the devices, builds the application and its window, launches the first scene and then
 * stays in the window's loop until that returns.
 */
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <random>

#include "engine/graphics/texture.h"
#include "engine/log.h"
#include "platform/curl_http_client.h"
#include "platform/data_path.h"
#include "platform/game_window.h"
#include "platform/openal_output.h"
#include "platform/sdl_devices.h"
#include "scenes/emberside.h"
#include "services/local/local_services.h"

namespace ember {
namespace {

void Play() {
    const std::string contentPath = ProgramFolder();
    const std::string dataPath = UserDataPath().string() + "/";
    const Configuration config = Configuration::Load(contentPath);
    std::error_code unwritable;  // The game can still be played; each save reports its own failure.
    std::filesystem::create_directories(dataPath, unwritable);

    const std::unique_ptr<OpenAlOutput> speakers = OpenAlOutput::OpenSpeakers();
    CurlHttpClient http;
    SdlVibrator vibrator;
    SdlBrowser browser;
    LocalServices services(dataPath);

    // The application gets plain pointers to the devices. Locals are destroyed in reverse order,
    // so the devices must stay declared above it to outlive it.
    Application app({.contentPath = contentPath,
                     .dataPath = dataPath,
                     .seed = std::random_device()(),
                     .devices = {.audio = speakers.get(), .http = &http, .vibrator = &vibrator, .browser = &browser}});
    GameWindow window(app, *LoadTexture("ui/logo.png"));
    LaunchEmberside(app, config, services.Get());
    window.Run();
}

}  // namespace
}  // namespace ember

int main() {
    try {
        ember::Play();
        // An exception that does not derive from std::exception is not caught here.
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        ember::LogError("Emberside cannot go on: {}", error.what());
        return EXIT_FAILURE;
    }
}
