/*
 * Assembles a shop from its description and supplies the fittings for it. ShopRoom lays out the
 * room and its openings, BuildShop turns them into a shell, front, door, trigger and lamps, and
 * the site it returns takes the furniture. Counter, Checkout, Display and StockedShelves build on
 * the site they are given, with +Z towards the customer. The order of the openings is shared
 * knowledge: ShopRoom lists the door, the left window and the right window, and Pier and BuildShop
 * pick them by position.
 */
#include "town/shop.h"

#include "kit/lettering.h"
#include "props/palette.h"
#include "town/doors.h"
#include "town/furniture.h"
#include "town/lamps.h"

namespace art::town {
namespace {

constexpr float kLotHalfWidth = 4;
constexpr float kFrontRelief = 0.06f;

Mesh Roundel(const Shop& shop) {
    return Polygon(Circle(0.46f, 18)).Painted(kCream) + shop.emblem.Moved({0, 0, 0.008f});
}

void HangingSign(const Site& site, const Shop& shop) {
    const Mesh board =
        Extrude(Circle(0.53f, 18), 0.056f).Painted(shop.paint) + BothFaces(Roundel(shop).Moved({0, 0, 0.034f}));
    // The site is turned by -90, so local +X points out to the street and x = -kHangingSign.z
    // lands on the facade, where the two long bars start. The board then faces along the street,
    // with a roundel for each direction.
    const Mesh bracket = Bar({-kHangingSign.z, 0.66f, 0}, {0.55f, 0.66f, 0}, 0.025f, kIron) +
                         Bar({-kHangingSign.z, 1.1f, 0}, {0.3f, 0.66f, 0}, 0.016f, kIron) +
                         Bar({0.25f, 0.45f, 0}, {0.25f, 0.66f, 0}, 0.012f, kIron).MirroredX() +
                         Bead(0.06f, kBrass).Moved({0.58f, 0.66f, 0});
    site.At(kHangingSign, -90).Draw(board + bracket);
}

void Shopfront(const Site& site, const Shop& shop) {
    constexpr float kHalf = 3.55f, kFascia = 2.78f, kCornice = 3.42f;
    const Openings& openings = shop.room.openings;
    Mesh front = PiercedWall({-kHalf, 0}, {kHalf, kFascia}, openings, shop.paint);
    for (const Opening& opening : openings) {
        const Mesh surround = Surround(opening, 0.06f, shop.room.wallThickness + kFrontRelief, kCream);
        if (opening.sill == 0) {
            front += surround;
            continue;
        }
        const Mesh panel = Ledge({0.08f, 0.2f, 0}, {opening.width / 2 - 0.08f, 0.72f, 0.03f}, shop.paint);
        // Each window is a prop of its own, because Prop puts one box around its whole mesh: both
        // windows in one call would also block the doorway between them.
        site.At({0, 0, kFrontRelief})
            .Prop(surround + GlazingBars(opening, 2, kCream) +
                  panel.Tinted(Color(1.35f)).Moved({opening.Left(), 0, 0}).Repeated(2, {opening.width / 2, 0, 0}));
        front += Awning(opening.width + 0.2f, 1.05f, 0.42f, shop.stripe).Moved({opening.x, kFascia - 0.02f, 0.02f});
    }
    // `front` is moved out by kFrontRelief when it is drawn, so ledges that start at -kFrontRelief
    // have their backs on the facade.
    front += Ledge({kHalf - 0.18f, 0, -kFrontRelief}, {kHalf + 0.06f, kFascia, 0.07f}, shop.paint, 0.02f).MirroredX();
    front += Ledge({-kHalf - 0.06f, kFascia, -kFrontRelief}, {kHalf + 0.06f, kCornice, 0.1f}, shop.paint);
    front += Ledge({-kHalf - 0.14f, kCornice, -kFrontRelief}, {kHalf + 0.14f, kCornice + 0.1f, 0.24f}, kCream, 0.02f);
    front += Words(shop.title, {0, (kFascia + kCornice) / 2, 0.11f}, 0.38f, 5, 0xffe9b0);
    front += shop.emblem.Scaled(0.7f).Painted(0xffe9b0).Moved({2.9f, (kFascia + kCornice) / 2, 0.11f}).MirroredX();
    site.Draw(front.Moved({0, 0, kFrontRelief}));
    for (const float x : {-1.6f, 1.6f}) site.Light({x, 3.4f, 1.2f}, {.color = Hex(0xffd9a0), .night = 0.9f});
    HangingSign(site, shop);
}

Mesh Till(Paint paint) {
    const Outline side = {{-0.2f, 0.09f}, {0.18f, 0.09f}, {0.18f, 0.34f}, {0.04f, 0.34f}, {-0.2f, 0.15f}};
    // Five keys 0.062 apart span 0.248, so the later shift of -0.124 centres them. Their turn of
    // 38 degrees matches the slope of `side`, which rises 0.19 over 0.24 and faces +Z after its
    // quarter turn.
    const Mesh keys =
        Cylinder(0.017f, 0.025f, 5).Painted(kWhite).Repeated(5, {0.062f, 0, 0}).Repeated(3, {0, 0, -0.07f});
    return Extrude(side, 0.4f, 0.015f).Rotated({0, 90, 0}).Painted(kBrass) +
           Block({-0.24f, 0, -0.21f}, {0.24f, 0.1f, 0.23f}, paint, 0.012f) +
           Bead(0.022f, kBrass).Moved({0, 0.05f, 0.235f}) + keys.Rotated({38, 0, 0}).Moved({-0.124f, 0.19f, 0.15f}) +
           Block({-0.16f, 0.33f, -0.16f}, {0.16f, 0.47f, -0.07f}, paint, 0.012f) +
           Panel({-0.135f, 0.355f}, {0.135f, 0.445f}, -0.067f, kWhite) +
           Words("PAY", {0, 0.4f, -0.064f}, 0.06f, 0.24f, kCharcoal, Font::sans) +
           Tube({{0.2f, 0.22f, 0}, {0.26f, 0.22f, 0}, {0.26f, 0.32f, 0.08f}}, 0.014f, 4).Painted(kIron);
}

Mesh Provision(int kind, Paint paint) {
    const auto turned = [](const Outline& profile, Paint color) { return Lathe(profile, 6).Painted(color); };
    // Each kind stands on y = 0, with its label 2 to 4 mm in front of the body so that the
    // surfaces do not coincide. None is wider than 0.16, which fits the step of 0.19 in
    // Provisions.
    switch (kind) {
        case 0:
            return Ledge({-0.075f, 0, -0.05f}, {0.075f, 0.25f, 0.05f}, paint) +
                   Polygon(Circle(0.052f, 6)).Moved({0, 0.14f, 0.054f}).Painted(kWhite);
        case 1:
            return turned({{0.075f, 0}, {0.075f, 0.15f}}, paint) +
                   Panel({-0.04f, 0.04f}, {0.04f, 0.11f}, 0.077f, kWhite) +
                   turned({{0.08f, 0.15f}, {0.06f, 0.19f}}, kWhite);
        case 2:
            return turned({{0.055f, 0}, {0.055f, 0.17f}, {0.018f, 0.23f}, {0.018f, 0.31f}}, paint) +
                   Panel({-0.032f, 0.05f}, {0.032f, 0.13f}, 0.057f, kCream);
        default:
            return Ledge({-0.08f, 0, -0.06f}, {0.08f, 0.16f, 0.06f}, kCream) +
                   Panel({-0.08f, 0.05f}, {0.08f, 0.12f}, 0.064f, paint);
    }
}

/// As wide as the name needs, up to the width of a dish, so that a long name keeps its margins and its shapes.
Mesh NameCard(std::string_view label) {
    constexpr float kLetterHeight = 0.055f, kMargin = 0.05f, kNarrowest = 0.5f, kWidest = 0.76f;
    const Mesh letters = Lettering(label, kLetterHeight);
    const float natural = letters.GetBounds().Size().x;
    // Letters are shrunk but never enlarged. A natural width of 0.9 is scaled by 0.73 to 0.66, on
    // a card 0.76 wide; a width of 0.3 is kept, on the narrowest card.
    const float scale = std::min(1.f, (kWidest - 2 * kMargin) / natural);
    const float half = std::max(kNarrowest, natural * scale + 2 * kMargin) / 2;
    return Block({-half, -kLetterHeight, -0.012f}, {half, kLetterHeight, 0}, kCharcoal) +
           letters.Scaled(scale).Moved({0, 0, 0.003f}).Painted(kWhite);
}

}  // namespace

Room ShopRoom(const House& house, Covering floor, Paint walls, Covering dado, float dadoHeight) {
    // The door under the middle bay and the name, a window under each of the others. The door is no wider than its
    // leaf can be to fold back against the bare wall between it and the left window, whose glass it would otherwise
    // hide.
    constexpr float kDoorWidth = 1.1f, kDoorHeight = 2.4f;
    constexpr float kWindowSill = 0.95f, kWindowWidth = 1.5f, kWindowHeight = 1.5f;
    // The middle bay is read as bays[1] and the outer ones as first and last, so the house has to
    // have three bays.
    const std::vector<float> bays = BayCenters(house.width);
    return {3.7f,
            -6,
            floor,
            walls,
            dado,
            dadoHeight,
            {{bays[1], 0, kDoorWidth, kDoorHeight},
             {bays.front(), kWindowSill, kWindowWidth, kWindowHeight},
             {bays.back(), kWindowSill, kWindowWidth, kWindowHeight}}};
}

Site BuildShop(const Site& site, const Shop& shop) {
    const Opening& doorway = shop.room.openings.front();
    const Site inside = BuildRoom(site, shop.name, shop.room, kLotHalfWidth);
    Shopfront(site, shop);

    HangDoor(site, shop.name + "_door", doorway, 0.2f, FrontSkirtingFace(shop.room), GlazedLeaf(doorway, shop.paint));
    MarkDoorstep(site, shop.name, doorway, shop.doorArrow);
    RoomTrigger(site, shop.room, shop.name + "_trigger");
    for (const float x : {-1.7f, 1.7f}) {
        for (const float z : {-1.9f, -4.3f}) Pendant(inside.At({x, shop.room.height, z}), shop.paint, 3);
    }
    inside.Draw(Block({doorway.x - 0.6f, 0, -1.2f}, {doorway.x + 0.6f, 0.012f, -0.45f}, 0xa07c4c));

    return inside;
}

void Counter(const Site& site, float width, float behind, Covering front, Paint top) {
    const float half = width / 2, underside = kCounterHeight - 0.06f;
    site.Draw(Panel({-half, 0}, {half, underside}, -0.05f, front.paint), front.finish);
    site.Draw(Block({-half, underside, -kCounterDepth}, {half, kCounterHeight, 0}, top, 0.015f) +
              Ledge({-half, 0, -0.05f}, {half, 0.12f, -0.03f}, kWalnut) +
              Ledge({-half, underside - 0.06f, -0.05f}, {half, underside, -0.03f}, kCream));
    // The counter is solid only up to its top, so things can lie on it. `behind` is measured from
    // the front and must exceed kCounterDepth: with 2, the strip closed up to the lid runs from
    // -0.85 to -2.
    site.Solid({-half, 0, -kCounterDepth}, {half, kCounterHeight, 0});
    site.Barrier({-half, -behind}, {half, -kCounterDepth});
}

void Checkout(const Site& site, const Shop& shop, float doorSide) {
    const vec3 till(0, kCounterHeight, -0.38f);
    site.Add(shop.name + "_till", {till}).Draw(Till(shop.paint), PropMaterial()).FitCollider(0.03f);
    site.ArrowMarker(shop.name + "_till_arrow", till + vec3(0, 0.82f, 0));
    // On the other side of the till from the door and the keeper, so that the keeper does not
    // stand behind the box.
    site.Add(shop.name + "_box_spawn", {till + vec3(-0.9f * doorSide, 0, 0)});
    site.Marker(shop.name + "_keeper", {0.5f * doorSide, 0, -1.15f}, {0.2f * doorSide, 0, 1});
    site.Draw(Roundel(shop).Scaled(0.58f).Moved({0, 0.48f, -0.045f}));
}

void Display(const Site& site, const std::string& key, std::string_view label, const Mesh& goods, vec3 card) {
    const Mesh nameCard = NameCard(label);
    // The card is part of the same mesh as the goods, so both belong to the one node that the
    // player taps.
    site.Add("shelf_" + key).Draw(goods + nameCard.Rotated({-20, 0, 0}).Moved(card), PropMaterial()).FitCollider(0.02f);
    // The site is at counter height, so -kCounterHeight is the floor. Position and target share
    // that height, which keeps the view level.
    site.Marker("stand_" + key, {0, -kCounterHeight, 1.3f}, {0, -kCounterHeight, 0});
}

Site Pier(const Site& site, const Shop& shop, float side) {
    constexpr float kOut = 0.4f;  // From the front: far enough that a plant's leaves clear it.
    const Openings& openings = shop.room.openings;
    const Opening &doorway = openings.front(), &window = side < 0 ? openings[1] : openings[2];
    // The sum of the two jambs that face each other across the pier, halved below for its middle.
    // A 1.1 door at 0 and a 1.5 window at 2.4 give 0.55 + 1.65 = 2.2 for side 1, so the spot is at
    // 1.1.
    const float jambs = doorway.x + side * doorway.width / 2 + window.x - side * window.width / 2;
    return site.At({jambs / 2, 0, kFrontRelief + kOut});
}

Mesh Provisions(float length, Random& random) {
    constexpr Paint kLabels[] = {kRed, kYellow, kGreen, kBlue, kEmber, kPlum, kPetrol, kWine};
    constexpr float kStep = 0.19f;
    Mesh row;
    // Sets out groups of two to four equal items, with an extra 0.09 after each group. Three items
    // from 0.12 stand at 0.12, 0.31 and 0.5, and the next group starts at 0.78. The inner test
    // cuts a group short near the end of the board.
    for (float x = 0.12f; x < length - 0.3f; x += 0.09f) {
        const int kind = random.Below(4);
        const Mesh item = Provision(kind, random.Pick(kLabels));
        for (int left = 2 + random.Below(3); left > 0 && x < length - 0.1f; --left, x += kStep) {
            row += item.Moved({x - length / 2, 0, 0});
        }
    }
    // Undersides and backs are dropped, since the board and the wall hide them.
    return row.Filtered([](vec3, vec3 normal) { return normal.y > -0.9f && normal.z > -0.7f; });
}

void StockedShelves(const Site& wall, float width, float height, int count) {
    constexpr float kSpacing = 0.45f, kDepth = 0.28f;
    // One generator runs through all the shelves, so the rows continue its sequence instead of
    // repeating it. The seed comes from where the wall stands, so moving the wall can change its
    // stock.
    Random random(wall.Seed());
    for (int i = 0; i < count; ++i) {
        const Mesh shelf = WallShelf(width, kDepth, kOak) + Provisions(width, random).Moved({0, 0, kDepth * 0.6f});
        wall.Draw(shelf.Moved({0, height + i * kSpacing, 0}));
    }
    // Reaches from the lowest board to the lid, so nothing thrown can come to rest on a shelf.
    wall.Solid({-width / 2, height - 0.04f, 0}, {width / 2, kLidHeight, kDepth});
}

}  // namespace art::town
