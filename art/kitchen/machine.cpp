/*
 * Builds a machine as one node with a hidden child for the parts of a run, and one clip that moves
 * them. The constructor makes these first; later calls add parts and give the clip a track for
 * each, made from a motion over phases from 0 to 1. Pours, Steams and Scatters supply ready-made
 * motions to WhileWorking.
 */
#include "kitchen/machine.h"

#include "kitchen/assembly.h"
#include "props/palette.h"
#include "props/parts.h"

namespace art {
namespace {

constexpr float kRunSeconds = 2.95f;
constexpr int kRunSteps = 72;

}  // namespace

Machine::Machine(Model& kitchen, const std::string& name, const Mesh& mesh, const Pose& pose)
    : kitchen_(kitchen), node_(Put(kitchen, Prop(name, mesh), pose)), clip_(kitchen.clips.size()) {
    node_.Add("working").Hidden();
    // Takes the index that clip_ noted from the size beforehand, so no other clip may be added in
    // between.
    AddClip(kitchen, name + "_work");
}

void Machine::Body(vec3 corner, vec3 opposite) {
    // The first corner must be the lower one on each axis, or the size turns negative.
    node_.Collider((corner + opposite) / 2.f, opposite - corner);
}

Pose Machine::Place(vec3 offset, vec3 eulerDegrees) const {
    return {node_.pose.position + node_.pose.rotation * offset, node_.pose.rotation * Euler(eulerDegrees)};
}

void Machine::WhileWorking(const std::string& part, const Mesh& mesh, const Material& material, const Motion& motion) {
    // Rests in its mid-run pose, since motions such as the one in Pours start shrunk to almost
    // nothing.
    node_.Find("working").Add(part, mesh, material, motion(0.5f));
    Animate(part, motion);
}

void Machine::Moving(const std::string& part, const Mesh& mesh, const Motion& motion) {
    node_.Add(part, mesh, PropMaterial(), motion(0));
    Animate(part, motion);
}

void Machine::Pours(vec3 spout, float length, std::uint32_t srgb) {
    WhileWorking("stream", Stream(length, 0.009f, srgb), PropMaterial(), [=](float phase) {
        const float width = (1 + 0.2f * Wave(phase, 17)) * Ramp(1, 0.9f, phase);
        return Pose{.position = spout, .scale = Grown({width, Ramp(0, 0.06f, phase), width})};
    });
}

void Machine::Steams(vec3 vent) {
    const Material steam{.name = "steam", .opacity = 0.4f, .unlit = true};
    const Mesh puff = Icosphere(0.035f) + Icosphere(0.025f).Moved({0.03f, -0.02f, 0}) +
                      Icosphere(0.02f).Moved({-0.02f, -0.04f, 0.01f});
    for (int i = 0; i < 2; ++i) {
        WhileWorking(Numbered("steam", i), puff, steam, [=](float phase) {
            // Both puffs live three times a run, half a life apart: at phase 0.25 the ages are
            // 0.75 and 0.25. Swell is 0 at both ends of a life, which hides the jump back to the
            // vent.
            const float age = glm::fract(phase * 3 + i * 0.5f);
            return Pose{vent + vec3(0, 0.2f, 0.12f) * age, Euler({0, 200 * age, 0}),
                        Grown(vec3(Swell(age, 0.4f) * (0.6f + age)))};
        });
    }
}

void Machine::Scatters(const Mesh& bits, vec3 point) {
    WhileWorking("bits", bits, PropMaterial(), [=](float phase) {
        // Four waves without their sign make eight hops.
        const float hop = std::abs(Wave(phase, 4));
        return Pose{point + vec3(0, 0.07f * hop, 0), Euler({0, 200 * phase, 0}),
                    Grown(vec3(Swell(phase, 0.1f) * (0.85f + 0.25f * hop)))};
    });
}

void Machine::Animate(const std::string& part, const Motion& motion) {
    // The path leaves out the working node, so part names must differ within a machine.
    kitchen_.clips[clip_].Animate(node_.name + "/" + part, kRunSeconds, kRunSteps, motion);
}

}  // namespace art
