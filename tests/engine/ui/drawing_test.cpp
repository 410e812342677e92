/*
 * Checks what the UI gives the renderer by measuring the draw list itself: areas of triangles,
 * colours and number of vertices, and count of draw calls. Draw runs a frame before it builds the
 * list, so touches and changes made by a test have taken effect. DrawnArea sums up the triangles,
 * which lets a test check shape and size without looking at pixels.
 */
#include <cmath>

#include "engine/graphics/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_test.h"

namespace ember {
namespace {

class DrawingTest : public UiTest {
protected:
    const DrawList& Draw(Quat camera = kNoRotation) {
        Step();
        return BuildDrawList(camera);
    }

    // Half the cross product of two edges is the area of a triangle, and the absolute value keeps
    // opposite windings from cancelling out. Overlaps count twice, so a picture on top of a face
    // adds its own area.
    float DrawnArea() {
        const std::vector<UiVertex>& vertices = Draw().vertices;
        float area = 0;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 a = vertices[i + 1].position - vertices[i].position;
            const Vec2 b = vertices[i + 2].position - vertices[i].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    const Sprite square = std::make_shared<Texture>(16, 16);
};

TEST_F(DrawingTest, FillAmountAndFitDecideTheDrawnArea) {
    // The widget covers 200 by 100, or 20000. Stretch at a quarter gives 5000. Contain fits the
    // square picture into 100 by 100, so a fill of 7 is held to 1 and gives 10000, and three
    // eighths of a turn give 3750. A fill that is not a number draws nothing.
    const struct {
        SpriteFit fit;
        FillMode mode;
        float fill;
        float area;
    } cases[] = {
        {SpriteFit::stretch, FillMode::horizontal, 0.25f, 5000}, {SpriteFit::contain, FillMode::horizontal, 7, 10000},
        {SpriteFit::contain, FillMode::radial, 0.375f, 3750},    {SpriteFit::nineSlice, FillMode::horizontal, 1, 20000},
        {SpriteFit::cover, FillMode::horizontal, 1, 20000},      {SpriteFit::stretch, FillMode::horizontal, NAN, 0},
    };
    Image& image = Add(canvas, Place::Sized(200, 100)).Add<Image>(square);
    // Cutting round corners out of the triangles would take off about 86, so the full areas below
    // also show that the radius leaves a picture's geometry alone.
    image.cornerRadius = 10;
    for (const auto& [fit, mode, fill, area] : cases) {
        image.fit = fit;
        image.fillMode = mode;
        image.fillAmount = fill;
        EXPECT_NEAR(DrawnArea(), area, 1) << "fill " << fill;
    }
}

TEST_F(DrawingTest, ShapesPicturesAndTextShareOneDrawCallAndTheirGroupsOpacity) {
    SceneObject& card = Add(canvas, Place::Sized(200, 100));
    card.Add<Image>().cornerRadius = 10;
    card.Get<Widget>().opacity = 0.5f;
    Add(card, Place::Square(20)).Add<Image>(square);
    Add(card, Place::Fill()).Add<Label>("Kebab كباب");
    const DrawList& list = Draw();
    ASSERT_EQ(list.screen.size(), 1u);
    // Half opacity as a byte is 127.5, rounded to 128. It was set on the card alone, yet the
    // picture and the text inside it carry it too.
    for (const UiVertex& vertex : list.vertices) EXPECT_EQ(vertex.color[3], 128);
}

TEST_F(DrawingTest, AHeldButtonSinksInWithItsChildrenAndOneThatCannotBePressedIsGrey) {
    SceneObject& face = Add(canvas, Place::Sized(200, 100));
    face.Add<Image>().color = {1, 0.5f, 0, 1};
    Add(face, Place::Square(20)).Add<Image>(square);
    Button& button = face.Add<Button>();
    // A parent is drawn before its children, so the first vertex belongs to the face and not to
    // the picture on it.
    const auto faceColor = [&] { return Draw().vertices.front().color; };
    const float restingArea = DrawnArea();
    const auto restingColor = faceColor();

    PressAt(CenterOf(face));
    // 195 / 200 = 0.975 scales both directions, and the child by the same factor, so the whole
    // area shrinks by its square.
    EXPECT_NEAR(DrawnArea(), restingArea * 0.975f * 0.975f, 1) << "five dp in on the longer side";
    EXPECT_NEAR(faceColor()[0], restingColor[0] * 0.9f, 1);
    LiftAt(CenterOf(face));
    EXPECT_EQ(DrawnArea(), restingArea);
    EXPECT_EQ(faceColor(), restingColor);

    button.interactable = false;
    const auto grey = faceColor();
    // Red and blue are as far apart as they can be in the orange set above, so a small difference
    // means that the colour is gone.
    EXPECT_LT(std::abs(grey[0] - grey[2]), 40) << "a warm grey in place of the orange";
    PressAt(CenterOf(face));
    EXPECT_EQ(DrawnArea(), restingArea) << "and it does not sink";
}

TEST_F(DrawingTest, AnOpaqueBackdropDropsWhatIsBehindIt) {
    Add(canvas, Place::Fill()).Add<Label>("Hidden");
    Image& backdrop = Add(canvas, Place::Backdrop()).Add<Image>();
    EXPECT_TRUE(Draw().hidesWorld);
    // Exactly the window's area, so the label behind adds no triangles.
    EXPECT_EQ(DrawnArea(), 800 * 400);
    // Slightly less than opaque is enough to bring the world back into view.
    backdrop.color.a = 0.95f;
    EXPECT_FALSE(Draw().hidesWorld);
}

TEST_F(DrawingTest, NoGlyphGoesMissingWhenTheAtlasFillsUp) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const char letter : letters) Add(canvas, Place::Fit()).Add<Label>(std::string(1, letter));
    for (const float size : {150, 160, 170, 180, 380}) {
        for (Label* label : scene.FindAll<Label>()) label->style.size = size;
        // A letter is one quad of two triangles, so 26 letters make 156 vertices. A glyph dropped
        // for lack of room would lower the count.
        EXPECT_EQ(Draw().vertices.size(), letters.size() * 6) << size;
    }
}

TEST_F(DrawingTest, AWorldCanvasFacesTheCameraAndTakesNoTouches) {
    SceneObject& sign = scene.AddObject("Sign");
    sign.SetPosition({1, 2, 3});
    sign.Add<Canvas>(Canvas::WorldSize{.dp = {200, 100}, .metresPerDp = 0.01f});
    Add(sign, Place::Fill()).Add<Image>().Object().Add<Button>();
    const DrawList& list = Draw(FromEuler({0, 90, 0}));
    ASSERT_EQ(list.worldCanvases.size(), 1u);
    const Vec3 topLeft = list.worldCanvases[0].world * Vec4(list.vertices[0].position, 0, 1);
    // The sign measures 2 by 1 metres around (1, 2, 3). The camera looks along negative x, so its
    // left is positive z, and the corner lies at y = 2 + 0.5 and z = 3 + 1.
    EXPECT_LT(glm::distance(topLeft, Vec3(1, 2.5f, 4)), 0.001f);
    EXPECT_EQ(app.Ui().ControlAt({1, 1}), nullptr);
}

}  // namespace
}  // namespace ember
