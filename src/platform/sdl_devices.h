#pragma once

#include <memory>
#include <string>

#include "engine/input/vibrator.h"
#include "engine/net/browser.h"

struct _SDL_Haptic;

namespace ember {

/// The first device that can rumble, if there is one.
class SdlVibrator final : public Vibrator {
public:
    SdlVibrator();
    SdlVibrator(const SdlVibrator&) = delete;
    ~SdlVibrator() override;

    bool IsSupported() const override { return device_ != nullptr; }
    void Vibrate() override;

private:
    std::unique_ptr<_SDL_Haptic, void (*)(_SDL_Haptic*)> device_;
};

class SdlBrowser final : public Browser {
public:
    void Open(const std::string& url) override;
};

/// The folder of the running program, ending in a slash.
std::string ProgramFolder();

}  // namespace ember
