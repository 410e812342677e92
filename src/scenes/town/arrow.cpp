/*
 * Instantiates just the arrow node of its model under the given marker, and plays the bobbing clip
 * on it.
 */
#include "scenes/town/arrow.h"

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"

namespace ember {

SceneObject& AddArrow(SceneObject& at) {
    const Model& model = LoadModel("models/arrow.glb");
    SceneObject& arrow = model.InstantiateNode("arrow", &at);
    arrow.Add<Animator>(model.FindClip("arrow_bob"));
    return arrow;
}

}  // namespace ember
