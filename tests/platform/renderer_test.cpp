/*
 * Draws small scenes into an offscreen picture and checks its pixels and the number of draw calls.
 * See steps the application, captures the picture and reads one pixel, so a change to the scene or
 * to the shared lighting is judged by the next look. The eye starts at the origin looking along
 * -Z, where a metre spans 200 pixels at a distance of 1 and 50 at a distance of 4; the pixel
 * positions in the tests follow from that. The last test joins physics, interface and touch to the
 * same picture.
 */
#include <chrono>

#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/player/first_person_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/look_pad.h"
#include "platform/gl/render_target.h"
#include "platform/gl/renderer.h"
#include "platform/offscreen_display.h"
#include "support/engine_test.h"
#include "support/touch_screen.h"

namespace ember {
namespace {

using Pixel = glm::ivec3;

constexpr int kSize = 400;
const Color kRed{1, 0, 0, 1};
const Color kGreen{0, 1, 0, 1};

TexturePtr Plain(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return std::make_shared<Texture>(1, 1, std::vector<std::uint8_t>{red, green, blue, 255});
}

MaterialPtr Paint(Material material) {
    return std::make_shared<Material>(std::move(material));
}

/// One metre square, facing +Z.
MeshPtr MakeSquare() {
    std::vector<Vertex> corners;
    for (const Vec2 uv : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
        // The first row of a texture belongs at the top: uv (0, 0) lands at (-0.5, 0.5). The
        // corners run counterclockwise as seen from +Z, which makes that side the front.
        corners.push_back({.position = {uv.x - 0.5f, 0.5f - uv.y, 0}, .normal = {0, 0, 1}, .uv = uv, .lightmapUv = uv});
    }
    return std::make_shared<Mesh>(corners, std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3});
}

bool IsRed(Pixel pixel) {
    return pixel.r > 150 && pixel.g < 60;
}

bool IsGreen(Pixel pixel) {
    return pixel.g > 150 && pixel.r < 60;
}

testing::AssertionResult Near(Pixel seen, Pixel expected) {
    // Each channel may be off by 3, which absorbs rounding between sRGB bytes and linear light.
    if (glm::all(glm::lessThanEqual(glm::abs(seen - expected), Pixel(3)))) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the pixel is " << seen.r << ", " << seen.g << ", " << seen.b;
}

/// The camera sees a right angle, so that a square one metre ahead fills the middle half of the picture.
class RendererTest : public EngineTest {
protected:
    RendererTest() {
        Input::SetScreen({.size = {kSize, kSize}});
        eye.Add<Camera>().fieldOfView = 90;
        CurrentLighting().fogColor = Color(0);
    }

    MeshRenderer& AddSquare(Vec3 position, const MaterialPtr& material) {
        SceneObject& object = scene.AddObject("square");
        object.SetPosition(position);
        // All squares share one mesh, so those that also share a material can be drawn in one
        // call.
        return object.Add<MeshRenderer>(std::vector{MeshPart{square, material}});
    }

    Pixel See(int x = kSize / 2, int y = kSize / 2) {
        Step();
        const TexturePtr picture = display.Capture();
        // Rows are stored from the top, so y grows downwards, unlike in the scene.
        const auto pixel = picture->Pixels().subspan((y * kSize + x) * Texture::kChannels);
        return {pixel[0], pixel[1], pixel[2]};
    }

    OffscreenDisplay display;
    SceneObject& eye = scene.AddObject("eye");
    MeshPtr square = MakeSquare();
};

TEST_F(RendererTest, LightEmissionAndFogAddUpInLinearSpace) {
    MeshRenderer& wall = AddSquare({0, 0, -1}, Paint({.mainTexture = Plain(200, 100, 20)}));
    wall.lightmapSlot = 0;
    SceneLighting& lighting = CurrentLighting();
    lighting.lightmaps = {{Plain(128, 128, 128)}};
    EXPECT_TRUE(Near(See(), {200, 100, 20})) << "a light of 1 shows the texture as it is";

    lighting.lightmaps = {{Plain(64, 64, 64)}};
    // Half the stored value is about a quarter of the light. A red of 200 is 0.578 in linear
    // space; a quarter of that is 0.144, which is 106 as an sRGB byte.
    EXPECT_TRUE(Near(See(), {106, 50, 6}));

    // Edited in place after it has been drawn, so the renderer has to notice the change. Red loses
    // its light, and the emission of (0, 255, 188) times (1, 0, 1) adds only blue; the 6 of blue
    // already there is too little to show beside 188.
    lighting.lightmaps[0].color->EditPixels()[0] = 0;
    wall.OwnMaterial().SetTexture("_EmissionMap", Plain(0, 255, 188));
    wall.OwnMaterial().SetColor("_EmissionColor", {1, 0, 1, 1});
    EXPECT_TRUE(Near(See(), {0, 50, 188}));

    lighting.fogStart = 0;
    lighting.fogEnd = 2;
    lighting.fogColor = kRed;
    // The wall stands at 1, halfway between the fog's start and end, so half of each linear value
    // comes from the fog: half of full red is 188, and 50 and 188 sink to 34 and 137.
    EXPECT_TRUE(Near(See(), {188, 34, 137}));
}

TEST_F(RendererTest, WhatOnlyTheGpuReadsIsKeptThereAlone) {
    const TexturePtr paint = Plain(200, 100, 20);
    paint->LeaveToDevice();
    const TexturePtr kept = Plain(20, 100, 200);
    AddSquare({0, 0, -1}, Paint({.mainTexture = paint})).lightmapSlot = 0;
    AddSquare({1, 0, -1}, Paint({.mainTexture = kept})).lightmapSlot = 0;
    CurrentLighting().lightmaps = {{Plain(128, 128, 128)}};
    // The second frame has to draw from what the GPU holds, since the pixels of the first texture
    // have left main memory.
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_TRUE(Near(See(), {200, 100, 20})) << "frame " << frame;
        EXPECT_TRUE(Near(See(kSize * 7 / 8), {20, 100, 200})) << "frame " << frame;
    }
    EXPECT_TRUE(paint->Pixels().empty());
    EXPECT_EQ(kept->Pixels().size(), std::size_t{Texture::kChannels});
    EXPECT_EQ(paint->Width(), 1);
    EXPECT_EQ(square->Positions().size(), 4u) << "culling and colliders go on reading the corners";
    EXPECT_THROW(square->TakeVertices(), std::logic_error) << "the device has them";
}

TEST_F(RendererTest, ADirectionalLightmapGivesASmoothSurfaceASheenWhereTheLightMeetsTheEye) {
    MeshRenderer& wall = AddSquare({0, 0, -1}, Paint({.color = {0.5f, 0.5f, 0.5f, 1}, .roughness = 0.2f}));
    wall.lightmapSlot = 0;
    // A direction is packed into bytes with 128 near zero: (128, 128, 255) points straight out of
    // the wall to the eye, and (0, 128, 128) runs along the wall. The color stays the same, so a
    // difference in brightness can only be sheen.
    CurrentLighting().lightmaps = {{.color = Plain(64, 64, 64), .direction = Plain(128, 128, 255)}};
    const Pixel towardsTheEye = See();
    CurrentLighting().lightmaps[0].direction = Plain(0, 128, 128);
    const Pixel fromTheSide = See();
    CurrentLighting().lightmaps[0].direction = nullptr;
    EXPECT_GT(towardsTheEye.g, fromTheSide.g + 15);
    EXPECT_TRUE(Near(See(), fromTheSide)) << "without its directions a lightmap gives no sheen";
}

TEST_F(RendererTest, AMovingThingTakesTheLightOfWhereItStands) {
    Texture probes(12, 1);
    constexpr int kTowardsEye = 4;
    probes.EditPixels()[kTowardsEye * Texture::kChannels] = 128;
    // Each probe takes six texels, one for each direction, so the second probe starts at texel 6.
    // The first gives red light towards the eye, the second green.
    probes.EditPixels()[(6 + kTowardsEye) * Texture::kChannels + 1] = 128;
    CurrentLighting().probes =
        std::make_shared<LightProbes>(LightProbes::Grid{{0, 0, 0}, {4, 1, 1}, {2, 1, 1}}, probes);
    SceneObject& thing = AddSquare({0, 0, -1}, Paint({.color = {0.5f, 0.5f, 0.5f, 1}})).Object();
    // A light of 1 on a surface of 0.5 gives 0.5 in linear space, which is 188.
    EXPECT_TRUE(Near(See(), {188, 0, 0}));

    eye.SetPosition({2, 0, 0});
    thing.SetPosition({2, 0, -1});
    // At x = 2 the thing is halfway between probes 4 apart, so it gets half of each: 0.25 in
    // linear space, which is 137. The eye has moved along to keep it in the middle of the picture.
    EXPECT_TRUE(Near(See(), {137, 137, 0}));
}

TEST_F(RendererTest, TheSkyIsUprightAndGlassAndSmokeLetItThrough) {
    // Four rows from the top down, two blue and two green.
    auto panorama = std::make_shared<Texture>(
        1, 4, std::vector<std::uint8_t>{0, 0, 200, 255, 0, 0, 200, 255, 0, 90, 0, 255, 0, 90, 0, 255});
    CurrentLighting().sky = Paint({.mainTexture = panorama});
    EXPECT_TRUE(Near(See(200, 10), {0, 0, 200}));
    EXPECT_TRUE(Near(See(200, 390), {0, 90, 0}));

    AddSquare({0, 1, -1}, Paint({.color = {0, 0, 0, 0.5f}, .transparent = true}));
    // Half of 200: glass is blended on the stored sRGB values, where a blend in linear space would
    // come out near 146.
    EXPECT_TRUE(Near(See(200, 10), {0, 0, 100}));

    SceneObject& smoke = scene.AddObject("smoke");
    smoke.SetPosition({0, -0.3f, -1});
    smoke.Add<ParticleEmitter>();
    Run(2);
    // Neither sky nor glass has any red, so red can only come from the smoke.
    EXPECT_GT(See().r, 20);
    smoke.SetActive(false);
    EXPECT_EQ(See().r, 0);
}

TEST_F(RendererTest, WhatIsInTheHandCoversANearerWall) {
    AddSquare({0, 0, -0.3f}, Paint({.color = kRed}));
    SceneObject& item = AddSquare({0, 0, -1}, Paint({.color = kGreen})).Object();
    EXPECT_EQ(See().g, 0);
    // The item stays where it was, behind the wall; being a child of the eye is what brings it to
    // the front.
    item.SetParent(&eye);
    EXPECT_GT(See().g, 200);
}

TEST_F(RendererTest, AnOutlineRunsRoundTheChildrenOfItsObject) {
    SceneObject& machine = scene.AddObject("machine");
    AddSquare({0, 0, -1}, Paint({.color = kRed})).Object().SetParent(&machine);
    auto& outline = machine.Add<Outline>();
    outline.color = kGreen;
    // The square covers pixels 100 to 299 both ways, so 99 is just outside its left edge and 300
    // just below it. Pixel 92 is already beyond the outline, which bounds its width.
    EXPECT_TRUE(Near(See(99, 200), {0, 255, 0}));
    EXPECT_TRUE(Near(See(200, 300), {0, 255, 0}));
    EXPECT_TRUE(Near(See(92, 200), {0, 0, 0}));
    EXPECT_GT(See().r, 200);
    outline.SetEnabled(false);
    EXPECT_TRUE(Near(See(99, 200), {0, 0, 0}));
}

TEST_F(RendererTest, ASkinFollowsItsBone) {
    SceneObject& bone = scene.AddObject("bone");
    bone.SetPosition({0.7f, 0, -1});
    // The bone alone decides where the square shows: 0.7 to the right is pixel 340, and the
    // object's own place in the middle stays empty.
    AddSquare({0, 0, -1}, Paint({.color = kRed})).joints = {{&bone}};
    EXPECT_EQ(See().r, 0);
    EXPECT_GT(See(340, 200).r, 200);
}

TEST_F(RendererTest, LikeMeshesShareOneCallAndUnseenOnesCostNothing) {
    const MaterialPtr red = Paint({.color = kRed});
    // At a distance of 4 these land at pixels 100, 200 and 300, while x = 50 is far outside the
    // picture. The next square is behind the eye and the last is inactive, so three are left with
    // two triangles each.
    for (const float x : {-2, 0, 2, 50}) AddSquare({x, 0, -4}, red);
    AddSquare({0, 0, 4}, red);
    AddSquare({0, 0, -3}, red).Object().SetActive(false);
    EXPECT_GT(See(100, 200).r, 200);
    EXPECT_GT(See(300, 200).r, 200);
    const RenderStats stats = display.Draw();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.triangles, 6);
}

TEST_F(RendererTest, DayAndNightAreReadFromTheirFilesWhenShown) {
    const SceneLighting day = LoadLighting("day");
    // Looks up, so that the sky fills the middle of the picture.
    eye.SetRotation(FromEuler({60, 0, 0}));
    CurrentLighting() = day;
    const Pixel noon = See();
    CurrentLighting() = LoadLighting("night");
    EXPECT_LT(See().g, noon.g / 2);
    CurrentLighting() = day;
    EXPECT_TRUE(Near(See(), noon));
}

TEST_F(RendererTest, NightCanFallWithoutAFrameWaitingForItsPictures) {
    gl::Renderer renderer(/*fineFiltering=*/false);
    renderer.changesLightInBackground = true;
    gl::RenderTarget target(/*multisampled=*/false);
    const auto skyBrightness = [&] {
        target.Bind(Input::GetScreen().size);
        DrawApplication(renderer);
        std::array<std::uint8_t, Texture::kChannels> pixel{};
        glReadPixels(kSize / 2, kSize / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
        return pixel[1];
    };
    eye.SetRotation(FromEuler({60, 0, 0}));
    CurrentLighting() = LoadLighting("day");
    Step();
    const int noon = skyBrightness();

    CurrentLighting() = LoadLighting("night");
    // The first frame after the change still shows the day exactly, because the pictures of the
    // night are not waited for.
    EXPECT_EQ(skyBrightness(), noon);
    // Each pass draws another frame, which gives the renderer its chance to switch; the deadline
    // ends the test if it never does.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (skyBrightness() >= noon / 2) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
}

TEST_F(RendererTest, OnlyWhatAWallWhollyHidesIsLeftOut) {
    MeshRenderer& wall = AddSquare({0, 0, -1}, Paint({.color = kRed}));
    wall.lightmapSlot = 0;
    SceneObject& thing = AddSquare({0, 0, -4}, Paint({.color = kGreen})).Object();
    const auto isThingDrawn = [&] {
        Step();
        // Wall and thing have different materials and take a call each, so a single call means
        // that the thing was left out.
        return display.Draw().drawCalls == 2;
    };
    EXPECT_FALSE(isThingDrawn());

    // Seen from the eye, the wall's edge at 0.5 hides everything up to x = 2 at a distance of 4.
    // The thing now reaches 2.03, which leaves a sliver of 1.5 pixels starting at pixel 300.
    thing.SetPosition({1.53f, 0, -4});
    EXPECT_GT(See(300, 200).g, 100) << "a sliver shows past the edge";

    thing.SetPosition({0, 0, -4});
    wall.OwnMaterial().transparent = true;
    EXPECT_TRUE(isThingDrawn());

    wall.OwnMaterial().transparent = false;
    wall.Object().SetRotation(FromEuler({0, 180, 0}));
    EXPECT_TRUE(isThingDrawn()) << "the back of a wall is not drawn, so it hides nothing";
}

TEST_F(RendererTest, TheInterfaceShowsWhatEachFrameAddsToItsAtlas) {
    SceneObject& hud = scene.AddObject("hud");
    hud.Add<Canvas>();
    const auto addPicture = [&](Vec2 anchor, std::uint8_t red) {
        SceneObject& picture = hud.AddChild("picture");
        picture.Add<Widget>(Place::At(anchor, {0, 0}, {80, 80}));
        picture.Add<Image>(Plain(red, 40, 40)).cornerRadius = 10;
    };
    addPicture(Anchor::left, 250);
    EXPECT_TRUE(Near(See(20, 200), {250, 40, 40}));
    // Added only after a frame has been drawn, so the atlas has to grow without spoiling the first
    // picture, which is looked at again below.
    addPicture(Anchor::right, 120);
    EXPECT_TRUE(Near(See(380, 200), {120, 40, 40})) << "drawn into the atlas that the GPU already has";
    EXPECT_TRUE(Near(See(20, 200), {250, 40, 40}));
}

TEST_F(RendererTest, APlayerWalkedAndTurnedByTouchesSeesWhereTheWalkHasLed) {
    // The middle is half a metre down, so the top of the floor is at height 0.
    scene.AddObject("floor").Add<BoxCollider>(Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
    // Eight metres square, upright and facing the player.
    const auto addWall = [&](Vec3 middle, float yaw, const Color& color) {
        SceneObject& wall = AddSquare(middle, Paint({.color = color})).Object();
        wall.SetRotation(FromEuler({0, yaw, 0}));
        wall.SetLocalScale(Vec3(8));
        // The scale of 8 applies to the collider too: it is 0.4 thick, and its face lies 0.2 in
        // front of the wall's middle.
        wall.Add<BoxCollider>(Vec3(0), Vec3(1, 1, 0.05f));
    };
    addWall({0, 1.6f, -6}, 0, kRed);
    addWall({6, 1.6f, -4}, -90, kGreen);

    SceneObject& hud = scene.AddObject("hud");
    hud.Add<Canvas>();
    const auto addControl = [&](const Placement& place) -> SceneObject& {
        return hud.AddChild("control").Add<Widget>(place).Object();
    };
    auto& pad = addControl(Place::Fill()).Add<LookPad>();
    auto& stick = addControl(Place::At(Anchor::bottomLeft, {0, 0}, {120, 120})).Add<Joystick>();
    SceneObject& knob = stick.Object().AddChild("knob");
    stick.knob = knob.Add<Widget>(Place::Square(30));
    knob.Add<Image>();

    SceneObject& player = scene.AddObject("player");
    player.Add<CharacterController>();
    player.Add<AudioSource>();
    eye.SetParent(&player);
    // As high as the middle of the walls, so the eye looks straight at their centers.
    eye.SetLocalPosition(kUp * 1.6f);
    auto& controller = player.Add<FirstPersonController>();
    controller.camera = eye;
    controller.joystick = stick;
    controller.lookPad = pad;
    Step(3);

    const float pixelsPerDp = Input::GetScreen().PixelsPerDp();
    const Vec2 onStick = CenterOf(stick.Object());
    // Up on the screen is a smaller y, so this is a full push forward.
    const Vec2 pushedKnob = onStick - Vec2(0, stick.range * pixelsPerDp);
    EXPECT_TRUE(IsRed(See())) << "the far wall ahead";
    // From 6 m away the picture is 12 m wide, and a wall of 8 m leaves its corners free. That
    // makes red corners after the walk a proof of having come close.
    EXPECT_FALSE(IsRed(See(20, 20)));

    PressAt(onStick, 1);
    DragTo(pushedKnob, 1);
    // The way to the wall is 5.5 m, so any pace above 2.2 m/s gets there in time, and the collider
    // holds the player for the rest.
    Run(2.5f);
    // The bottom left corner is not among these, because the stick lies there.
    for (const Vec2 pixel : {Vec2(20, 20), Vec2(380, 20), Vec2(380, 380)}) {
        EXPECT_TRUE(IsRed(See(pixel.x, pixel.y))) << "up against it, at " << pixel.x << ", " << pixel.y;
    }
    EXPECT_TRUE(Near(See(pushedKnob.x, pushedKnob.y), {255, 255, 255})) << "the knob shows the push";

    // With the stick still held, a second finger turns a quarter right: the player slides along the wall to the corner.
    PressAt({300, 200}, 2);
    // Degrees divided by degrees per dp give the length of the drag in dp, and the screen's
    // density turns that into pixels. The press lands outside the stick, so the pad takes it.
    DragTo(Vec2(300, 200) + Vec2(90 / controller.DegreesPerDp().x * pixelsPerDp, 0), 2);
    Run(2.5f);
    // Both walls have their middle at 6 and their face at 5.8; the player's middle stops 0.3 short
    // of that. The depth of -5.5 is left from the first walk, since the push now leads along +X.
    EXPECT_LT(glm::distance(player.Position(), Vec3(5.5f, 0, -5.5f)), 0.05f) << "in the corner";
    for (const Vec2 pixel : {Vec2(20, 20), Vec2(200, 200), Vec2(380, 380)}) {
        EXPECT_TRUE(IsGreen(See(pixel.x, pixel.y))) << "the side wall, at " << pixel.x << ", " << pixel.y;
    }
}

}  // namespace
}  // namespace ember
