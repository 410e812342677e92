/*
 * Checks the modelling kit in two ways: generated solids must have the volume that geometry
 * predicts and normals that agree with their triangles, and a model written to a GLB file must
 * come back with the data that later steps read.
 */
#include <gtest/gtest.h>

#include "kit/glb.h"
#include "kit/image.h"
#include "kit/shapes.h"

namespace art {
namespace {

/// Measured from a point outside, so that it is wrong for a solid with a gap or a face the wrong way round.
float Volume(const Mesh& mesh) {
    float sum = 0;
    for (std::size_t i = 0; i < mesh.TriangleCount(); ++i) {
        // Adds the signed volume of the tetrahedron between each triangle and the point (-3, -5,
        // -7). In a closed solid the parts outside cancel out; a gap or a flipped face leaves an
        // error that grows with the distance to that point.
        sum += glm::dot(mesh.vertices[mesh.indices[i * 3]].position + vec3(3, 5, 7), AreaNormal(mesh, i)) / 6;
    }
    return sum;
}

TEST(Shapes, SolidsAreClosedAndFaceOutwards) {
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const Outline hole{{0.2f, 0.2f}, {0.7f, 0.2f}, {0.7f, 0.7f}, {0.2f, 0.7f}};
    // The volumes are worked out by hand. The rod is 3 long, as 1 + 4 + 4 = 9, and the L has an
    // area of 3, less 0.25 for the hole, times a depth of 2: 5.5. Bevels and flat facets take a
    // little off, hence the tolerance of 1%.
    const std::tuple<const char*, Mesh, float> cases[] = {
        {"bevelled box", Box({1, 2, 3}, 0.02f), 6},
        {"mirrored rounded box", RoundedBox({1, 2, 3}, 0.04f).Scaled({-1, 1, 1}), 6},
        {"cylinder", Cylinder(1, 2, 64, 0.01f), kTau},
        {"icosphere", Icosphere(1, 4), 4 * kPi / 3},
        {"torus", Torus(1, 0.5f, 64, 64), kPi * kPi / 2},
        {"tube", Rod({0, 0, 0}, {1, 2, 2}, 1, 64), 3 * kPi},
        {"concave extrusion with a hole", Extrude(ell, 2, 0.01f, {hole}), 5.5f},
    };
    for (const auto& [name, mesh, volume] : cases) {
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.01f) << name;
        for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
            // A mirrored mesh must reverse its winding too, or its normals would point against its
            // triangles here.
            ASSERT_GT(glm::dot(mesh.vertices[mesh.indices[corner]].normal, AreaNormal(mesh, corner / 3)), 0) << name;
        }
    }
}

TEST(Glb, KeepsWhatTheBakeAndTheNavigationMeshRead) {
    Model model;
    const Material glass{.name = "glass", .texture = MakeTexture(Image(2, 2, {0.5f, 0, 1, 1})), .opacity = 0.5f};
    Node& door = model.Add("door", Box({1, 2, 4}), glass, At({1, 0, 0}, {0, 90, 0})).FitCollider().Moves();
    door.Add("bulb").extras.lamp = Lamp{.night = 3};
    const auto file = std::filesystem::path(testing::TempDir()) / "emberside_kit_test.glb";
    WriteGlb(model, file);
    const Model read = ReadGlb(file);
    // Removed before the checks, so a failure leaves no file behind.
    std::filesystem::remove(file);

    // The quarter turn about Y lays the 4 m side along X: 1 + 4 / 2 = 3. The collider's box below
    // keeps its unturned size.
    EXPECT_NEAR(read.GetBounds().max.x, 3, 1e-4f);
    EXPECT_TRUE(read.Find("door").extras.moves);
    EXPECT_EQ(read.Find("door").extras.box.value().size, vec3(1, 2, 4));
    EXPECT_EQ(read.Find("door/bulb").extras.lamp.value().night, 3);
    const Material& material = read.Find("door").primitives.at(0).material;
    EXPECT_TRUE(material.IsSeeThrough());
    EXPECT_NEAR(material.texture->At(1, 1).r, 0.5f, 0.01f);
}

}  // namespace
}  // namespace art
