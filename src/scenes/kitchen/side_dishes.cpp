/*
 * Builds the four stations that work without the marinade bowls. Each builder makes a machine, its
 * goods and its containers, and returns the machine as the common base type so that one loop can
 * register them all. AddContainers does the part they share: two spots, a prerequisite and a set
 * of containers that can use either spot.
 */
#include "engine/animation/animator.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/spots/container_spots.h"
#include "game/kitchen/spots/goods_spots.h"
#include "game/kitchen/spots/tool_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

/// The containers that a machine fills, with their spots at the machine and on the tray.
template <class Container, class SpotKind>
std::vector<Container*> AddContainers(KitchenKit& kit, Machines& machine, const std::string& key, std::string name,
                                      const Grip& grip, int SpotKind::*spotIndex) {
    auto& atMachine = kit.Spot<SpotKind>(key + "_spot_0", key);
    auto& onTray = kit.Spot<SpotKind>(key + "_spot_1", key);
    // Each spot class has its own name for the index field, so the caller passes a pointer to it.
    // The machine spot keeps its default index.
    onTray.*spotIndex = kOnTray;
    // Only the spot at the machine is a prerequisite; a container on the tray does not count
    // towards a run.
    Needs(machine, atMachine, std::move(name));

    std::vector<Container*> containers(kContainersOfAKind);
    for (int i = 0; i < kContainersOfAKind; ++i) {
        // All three containers, numbered 0 to 2, share the same two spots. The pointers returned
        // do not own them.
        containers[i] = &kit.Tool<Container>(Numbered(key, i), key, grip, {atMachine, onTray});
    }
    return containers;
}

Machines& BuildJuicer(KitchenKit& kit) {
    auto& juicer = kit.Machine<JuicerMachine>("juicer", "juicer");
    Consumes(juicer, kit.Goods<Orange, OrangeIndicator>("orange", "orange", Grips::small), "Orange");
    // SpotKind is deduced from the member pointer, so the field must be declared in GlassIndicator
    // itself: one inherited from a base would deduce the base instead.
    for (Glass* glass :
         AddContainers<Glass>(kit, juicer, "glass", "Glass", Grips::small, &GlassIndicator::glassIndex)) {
        glass->juice = glass->Object().Find("juice");
        // The fill follows a flag and not a pair of triggers: it starts when kPlay is true and
        // ends when it is false.
        kit.AddAction(glass->Object(), "juice_fill", Condition::Is(Glass::kPlay, true),
                      Condition::Is(Glass::kPlay, false));
    }
    return juicer;
}

Machines& BuildCoffeeMachine(KitchenKit& kit) {
    auto& machine = kit.Machine<CoffeeMachine>("coffee_machine", "coffee_machine");
    Consumes(machine, kit.Goods<CoffeeBeans, CoffeeIndicator>("coffee_beans", "coffee_beans", Grips::bottle), "Coffee");
    for (Mug* mug : AddContainers<Mug>(kit, machine, "mug", "Mug", Grips::small, &MugIndicator::coffeeIndex)) {
        mug->coffeeFilling = mug->Object().Find("coffee");
        kit.AddOneShot(*mug->coffeeFilling, "coffee_fill");
    }
    return machine;
}

Machines& BuildBreadMachine(KitchenKit& kit) {
    auto& machine = kit.Machine<BreadMachine>("bread_machine", "oven");
    // The node is "dough" but the catalogue key is "wheat", so the two arguments differ here.
    auto& dough = kit.Goods<Dough, DoughIndicator>("dough", "wheat", Grips::small);
    dough.bread = dough.Object().Find("bread");
    // Added directly and not through AddOneShot, which would leave the animator switched off.
    dough.bread->Add<Animator>(kit.GetModel().FindClip("bread_rise"), /*loop=*/false);
    Consumes(machine, dough, "Dough");
    AddContainers<BreadPlate>(kit, machine, "bread_plate", "Bread Plate", Grips::flat,
                              &BreadPlateIndicator::breadBasketIndex);
    return machine;
}

Machines& BuildSaladBoard(KitchenKit& kit) {
    auto& board = kit.Machine<SaladCuttingBoardMachine>("salad_board", "chop");
    Consumes(board, kit.Goods<Onion, OnionIndicator>("onion", "onion", Grips::small), "Onion");
    Consumes(board, kit.Goods<Cucumber, CucumberIndicator>("cucumber", "cucumber", Grips::flat), "Cucumber");
    Consumes(board, kit.Goods<Tomato, TomatoIndicator>("tomato", "tomato", Grips::small), "Tomato");
    AddContainers<SaladPlate>(kit, board, "salad_plate", "Salad Plate", Grips::flat,
                              &SaladPlateIndicator::saladPlateIndex);

    Indicator& knifeSpot = kit.Spot<KnifeIndicator>("knife_spot", "knife");
    // The prerequisite is the knife's spot and not the knife, since the knife is not used up.
    Needs(board, knifeSpot, "Knife");
    kit.AddOneShot(kit.Tool<Knife>("knife", "knife", Grips::knife, {knifeSpot}).Object(), "knife_cut");
    return board;
}

}  // namespace

void BuildSideDishStations(KitchenKit& kit, KitchenInventory& inventory) {
    // The braced list works because the four builders have the same signature; a new one must
    // match it. Their order here is the order in which the machines enter the inventory.
    for (const auto build : {BuildJuicer, BuildCoffeeMachine, BuildBreadMachine, BuildSaladBoard}) {
        inventory.Machines.emplace_back(build(kit));
    }
}

}  // namespace ember
