/*
 * Typed views over the application's settings store: nothing is cached, so each read and write
 * goes to the store.
 */
#include "game/core/settings.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/storage/settings_store.h"

namespace ember {

bool SwitchSetting::IsOn() const {
    // A stored 2 reads as on, and a stored -1 as off.
    return App().Settings().GetInt(key, fallback) > 0;
}

void SwitchSetting::Set(bool on) const {
    App().Settings().SetInt(key, on);
}

int IndexSetting::Get() const {
    // Set stores the index unchecked, so negatives are raised to 0 here.
    return std::max(0, App().Settings().GetInt(key));
}

void IndexSetting::Set(int index) const {
    App().Settings().SetInt(key, index);
}

float FloatSetting::Get() const {
    return App().Settings().GetFloat(key, fallback);
}

void FloatSetting::Set(float value) const {
    App().Settings().SetFloat(key, value);
}

}  // namespace ember
