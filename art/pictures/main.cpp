// Renders the icons of the goods and the pictures of the dishes from their models.

#include <cstdio>

#include "props/dishes.h"
#include "props/goods.h"
#include "props/palette.h"
#include "props/tableware.h"
#include "tracer/picture.h"

namespace art {
namespace {

constexpr glm::ivec2 kIconSize{256, 256}, kDishSize{384, 384};
constexpr int kSamples = 32;

// Directions to the viewer: what lies flat is seen from above, what stands from the front.
constexpr vec3 kFromAbove{0.25f, 1.15f, 1}, kFromFront{0.08f, 0.45f, 1};

Node Plain(const Mesh& mesh) {
    return Node().Draw(mesh, PropMaterial());
}

Node Grilled(Meat meat) {
    Node dish = Plain(GrillPlate(meat));
    dish.Add(Serving(meat, Doneness::cooked));
    return dish;
}

void WriteIcons(const std::filesystem::path& folder) {
    for (const Good& good : AllGoods()) {
        const Mesh mesh = good.model();
        const vec3 size = mesh.GetBounds().Size();
        const bool flat = size.y < size.x / 2;
        const Node subject =
            Plain(mesh.Rotated({0, flat ? 42 : 0, 0}));  // On the diagonal, a long thing fills its square.
        RenderIcon(subject, kIconSize, flat ? kFromAbove : kFromFront, kSamples)
            .WritePng(folder / (std::string(good.key) + ".png"));
    }
}

void WriteDishes(const std::filesystem::path& folder) {
    const auto write = [&](const char* file, const Node& dish, vec3 toViewer) {
        RenderIcon(dish, kDishSize, toViewer, kSamples).WritePng(folder / file);
    };
    const vec3 drinkFloor(0, kDrinkFloor, 0);
    write("kebab.png", Grilled(Meat::kebab), kFromAbove);
    write("tikka.png", Grilled(Meat::tikka), kFromAbove);
    write("chops.png", Grilled(Meat::chop), kFromAbove);
    write("salad.png", Plain(SaladBowl() + Salad()), kFromAbove);
    write("bread.png", Plain(BreadBasket() + Flatbreads()), kFromAbove);
    write("coffee.png", Plain(Mug() + Coffee().Moved(drinkFloor)), kFromAbove);
    write("juice.png", Plain(TumblerTrim() + Juice().Moved(drinkFloor)).Draw(Tumbler(), GlassMaterial()), kFromFront);
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: art_pictures ASSETS_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path pictures = std::filesystem::path(argv[1]) / "pictures";
    art::WriteIcons(pictures / "items");
    art::WriteDishes(pictures / "dishes");
}
