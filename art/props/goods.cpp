/*
 * Pairs each key with the function that builds its mesh, and models the money. GoodsModel searches
 * the table in order and calls the function it finds, so a mesh is built afresh on each request
 * and the table itself holds no geometry.
 */
#include "props/goods.h"

#include <stdexcept>
#include <string>

#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

constexpr Good kGoods[] = {
    {"meat", Steak},
    {"chicken_pieces", ChickenPieces},
    {"mutton_chops", MuttonChops},
    {"onion", Onion},
    {"cucumber", Cucumber},
    {"tomato", Tomato},
    {"orange", Orange},
    {"coal", CoalBag},
    {"wheat", WheatBag},
    {"coffee_beans", CoffeeBag},
    {"yogurt", YogurtPot},
    {"vinegar", VinegarBottle},
    {"bbq_sauce", SauceBottle},
};

Mesh Banknote() {
    constexpr std::uint32_t kInk = 0x3f8a4c, kPaper = 0xcfe6bd;
    const Mesh panel = Polygon(RoundedRectangle({0.19f, 0.08f}, 0.012f, 2)).Painted(kInk);
    const Mesh seal = Polygon(Circle(0.032f, 14)).Painted(kPaper) + Print("$", 0.038f, 1, kInk);
    const Mesh dots = Polygon(Circle(0.011f, 8)).Painted(kPaper).Moved({0.066f, 0, 0}).MirroredX();
    return Block({0.21f, 0.005f, 0.1f}).Painted(kPaper) +
           LaidFlat(panel + (seal + dots).Moved({0, 0, kPrintGap})).Moved({0, 0.005f + kPrintGap, 0});
}

}  // namespace

std::span<const Good> AllGoods() {
    return kGoods;
}

Mesh GoodsModel(std::string_view key) {
    for (const Good& good : kGoods) {
        if (good.key == key) return good.model();
    }
    throw std::invalid_argument("No goods are called " + std::string(key));
}

Mesh Cash() {
    Mesh cash;
    // Each note lies 9 mm above the last and is turned 20 degrees further, giving yaws of 24, 4
    // and -16. A note's paper is 5 mm thick, so the step leaves room for the print on top.
    for (int i = 0; i < 3; ++i) cash += Banknote().Posed(At({-0.01f * i, 0.009f * i, 0.012f * i}, {0, 24 - 20 * i, 0}));
    const Mesh coin = Cylinder(0.026f, 0.009f, 12, 0.002f).Painted(paint::kSaffron);
    return cash + coin.Repeated(4, {0.002f, 0.009f, -0.001f}).Moved({0.03f, 0, -0.105f}) +
           coin.Repeated(2, {-0.004f, 0.009f, 0}).Moved({-0.035f, 0, -0.1f});
}

}  // namespace art
