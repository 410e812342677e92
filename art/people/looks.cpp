/*
 * Holds the table of people that the program turns into models, one entry for each figure. An
 * entry sets what differs from the defaults in Look, and the mesh code reads it to choose shapes
 * and colours.
 */
#include "people/looks.h"

namespace art {

// Designated initialisers must keep the order in which Look declares its fields. Skin, hair,
// shirt, bottom colour and shoes have no default there, so one left out would become 0, which is
// black, or the first kind of hair. For optional garments 0 means absent, so a pure black one
// cannot be asked for. Names must differ, as each becomes a file name and a repeat would overwrite
// the earlier model. A jacket brings long sleeves by itself, and with a scarf `hairColor` is the
// scarf's colour.
std::vector<Look> Looks() {
    // clang-format off
    return {
        {.name = "person_0", .skin = 0xe8b48c, .hair = Hair::quiff, .hairColor = 0x53331f,
         .shirt = 0xf6efe0, .jacket = 0x2a8c8c, .bottomColor = 0x39445e, .shoes = 0x8a4f2a},
        {.name = "person_1", .build = 0.9f, .skin = 0xf5c9a6, .hair = Hair::ponytail, .hairColor = 0xc2562a,
         .earrings = true, .shirt = 0xf2b736, .bottom = Bottom::skirt, .bottomColor = 0x2f7f86, .shoes = 0xb5402f},
        {.name = "person_2", .build = 1.05f, .skin = 0x94603f, .hair = Hair::crop, .hairColor = 0x241b1a,
         .hat = Hat::cap, .hatColor = 0xd9482f, .shirt = 0xf6efe0, .stripes = 0x34589c,
         .bottom = Bottom::shorts, .bottomColor = 0xc9a468, .shoes = 0xd9482f},
        {.name = "person_3", .build = 0.95f, .skin = 0xa8704a, .hair = Hair::curls, .hairColor = 0x33211c,
         .earrings = true, .shirt = 0xfff4dc, .jacket = 0xe8683c, .bottomColor = 0x4672a8, .shoes = 0xf2b736},
        {.name = "person_4", .build = 1.2f, .skin = 0xe6ac88, .hair = Hair::balding, .hairColor = 0xdedad2,
         .whiskers = Whiskers::moustache, .glasses = 0x4a3a30, .shirt = 0xcfe2ee, .jacket = 0x96603a,
         .bottomColor = 0x5c6650, .shoes = 0x40302a},
        {.name = "person_5", .build = 0.95f, .skin = 0xd49c70, .hair = Hair::scarf, .hairColor = 0xb8456e,
         .shirt = 0xf3dfc0, .longSleeves = true, .neckerchief = 0xb8456e, .bottomColor = 0x4d4478, .shoes = 0xd9a05a},
        {.name = "person_6", .build = 1.1f, .skin = 0xd9a078, .hair = Hair::crop, .hairColor = 0x6b4226,
         .whiskers = Whiskers::beard, .hat = Hat::beanie, .hatColor = 0xe0a030, .shirt = 0x4f8a4c,
         .stripes = 0x3d7040, .longSleeves = true, .bottomColor = 0x3b4a66, .shoes = 0x7a4a2a},
        {.name = "person_7", .build = 1.08f, .skin = 0xf0c2a2, .hair = Hair::bun, .hairColor = 0xc9c6c8,
         .glasses = 0xa83a4a, .earrings = true, .shirt = 0xfff4e6, .jacket = 0x8e6bb5,
         .bottom = Bottom::skirt, .bottomColor = 0x59466e, .shoes = 0x40302a},
        {.name = "keeper_butcher", .build = 1.25f, .skin = 0xeab08e, .hair = Hair::crop, .hairColor = 0x3a2820,
         .whiskers = Whiskers::moustache, .hat = Hat::paper, .hatColor = 0xc23b32, .shirt = 0xf8f4ea,
         .neckerchief = 0x34589c, .apron = 0xc23b32, .bottomColor = 0x44444e, .shoes = 0x302826},
        {.name = "keeper_grocery", .build = 1.02f, .skin = 0xb98056, .hair = Hair::quiff, .hairColor = 0x4a4644,
         .whiskers = Whiskers::beard, .glasses = 0xd9a83a, .shirt = 0xf3d9a0, .longSleeves = true,
         .apron = 0x27777f, .bottomColor = 0x6b4e3a, .shoes = 0x40302a},
        {.name = "keeper_veggie", .build = 0.95f, .skin = 0xeebd94, .hair = Hair::bob, .hairColor = 0x38241e,
         .hat = Hat::straw, .hatColor = 0xd9482f, .shirt = 0xfff4dc, .stripes = 0xec8a3c, .neckerchief = 0xd9482f,
         .apron = 0x5a9a42, .bottomColor = 0x4672a8, .shoes = 0x8a4f2a},
    };
    // clang-format on
}

}  // namespace art
