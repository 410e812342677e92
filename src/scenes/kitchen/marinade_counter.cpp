/*
 * Builds the three marinating bowls, then the jars and bottles that stand with them. The bowls
 * come first because each bottle is given the one bowl it belongs to while it is being made. Jars
 * are made as tools and bottles as goods, so only the bottles join what the stock panel hands out.
 * The bowls go back to the caller, which needs them for the meat stations.
 */
#include "engine/animation/animator.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/items/pour_triggers.h"
#include "game/kitchen/spots/meat_spots.h"
#include "game/kitchen/spots/tool_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

template <class BowlKind, class SpotKind>
BowlKind& AddBowl(KitchenKit& kit, const std::string& key, const Grip& grip) {
    SpotList spots;
    // The spots enter the list in this order, and the meat stations later look up the machine spot
    // by its stage, so list order and stage numbers have to agree.
    for (const int stage : {BowlStage::atMachine, BowlStage::onCounter}) {
        auto& spot = kit.Spot<SpotKind>(Numbered(key + "_spot", stage), key);
        spot.bowlIndex = stage;
        spots.emplace_back(spot);
    }
    auto& bowl = kit.Tool<BowlKind>(key, key, grip, spots);
    bowl.maslaPlasedPostion = bowl.Object().Find("pour_point");
    return bowl;
}

MarinadeBowls AddBowls(KitchenKit& kit) {
    auto& kebab = AddBowl<Bowl, BowlIndicator>(kit, "kebab_bowl", Grips::bowl);
    kebab.mincedMeat = kebab.Object().Find("mince");
    kit.AddOneShot(kebab.Object(), "kebab_stir");

    auto& tikka = AddBowl<Bowl2, Bowl2Indicator>(kit, "tikka_bowl", Grips::bowl);
    tikka.MeatPieces = tikka.Object().Find("pieces");
    tikka.finalMixingMeat = tikka.Object().Find("mixing");
    // This animator sits on the mixing meat, whereas the kebab's sits on the bowl itself.
    kit.AddOneShot(*tikka.finalMixingMeat, "tikka_stir");

    auto& chops = AddBowl<Bowl3, Bowl3Indicator>(kit, "chops_bowl", Grips::pan);
    chops.MeatPieces = chops.Object().Find("chops");
    chops.marinationTexture = chops.Object().Find("marinade");
    // The struct holds references, so copies of it still refer to the same bowls in the scene.
    return {kebab, tikka, chops};
}

void AddPouring(const KitchenKit& kit, SceneObject& object, std::string_view clip) {
    kit.AddAction(object, clip, Condition::Triggered(PourTrigger::start), Condition::Triggered(PourTrigger::stop));
}

template <class Jar, class SpotKind>
void AddJar(KitchenKit& kit, const std::string& key) {
    // The key also serves as the node name, and the spot's node is the key plus "_spot".
    auto& jar = kit.Tool<Jar>(key, key, Grips::small, {kit.Spot<SpotKind>(key + "_spot", key)});
    jar.saltSound = LoadClip("shake");
    AddPouring(kit, jar.Object(), "shake");
}

template <class Bottle, class SpotKind>
void AddBottle(KitchenKit& kit, const std::string& key, BowlParent& bowl) {
    auto& bottle = kit.Goods<Bottle, SpotKind>(key, key, Grips::bottle);
    bottle.bowl = bowl;
    bottle.pourSound = LoadClip("pour");
    AddPouring(kit, bottle.Object(), "pour");
}

}  // namespace

MarinadeBowls BuildMarinadeCounter(KitchenKit& kit) {
    const MarinadeBowls bowls = AddBowls(kit);
    AddJar<Salt, SaltIndicator>(kit, "salt");
    AddJar<Paprika, PaprikaIndicator>(kit, "paprika");
    AddJar<Turmeric, Indicator>(kit, "turmeric");
    AddJar<BlackPepper, Indicator>(kit, "black_pepper");
    AddBottle<Yogurt, YogurtIndicator>(kit, "yogurt", bowls.tikka);
    AddBottle<Vinegar, VinegarIndicator>(kit, "vinegar", bowls.chops);
    AddBottle<BBQSauce, BBQSauceIndicator>(kit, "bbq_sauce", bowls.chops);
    return bowls;
}

}  // namespace ember
