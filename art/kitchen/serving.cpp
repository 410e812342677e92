/*
 * Sets out the trays, the plates for grilled meat and the marked places for a full order on one
 * tray. AddServingWare runs it all: first the trays, then a row of plates for each meat, then the
 * spots for side dishes and drinks. Whatever stands on the tray gets its pose from OnTray, so the
 * plates and sides follow when kTrayZ changes. The stations for sides use AddContainers for their
 * own shelves, which gives all containers the same numbering.
 */
#include "kitchen/serving.h"

#include "kitchen/assembly.h"
#include "props/dishes.h"
#include "props/kitchen_plan.h"
#include "props/tableware.h"

namespace art {
namespace {

using namespace plan;

constexpr int kTrays = 5;
constexpr int kContainersOfAKind = 3;
constexpr float kTrayZ = 0.41f;

Pose OnTray(float x, float z) {
    return kServing.Place({x, kTraySize.y, kTrayZ + z});
}

void AddTrays(Model& kitchen) {
    Node tray = Prop("tray_spot", Tray());
    Put(kitchen, tray, kServing.Place({0, 0, kTrayZ}));
    // Put has already placed a copy as the spot, so this collider reaches only the copies made
    // below.
    tray.Collider({0, kTraySize.y / 2, 0}, kTraySize);  // No higher than its floor, or it would hide the plates.
    for (int i = 0; i < kTrays; ++i) Put(kitchen, tray, kPlateRack.Place({0, 0, kTrayZ})).name = Numbered("tray", i);
}

void AddGrillPlates(Model& kitchen, Meat meat) {
    Node plate = Prop(NameOf(meat) + (meat == Meat::chop ? "s_plate" : "_plate"), GrillPlate(meat));
    for (const Doneness doneness :
         {Doneness::raw, Doneness::burnt, Doneness::cooked}) {  // In the order of their ratings.
        plate.Add(Serving(meat, doneness)).Hidden();
    }
    const Pose leaning = kPlateRack.Place({0, kRackHeights[static_cast<int>(meat)] + 0.126f, 0.045f}, {76, 0, 0});
    AddContainers(kitchen, plate, leaning, {0.275f, 0, 0});
    AddSpot(kitchen, plate.name + "_spot", GrillPlate(meat), PlateOnTray(meat));
}

}  // namespace

// The meat's number picks the column: 0 gives x -0.252, 1 the middle and 2 gives 0.252.
Pose PlateOnTray(Meat meat) {
    return OnTray(0.252f * (static_cast<int>(meat) - 1), 0.125f);
}

void AddContainers(Model& kitchen, const Node& container, const Pose& middle, vec3 step) {
    for (int i = 0; i < kContainersOfAKind; ++i) {
        // Integer division makes the offsets -1, 0 and 1 for three copies, which centres the row
        // on `middle`; an even count would sit to one side. The step is turned with `middle`, so
        // the row follows its station.
        const Pose pose{middle.position + middle.rotation * step * float(i - kContainersOfAKind / 2), middle.rotation};
        Put(kitchen, container, pose).name = Numbered(container.name, i);
    }
}

void AddServingWare(Model& kitchen) {
    AddTrays(kitchen);
    for (const Meat meat : {Meat::kebab, Meat::tikka, Meat::chop}) AddGrillPlates(kitchen, meat);

    // The tall things stand behind the plates.
    AddSpot(kitchen, "salad_plate_spot_1", SaladBowl(), OnTray(-0.265f, -0.13f));
    AddSpot(kitchen, "bread_plate_spot_1", BreadBasket(), OnTray(-0.03f, -0.13f));
    AddSpot(kitchen, "glass_spot_1", Tumbler(), OnTray(0.155f, -0.16f));
    AddSpot(kitchen, "mug_spot_1", Mug(), OnTray(0.283f, -0.11f));
}

}  // namespace art
