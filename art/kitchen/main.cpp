// Makes everything that moves in the kitchen, the cash, and the textures that the game puts on meat and smoke.

#include <cstdio>

#include "kit/glb.h"
#include "kit/image.h"
#include "kitchen/assembly.h"
#include "kitchen/shading.h"
#include "props/goods.h"
#include "props/grill_meats.h"
#include "props/parts.h"

namespace art {
namespace {

Model Kitchen() {
    Model kitchen;
    for (const auto add : {AddServingWare, AddMincer, AddMeatBoards, AddMarinades, AddSeasonings, AddGrill,
                           AddSaladStation, AddBakery, AddDrinks, AddGroceryBox}) {
        add(kitchen);
    }
    // Comes after the stations, so that it is given the finished model; a prop added later would
    // miss it.
    ShadeProps(kitchen);
    return kitchen;
}

Model Payment() {
    Model model;
    model.Add(Prop("cash", Cash()));
    ShadeProps(model);
    return model;
}

vec4 Smoke(vec2 uv) {
    const float fromCentre = 2 * glm::distance(uv, vec2(0.5f));
    // fromCentre is 1 in the middle of a side and about 1.41 in a corner. The alpha reaches 0 at
    // 0.95, so the square's edge does not show.
    return {Color(1), Ramp(0.95f, 0.1f, fromCentre) * (0.7f + 0.4f * TilingNoise(uv, {4, 4}))};
}

void WriteTextures(const std::filesystem::path& folder) {
    for (const Meat meat : {Meat::kebab, Meat::tikka, Meat::chop}) {
        for (const Doneness doneness : {Doneness::raw, Doneness::cooked, Doneness::burnt}) {
            const Material look = MeatLook(meat, doneness);
            // Nine pictures, named by their looks; two looks of one name would overwrite each
            // other.
            look.texture->WritePng(folder / (look.name + ".png"));
        }
    }
    Image::PaintedWithAlpha(128, 128, Smoke).WritePng(folder / "smoke.png");
}

}  // namespace
}  // namespace art

int main(int argc, char** argv) {
    // The folder is the one argument; any other count prints the usage and returns 2 before a file
    // is written.
    if (argc != 2) {
        std::fputs("usage: art_kitchen ASSETS_FOLDER\n", stderr);
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    art::WriteGlb(art::Kitchen(), assets / "models/kitchen.glb");
    art::WriteGlb(art::Payment(), assets / "models/cash.glb");
    art::WriteTextures(assets / "textures");
}
