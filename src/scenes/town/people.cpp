/*
 * Loads townspeople's models by number, and places a copy of one under a given object with a clip
 * from that same model playing.
 */
#include "scenes/town/people.h"

#include "engine/animation/animator.h"
#include "engine/graphics/model.h"
#include "scenes/catalogue.h"

namespace ember {

const Model& PersonModel(int look) {
    return LoadModel("models/" + Numbered("person", look) + ".glb");
}

SceneObject& AddPerson(const Model& model, const std::string& clip, SceneObject& place) {
    SceneObject& person = model.Instantiate(&place);
    person.Add<Animator>(model.FindClip(clip));
    return person;
}

}  // namespace ember
