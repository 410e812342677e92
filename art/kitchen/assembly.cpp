/*
 * Builds the nodes, clips, materials and small motions that the stations share. A mesh becomes a
 * prop with a collider sized by AimBox; Put then poses it, moves it into the model and returns the
 * node there for further changes. The motion helpers take a phase from 0 to 1, and clips multiply
 * them together.
 */
#include "kitchen/assembly.h"

#include "kit/image.h"
#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

/// Metres. A smaller target is hard to hold the cross-hair on with a thumb.
constexpr vec3 kSmallestTarget{0.13f, 0.06f, 0.13f};

}  // namespace

BoxCollider AimBox(const Mesh& mesh) {
    const Bounds bounds = mesh.GetBounds();
    const vec3 size = glm::max(bounds.Size(), kSmallestTarget);
    // Grows a low box upwards from the mesh's bottom, not into the surface below: a mesh 0.02 tall
    // standing at 0 gets a box from 0 to 0.06.
    return {{bounds.Center().x, bounds.min.y + size.y / 2, bounds.Center().z}, size};
}

Node Prop(std::string name, const Mesh& mesh) {
    Node prop{.name = std::move(name)};
    prop.Draw(mesh, PropMaterial()).extras.box = AimBox(mesh);
    return prop;
}

Node& Put(Model& kitchen, Node prop, const Pose& pose) {
    prop.pose = pose;
    return kitchen.Add(std::move(prop));
}

Node& AddSpot(Model& kitchen, std::string name, const Mesh& item, const Pose& pose) {
    return Put(kitchen, Prop(std::move(name), item), pose);
}

Node& AddIngredient(Model& kitchen, const std::string& name, const Mesh& mesh, const Pose& spot) {
    AddSpot(kitchen, name + "_spot", mesh, spot);
    return Put(kitchen, Prop(name, mesh), spot).Hidden();
}

Clip& AddClip(Model& kitchen, std::string name) {
    return kitchen.clips.emplace_back(std::move(name));
}

std::string Numbered(const std::string& name, int number) {
    return name + "_" + std::to_string(number);
}

Material FlameMaterial() {
    return {.name = "flame", .unlit = true};
}

Material Tintable(std::string name, Material look, Color strength) {
    look.name = std::move(name);
    look.emissionTexture = MakeTexture(Image::Painted(64, 64, [&](vec2 uv) {
        return strength * (1 + 0.6f * TilingNoise(uv, {8, 8}));
    }));
    return look;
}

Mesh Stream(float length, float radius, std::uint32_t srgb) {
    // The origin is at the top, so scaling y shortens the lower end while the mouth stays put.
    return Lathe({{0, -length},
                  {radius * 0.7f, -length},
                  {radius * 0.6f, -length * 0.6f},
                  {radius * 0.8f, -length * 0.2f},
                  {radius, 0},
                  {0, radius}},
                 6, 90)
        .Painted(srgb);
}

float Swell(float phase, float edge) {
    // The second ramp runs backwards from phase 1. With an edge above 0.5 the two overlap and the
    // peak stays below 1.
    return Ramp(0, edge, phase) * Ramp(1, 1 - edge, phase);
}

float Wave(float phase, float cycles) {
    // A whole number of cycles ends at 0, where it began.
    return std::sin(phase * cycles * kTau);
}

vec3 Grown(vec3 scale) {
    return glm::max(scale, kShrunk);
}

}  // namespace art
