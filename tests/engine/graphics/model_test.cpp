/*
 * Packs a small glTF scene, written as JSON, into GLB bytes in memory and decodes it into the
 * model that the fixture's tests instantiate. Those tests check that node extras turn into
 * components, that nodes and shapes can be copied singly, and that renderers share a material
 * until one asks for its own. The remaining tests damage the JSON or the packed bytes and expect a
 * runtime_error at worst. The accessors in the JSON and the buffer in ToGlb describe the same 48
 * bytes, so they have to change together.
 */
#include "engine/graphics/model.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/content_error.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/graphics/model_data.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A room, raised by 1 m, with a triangle for a floor, a trigger, and a jar whose lid lifts.
const std::string kRoom = R"({"asset":{"version":"2.0"},
"nodes":[{"name":"room","translation":[0,1,0],"children":[1,2,4]},
 {"name":"floor","mesh":0,"extras":{"meshCollider":true}},
 {"name":"jar","mesh":0,"translation":[1,0.3,-1],"children":[3],"extras":{"contactShadow":0.1}},
 {"name":"lid","mesh":0},
 {"name":"zone","extras":{"box":{"center":[0,1,0],"size":[2,2,4]},"trigger":true,"hidden":true}}],
"meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],
"materials":[{"name":"clay","emissiveFactor":[0.5,0,0]}],
"animations":[{"name":"open","samplers":[{"input":2,"output":0}],
 "channels":[{"sampler":0,"target":{"node":3,"path":"translation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
 {"bufferView":0,"byteOffset":44,"componentType":5121,"count":3,"type":"SCALAR"},
 {"bufferView":0,"byteOffset":36,"componentType":5126,"count":2,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";

std::vector<std::uint8_t> ToGlb(std::string json) {
    // Positions take bytes 0 to 35, times 36 to 43 and indices 44 to 47, which are the offsets the
    // accessors name. The fourth index byte is padding that keeps the chunk a multiple of four.
    const struct {
        float positions[9] = {0, 0, 0, 4, 0, 0, 0, 0, -4};
        float times[2] = {0, 1};
        std::uint8_t indices[4] = {0, 1, 2};
    } buffer;
    // GLB chunks are aligned to four bytes and JSON is padded with spaces: 10 bytes become 13 / 4
    // * 4 = 12.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const auto word = [](std::uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    // The explicit length 4 takes in the literal's terminating zero, which is the last byte of the
    // chunk type.
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof buffer) + std::string("BIN", 4) +
                               std::string(reinterpret_cast<const char*>(&buffer), sizeof buffer);
    // The length in the header counts the 12 bytes of the header itself.
    const std::string file = "glTF" + word(2) + word(12 + chunks.size()) + chunks;
    return {file.begin(), file.end()};
}

class ModelTest : public EngineTest {
protected:
    Model model{"models/room.glb", DecodeGltf(ToGlb(kRoom))};
};

TEST_F(ModelTest, ExtrasBecomeComponentsAndAShadowFindsTheFloor) {
    SceneObject& room = model.Instantiate();
    Step();
    SceneObject& zone = room.Find("zone");
    EXPECT_FALSE(zone.IsActive());
    EXPECT_TRUE(zone.Get<Collider>().isTrigger);
    EXPECT_EQ(zone.Get<BoxCollider>().Size(), Vec3(2, 2, 4));
    EXPECT_EQ(room.Find("floor").TryGet<MeshRenderer>(), nullptr);

    SceneObject& jar = room.Find("jar");
    const auto patch = jar.Get<ContactShadow>().FindPatch();
    ASSERT_TRUE(patch);
    // The floor triangle lies at height 1 because its parent is raised, 0.3 below the jar.
    EXPECT_LT(glm::distance(patch->center, Vec3(1, 1, -1)), 0.002f);
    // Two metres above the floor is too far for this shadow to find a patch.
    jar.SetPosition({1, 3, -1});
    EXPECT_FALSE(jar.Get<ContactShadow>().FindPatch());
}

TEST_F(ModelTest, ANodeIsCopiedWhereItStandsAndPlaysTheModelsClips) {
    SceneObject& jar = model.InstantiateNode("jar");
    // The copy has no room above it, yet it keeps the room's offset: 1 + 0.3 = 1.3.
    EXPECT_EQ(jar.Position(), Vec3(1, 1.3f, -1));
    jar.Add<Animator>(model.FindClip("open"));
    Run(0.5f);
    // The clip borrows the vertex positions as its keys: x goes from 0 at 0 s to 4 at 1 s, so it
    // is 2 halfway.
    EXPECT_NEAR(jar.Find("lid").LocalPosition().x, 2, 0.01f);

    const MaterialPtr ghost = MakeGhostMaterial();
    SceneObject& spot = model.InstantiateShape("jar", ghost);
    EXPECT_EQ(spot.Find("lid").Get<MeshRenderer>().SharedMaterial(), ghost);
    EXPECT_EQ(spot.TryGet<ContactShadow>(), nullptr);
}

TEST_F(ModelTest, AMaterialIsSharedUntilARenderersOwnIsChanged) {
    auto& first = model.InstantiateNode("jar").Get<MeshRenderer>();
    auto& second = model.InstantiateNode("jar").Get<MeshRenderer>();
    const MaterialPtr clay = model.FindMaterial("clay");
    // This first call already gives the renderer its own copy, so the later change to clay reaches
    // the second renderer and not this one.
    EXPECT_EQ(first.OwnMaterial().GetColor("_EmissionColor"), Color(0.5f, 0, 0, 1));

    first.OwnMaterial().SetColor("_EmissionColor", {0, 1, 0, 1});
    clay->SetColor("_EmissionColor", {0, 0, 1, 1});
    EXPECT_EQ(first.SharedMaterial()->emissionColor, Color(0, 1, 0, 1));
    EXPECT_EQ(second.SharedMaterial()->emissionColor, Color(0, 0, 1, 1));

    // Going back to the shared material must drop the earlier copy; the next OwnMaterial() has to
    // make a new one, or clay itself would turn black.
    first.SetMaterial(clay);
    first.OwnMaterial().color = Color(0);
    EXPECT_EQ(clay->color, Color(1));
    EXPECT_THROW(clay->SetColor("_Emission", {}), std::invalid_argument);
}

TEST_F(ModelTest, WhatIsMissingOrDamagedIsNamed) {
    EXPECT_THAT([&] { model.InstantiateNode("mug"); },
                ThrowsMessage<ContentError>(AllOf(HasSubstr("room.glb"), HasSubstr("mug"))));
    EXPECT_THAT([] { LoadModel("models/absent.glb"); }, ThrowsMessage<ContentError>(HasSubstr("absent.glb")));
    // The colon and space demand that a reason follows the path in the message.
    EXPECT_THAT([] { LoadModel("sounds/click.wav"); }, ThrowsMessage<ContentError>(HasSubstr("click.wav: ")));
    EXPECT_THAT([] { LoadTexture("sounds/click.wav"); }, ThrowsMessage<ContentError>(HasSubstr("click.wav: ")));
}

TEST(GltfTest, RefusesAFileThatContradictsItself) {
    // In order: index 2 with two vertices; 300 positions of 12 bytes in a 48-byte view; a view
    // that ends at byte 56 of 48; a node that is its own ancestor; a ninth node among five; a
    // second material of one; an accessor that does not exist; a size with two numbers.
    const std::pair<std::string, std::string> faults[] = {
        {R"("count":3,"type":"VEC3")", R"("count":2,"type":"VEC3")"},
        {R"("count":3,"type":"VEC3")", R"("count":300,"type":"VEC3")"},
        {R"("buffer":0,)", R"("buffer":0,"byteOffset":8,)"},
        {R"("children":[3])", R"("children":[3,0])"},
        {R"("children":[3])", R"("children":[9])"},
        {R"("material":0)", R"("material":1)"},
        {R"("POSITION":0)", R"("POSITION":70000)"},
        {R"("size":[2,2,4])", R"("size":[2,2])"},
    };
    for (const auto& [sound, faulty] : faults) {
        std::string json = kRoom;
        // The first match is replaced before packing, so the chunk lengths still agree and the
        // fault is the sole contradiction. A pattern that no longer occurs in the JSON makes
        // replace throw out_of_range, which fails the test.
        json.replace(json.find(sound), sound.size(), faulty);
        EXPECT_THROW(DecodeGltf(ToGlb(json)), std::runtime_error) << faulty;
    }
}

TEST(GltfTest, SurvivesAnyCutAndAnyChangedByte) {
    const std::vector<std::uint8_t> whole = ToGlb(kRoom);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Even a file short of its last byte must be refused, and so must an empty one.
        EXPECT_THROW(DecodeGltf(std::span(whole).first(at)), std::runtime_error) << at;
        // The three masks change the lowest bit, a middle bit and the whole byte: '3' becomes '2',
        // ';' and a byte outside ASCII.
        for (const std::uint8_t flip : {0x01, 0x08, 0xFF}) {
            std::vector<std::uint8_t> changed = whole;
            changed[at] ^= flip;
            try {
                DecodeGltf(changed);
            } catch (const std::runtime_error&) {
                // Refusing it is as good as reading it.
            }
        }
    }
}

}  // namespace
}  // namespace ember
