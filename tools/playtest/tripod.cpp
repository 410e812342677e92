/*
 * Puts a camera into the scene at a given pose or at a named view's marker, and takes it out again
 * on destruction.
 */
#include "playtest/tripod.h"

#include <stdexcept>

#include "engine/application.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"

namespace ember {

Tripod::Tripod(Vec3 position, Quat rotation) : object_(App().GetScene().AddObject("Tripod")) {
    object_->SetPosition(position);
    object_->SetRotation(rotation);
    object_->Add<Camera>();
}

Tripod::Tripod(std::string_view view) : Tripod(Vec3(0), kNoRotation) {
    const SceneObject* marker = App().GetScene().TryFind("view_" + std::string(view));
    // The delegated constructor has finished by now, so this throw still runs the destructor.
    if (!marker) throw std::invalid_argument("the town has no view called " + std::string(view));
    object_->MoveTo(*marker);
}

Tripod::~Tripod() {
    if (object_) object_->Destroy();
}

}  // namespace ember
