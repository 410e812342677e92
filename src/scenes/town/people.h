#pragma once

#include <string>

namespace ember {

class Model;
class SceneObject;

/// How many different townspeople there are.
constexpr int kPersonLooks = 8;

const Model& PersonModel(int look);
/// Someone who stands at `place` and does one thing for ever.
SceneObject& AddPerson(const Model& model, const std::string& clip, SceneObject& place);

}  // namespace ember
