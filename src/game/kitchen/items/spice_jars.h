#pragma once

#include <string_view>

#include "game/kitchen/bowls/bowl_parent.h"

namespace ember {

/// A jar that never runs out. A bowl that wants its spice takes it from the hand; it shakes and goes back to its shelf.
class SpiceJar : public KitchenTool {
public:
    SoundClip saltSound;

    void OnInteract() override;
    Ref<Referable> OnAddMasalaToBowl(BowlParent& bowl) override;
    /// Shakes it without seasoning anything.
    Ref<Referable> OnAddSaltToMeat() { return StartRoutine(ProcessSaltAddition()); }

protected:
    using Seasoning = void (BowlParent::*)();
    SpiceJar(MasalaType spice, Seasoning season, std::string_view message);

private:
    Routine ProcessSaltAddition();

    Seasoning season_;
    std::string_view message_;
};

class Salt final : public SpiceJar {
public:
    Salt() : SpiceJar(MasalaType::salt, &BowlParent::AddSaltInBowl, "Salt Added") {}
};

class Paprika final : public SpiceJar {
public:
    Paprika() : SpiceJar(MasalaType::paprika, &BowlParent::AddPaprikaInBowl, "Paprika Added") {}
};

class Turmeric final : public SpiceJar {
public:
    Turmeric() : SpiceJar(MasalaType::tarmarik, &BowlParent::AddTurmaricInBowl, "Turmeric Added") {}
};

class BlackPepper final : public SpiceJar {
public:
    BlackPepper() : SpiceJar(MasalaType::blackPepper, &BowlParent::AddBlackPepperInBowl, "Black Pepper Added") {}
};

}  // namespace ember
