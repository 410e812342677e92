// The stations that prepare meat, and the box that the shopping comes home in.

#include "kitchen/assembly.h"
#include "kitchen/machine.h"
#include "props/goods.h"
#include "props/kitchen_plan.h"
#include "props/machines.h"
#include "props/palette.h"
#include "props/parts.h"
#include "props/tableware.h"
#include "props/tools.h"

namespace art {
namespace {

using namespace plan;

// Width along x and depth along z. Both meat boards share these numbers with the touch box that
// AddMeatBoard builds from them.
constexpr vec2 kMeatBoard{0.44f, 0.54f};

Mesh MinceStrands() {
    const Mesh strand =
        Tube(Spline({{0, 0, 0}, {0.04f, -0.012f, 0}, {0.075f, -0.06f, 0}, {0.09f, -0.15f, 0}}, 2), 0.008f, 5);
    Mesh strands;
    for (int i = 0; i < 7; ++i) {
        const vec3 hole = Euler({360.f * i / 7, 0, 0}) * vec3(0, 0.03f, 0);
        strands += strand.Scaled({1 + 10 * hole.y, 1, 1}).Painted(i % 2 ? 0xd4626a : 0xe8908c).Moved(hole);
    }
    return strands;
}

struct MeatBoard {
    const char* name;
    const char* label;
    std::uint32_t trim;
    float x;
    const char* goodsName;
    Mesh goods;
    std::uint32_t flesh;
};

void AddMeatBoard(Model& kitchen, const MeatBoard& meat) {
    Machine board(kitchen, meat.name, CuttingBoard(kMeatBoard, 0xf7e2b8, meat.trim, meat.label),
                  kButchery.Place({meat.x, 0, 0.39f}));
    board.Body({-kMeatBoard.x / 2, 0, -kMeatBoard.y / 2}, {kMeatBoard.x / 2, kStandHeight, kMeatBoard.y / 2});
    // The meat lies at the back, which leaves the middle of the board free to tap.
    AddIngredient(kitchen, meat.goodsName, meat.goods, board.Place({0, kStandHeight, -0.14f}));

    board.Scatters(Scattered(7, 0.11f, 0,
                             [&](int i) {
                                 return Lump({0.026f, 0.02f, 0.022f}, i).Painted(meat.flesh);
                             }),
                   {0, kStandHeight + 0.02f, 0});
    // The absolute value folds the wave upwards, so the cleaver never dips below its resting
    // height. Lift raises and tilts it together, by up to 38 degrees at a lift of 1, while x
    // creeps from 0.2 to 0.12 over the clip and spreads the cuts along the board.
    board.WhileWorking("cleaver", Cleaver().Moved({-0.17f, 0, 0}), PropMaterial(), [](float phase) {
        const float lift = std::abs(Wave(phase, 4));
        return At({0.2f - 0.08f * phase, kStandHeight + 0.05f * lift, 0.07f}, {0, -24, -38 * lift});
    });
}

}  // namespace

void AddMincer(Model& kitchen) {
    Machine mincer(kitchen, "mincer", Mincer(), kMincing.Place({0, 0, 0.42f}));
    mincer.Body({-0.17f, 0, -0.13f}, {0.16f, kMincerPan.y, 0.15f});
    AddIngredient(kitchen, "meat", Steak(), mincer.Place(kMincerPan));
    AddSpot(kitchen, "kebab_bowl_spot_0", MixingBowl(Meat::kebab), mincer.Place({0.335f, 0, 0}));

    // Five whole turns, so the crank ends the clip at the angle where it began and can loop
    // without a jump.
    mincer.Moving("crank", MincerCrank(), [](float phase) { return At(kMincerAxle, {0, 0, -5 * 360 * phase}); });
    mincer.WhileWorking("strands", MinceStrands(), PropMaterial(), [](float phase) {
        return Pose{kMincerNozzle, Euler({6 * Wave(phase, 7), 0, 4 * Wave(phase, 10)}),
                    Grown(vec3(Swell(phase, 0.12f)))};
    });
}

// The boards are 0.44 wide and centred at -0.27 and 0.27, which leaves a gap of 0.1 between them.
// A wider board needs new centres, and the bowl spots beyond the outer edges must move too.
void AddMeatBoards(Model& kitchen) {
    AddMeatBoard(kitchen, {"mutton_board", "MUTTON", 0x9c3a26, -0.27f, "raw_chop", MuttonChops(), 0xc8444c});
    AddSpot(kitchen, "chops_bowl_spot_0", MarinadePan(), kButchery.Place({-0.77f, 0, 0.44f}));
    AddMeatBoard(kitchen,
                 {"chicken_board", "CHICKEN", paint::kSaffron, 0.27f, "chicken_pieces", ChickenPieces(), 0xf2ac92});
    AddSpot(kitchen, "tikka_bowl_spot_0", MixingBowl(Meat::tikka), kButchery.Place({0.69f, 0, 0.44f}));

    const Pose rail = kButchery.Place({0, kKnifeRailHeight - 0.1f, 0.04f});
    Put(kitchen, Prop("butcher_knife", Cleaver()), rail);
    AddSpot(kitchen, "butcher_knife_spot", Cleaver(), rail);
}

void AddGroceryBox(Model& kitchen) {
    const Pose place = kGroceries.Place({0, 0, 0.42f});
    AddSpot(kitchen, "grocery_box_spot", GroceryBox(), place);

    // One function gives both the pointer's resting pose, at phase 0, and the whole clip, so the
    // pointer doesn't jump when the clip starts.
    const auto bob = [](float phase) { return At({0, 0.58f + 0.06f * Wave(phase, 1), 0}); };
    Put(kitchen, Prop("grocery_box", GroceryBox()), place)
        .Add("pointer", PointerArrow(), FlameMaterial(), bob(0))
        .Hidden();
    AddClip(kitchen, "box_pointer").Animate("grocery_box/pointer", 1, 16, bob);
}

}  // namespace art
