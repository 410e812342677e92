/*
 * Sets up everything that is grilled: two kebab skewers, two tikka skewers and four chops, with
 * their spots, looks, smoke and timers. Skewers are tools that exist from the start, while chops
 * are templates which the bowl can turn into objects later. MakeGrilled gives both kinds their
 * common parts. The Stove receives the spots on the grill. The marinade bowls must be built first,
 * because the meat refers to them.
 */
#include "engine/graphics/particle_emitter.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/kitchen/bowls/bowls.h"
#include "game/kitchen/items/grilled_meats.h"
#include "game/kitchen/kitchen_inventory.h"
#include "game/kitchen/machines/stove.h"
#include "game/kitchen/spots/meat_spots.h"
#include "scenes/kitchen/stations.h"

namespace ember {
namespace {

constexpr int kSkewersOfAKind = 2;
constexpr int kChops = 4;

// The dial is laid out as a square of 100 and scaled to metres by 0.12 / 100 = 0.0012, so a disc
// of 0.9 is 0.108 m wide.
constexpr float kTimerDp = 100;
/// Any wider, and the timers of neighbouring skewers overlap.
constexpr float kTimerMetres = 0.12f;
const Color kTimerFace{1, 0.96f, 0.88f, 1};
const Color kTimerRaw{0.3f, 0.27f, 0.26f, 1};
const Color kTimerWellDone{0.36f, 0.75f, 0.36f, 1};
const Color kTimerHand{0.96f, 0.45f, 0.13f, 1};

// The diameter is a share of the dial, and fill is the share of the circle that is drawn, from 0
// to 1.
Image& AddDisc(SceneObject& dial, float diameter, const Color& color, float fill = 1) {
    SceneObject& object = dial.AddChild("Disc");
    object.Add<Widget>(Place::Square(diameter * kTimerDp));
    auto& disc = object.Add<Image>(nullptr, color);
    disc.fillMode = FillMode::radial;
    disc.fillAmount = fill;
    return disc;
}

/// A dial that fills clockwise, inside a ring which is green where the meat is well done.
void AddTimer(GrilledItem& meat, float cookSeconds) {
    SceneObject& dial = meat.Object().Find("timer");
    meat.Canvas = dial.Add<Canvas>(Canvas::WorldSize{Vec2(kTimerDp), kTimerMetres / kTimerDp});
    meat.Canvas->SetEnabled(false);
    // The discs are stacked from back to front, so their order matters: rim, green, dark, inner
    // face, hand. The inner face covers the middle and leaves the ring visible between 0.64 and
    // 0.9.
    AddDisc(dial, 1, kTimerFace);
    AddDisc(dial, 0.9f, kTimerWellDone);
    // Dark covers the green up to the moment when the meat is well done. If cooking took 10
    // seconds, with a margin of 2 and a dial of 16, the share would be (10 - 2) / 16 = 0.5 and the
    // second half would stay green. The cooking time must exceed the margin.
    AddDisc(dial, 0.9f, kTimerRaw, (cookSeconds - GrilledItem::kWellDoneMargin) / GrilledItem::kTimerSeconds);
    AddDisc(dial, 0.64f, kTimerFace);
    meat.timerImage = AddDisc(dial, 0.64f, kTimerHand, 0);
}

// Used for skewers and chops alike, so the node of either needs children named "burnt" and
// "timer". The smoke is created here instead.
void MakeGrilled(GrilledItem& meat, BowlParent& bowl, float cookSeconds) {
    meat.bowl = bowl;
    meat.cookedKebabSound = LoadClip("cooked");
    meat.sizzleSound = LoadClip("sizzle");
    meat.overCookedMarker = meat.Object().Find("burnt");
    meat.cookingSmoke = meat.Object().AddChild("smoke");
    meat.cookingSmoke->Add<ParticleEmitter>(ParticleSettings{.texture = LoadTexture("textures/smoke.png"),
                                                             .rate = 4,
                                                             .lifetime = 1.6f,
                                                             .area = {0.03f, 0, 0.08f},
                                                             .startSize = 0.1f,
                                                             .endSize = 0.32f,
                                                             .startColor = {1.4f, 1.4f, 1.45f, 0.7f},
                                                             .endColor = {1.4f, 1.4f, 1.45f, 0}});
    meat.cookingSmoke->SetActive(false);
    AddTimer(meat, cookSeconds);
}

GrilledItem::Looks LoadLooks(const std::string& meat) {
    const std::string stem = "textures/" + meat;
    // The order must match the fields of Looks: raw, cooked, burnt. For "kebab" the first is
    // textures/kebab_raw.png.
    return {LoadTexture(stem + "_raw.png"), LoadTexture(stem + "_cooked.png"), LoadTexture(stem + "_burnt.png")};
}

/// Returns their spots on the grill.
template <class Kind, class SpotKind>
SpotList AddSkewers(KitchenKit& kit, const std::string& meat, BowlParent& bowl, float cookSeconds,
                    GrilledItem::Looks Kind::*looks, int SpotKind::*spotStage) {
    // All names derive from this key: "kebab" gives "kebab_skewer", and its bowl spot is the node
    // "kebab_skewer_bowl_spot".
    const std::string key = meat + "_skewer";
    const auto addSpot = [&](const std::string& node, int stage) -> Indicator& {
        auto& spot = kit.Spot<SpotKind>(key + node, key);
        // The two kinds of spot name their stage field differently, so the caller passes a pointer
        // to the member. The same is done for the looks of the skewer.
        spot.*spotStage = stage;
        return spot;
    };
    Indicator& atBowl = addSpot("_bowl_spot", GrillStage::bowl);
    Indicator& onPlate = addSpot("_plate_spot", GrillStage::plate);

    SpotList grillSpots;
    for (int i = 0; i < kSkewersOfAKind; ++i) {
        grillSpots.emplace_back(addSpot(Numbered("_grill_spot", i), GrillStage::grill));
        // Both skewers share the spots at the bowl and on the plate, but each has its own on the
        // grill, so they can lie there side by side. The list runs in the order bowl, grill,
        // plate.
        auto& skewer = kit.Tool<Kind>(Numbered(key, i), key, Grips::skewer, {atBowl, grillSpots.back(), onPlate});
        skewer.*looks = LoadLooks(meat);
        MakeGrilled(skewer, bowl, cookSeconds);
        kit.AddOneShot(skewer.Object(), meat + "_paste");
    }
    return grillSpots;
}

Template ChopTemplate(const Model& model, int number, const SpotList& spots, Ref<Bowl3> bowl, float cookSeconds) {
    // Nothing is created until the template is called. The model is held by reference and must
    // outlive it; the spots and the other values are copied.
    return [&model, number, spots, bowl, cookSeconds](SceneObject& parent) -> SceneObject& {
        SceneObject& object = model.InstantiateNode(Numbered("chop", number), &parent);
        auto& chop = object.Add<MuttonChops>();
        KitchenKit::MakeCarried(chop, "chop", Grips::small, spots);
        MakeGrilled(chop, *bowl, cookSeconds);
        // A chop appears on the grill right away, so it starts at that stage and not at the bowl.
        chop.currentIndicator = GrillStage::grill;
        chop.tikkaTextures = LoadLooks("chop");
        // The collider starts disabled, so the chop cannot be hit by the aim until something
        // enables it.
        object.Get<Collider>().SetEnabled(false);
        object.SetActive(true);
        return object;
    };
}

/// Returns their spots on the grill.
SpotList AddChops(const KitchenKit& kit, Bowl3& bowl, float cookSeconds) {
    auto& onPlate = kit.Spot<MuttonChopsIndicator>("chop_plate_spot", "chop");
    onPlate.index = MuttonChopsIndicator::kOnPlate;

    SpotList grillSpots;
    for (int i = 0; i < kChops; ++i) {
        grillSpots.emplace_back(kit.Spot<MuttonChopsIndicator>(Numbered("chop_grill_spot", i), "chop"));
        // A chop has no spot at the bowl. The null keeps its place, so that grill and plate stand
        // at the same positions as in a skewer's list.
        const SpotList spots{nullptr, grillSpots.back(), onPlate};
        bowl.muttonChopsPrefab.push_back(ChopTemplate(kit.GetModel(), i, spots, bowl, cookSeconds));
    }
    return grillSpots;
}

}  // namespace

void BuildGrill(KitchenKit& kit, KitchenInventory& inventory, const MarinadeBowls& bowls) {
    // Must be set in the inventory before this call, as the timers are drawn from it. One time
    // serves all three meats.
    const float seconds = inventory.kebabCookingTime;
    auto& stove = inventory.Object().Add<Stove>();
    stove.kebabSkewerIndicators =
        AddSkewers(kit, "kebab", bowls.kebab, seconds, &Skewer::kebabTextures, &SkewerIndicator::skewerStepsIndex);
    stove.tikkaSkewerIndicators = AddSkewers(kit, "tikka", bowls.tikka, seconds, &SkewerTikka::tikkaTextures,
                                             &TikkaSkewerIndicator::tikkaSkewerStepsIndex);
    stove.muttonChopsIndicators = AddChops(kit, bowls.chops, seconds);
}

}  // namespace ember
