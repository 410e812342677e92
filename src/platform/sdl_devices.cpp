/*
 * Connects vibration, web links and the program's folder to SDL.
 */
#include "platform/sdl_devices.h"

#include <SDL.h>

#include "engine/log.h"

namespace ember {
namespace {

constexpr float kBuzzStrength = 0.7f;
constexpr Uint32 kBuzzMilliseconds = 250;

}  // namespace

SdlVibrator::SdlVibrator() : device_(nullptr, SDL_HapticClose) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0 || SDL_NumHaptics() < 1) return;
    device_.reset(SDL_HapticOpen(0));
    // A device that cannot rumble is closed again, which leaves device_ null as if there were
    // none.
    if (device_ && SDL_HapticRumbleInit(device_.get()) != 0) device_.reset();
}

SdlVibrator::~SdlVibrator() {
    // Closed by hand, because the member's own destructor would run only after the subsystem had
    // quit.
    device_.reset();
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlVibrator::Vibrate() {
    SDL_HapticRumblePlay(device_.get(), kBuzzStrength, kBuzzMilliseconds);
}

void SdlBrowser::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

std::string ProgramFolder() {
    // SDL allocates this string, so SDL_free must release it.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), SDL_free);
    return folder ? folder.get() : "./";
}

}  // namespace ember
