// Makes the townspeople and shopkeepers: one skinned mesh each, with its clips.

#include "kit/glb.h"
#include "people/figure.h"
#include "people/posture.h"

// The skeleton is made first, since Body takes the shoulder and hip positions from it and Clips
// solves the postures on it. Models go to the "models" folder under the directory given as the
// first argument.
int main(int, char** argv) {
    using namespace art;
    constexpr float kShadowRadius = 0.38f;
    for (const Look& look : Looks()) {
        const Skeleton skeleton(look.build);
        Model model;
        skeleton.AddTo(model, model.Add("skeleton").ContactShadow(kShadowRadius));
        const Mesh figure = Face(look) + HairAndHat(look) + Body(look, skeleton);
        model.Add("body", figure.Welded(), {.name = "person"}).skinned = true;
        model.clips = Clips(skeleton);
        WriteGlb(model, std::filesystem::path(argv[1]) / "models" / (look.name + ".glb"));
    }
}
