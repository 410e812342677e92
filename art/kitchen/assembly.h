#pragma once

#include <string>

#include "kit/model.h"

// What the stations share as they put their props into the kitchen's model.
namespace art {

/// The scale of a part that only a clip shows. Zero would make its matrix singular.
constexpr vec3 kShrunk{0.001f};

/// A vertex-coloured prop, with a collider around it that is never too small to aim at.
Node Prop(std::string name, const Mesh& mesh);
/// The collider that `Prop` gives to a mesh.
BoxCollider AimBox(const Mesh& mesh);

/// Adds a copy of a prop at a pose.
Node& Put(Model& kitchen, Node prop, const Pose& pose);
/// Adds a placement spot that shows a mesh.
Node& AddSpot(Model& kitchen, std::string name, const Mesh& item, const Pose& pose);
/// Adds a bought item, hidden, and its spot.
Node& AddIngredient(Model& kitchen, const std::string& name, const Mesh& mesh, const Pose& spot);
Clip& AddClip(Model& kitchen, std::string name);
std::string Numbered(const std::string& name, int number);

/// For fire, which gives its own light.
Material FlameMaterial();
/// Shows a faint glow in whatever colour the game makes it emit: a marinade, not a lamp.
Material Tintable(std::string name, Material look, Color strength);
/// A ribbon of liquid, hanging from its origin.
Mesh Stream(float length, float radius, std::uint32_t srgb);

/// Rises from 0 to 1 over the first `edge` of a phase and falls back over the last.
float Swell(float phase, float edge);
/// A sine that repeats so many times in a phase.
float Wave(float phase, float cycles);
/// A scale that is never zero.
vec3 Grown(vec3 scale);

// The stations.
void AddServingWare(Model& kitchen);
void AddMincer(Model& kitchen);
void AddMeatBoards(Model& kitchen);
void AddMarinades(Model& kitchen);
void AddSeasonings(Model& kitchen);
void AddGrill(Model& kitchen);
void AddSaladStation(Model& kitchen);
void AddBakery(Model& kitchen);
void AddDrinks(Model& kitchen);
void AddGroceryBox(Model& kitchen);

}  // namespace art
