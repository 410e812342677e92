/*
 * Passes a buzz on to the platform's vibrator, treating a null one as unsupported.
 */
#include "engine/input/vibrator.h"

#include "engine/application.h"

namespace ember {

bool SupportsVibration() {
    const Vibrator* vibrator = App().GetDevices().vibrator;
    return vibrator && vibrator->IsSupported();
}

void Vibrate() {
    if (SupportsVibration()) App().GetDevices().vibrator->Vibrate();
}

}  // namespace ember
