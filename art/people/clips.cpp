/*
 * Computes the looping animations of a person. A function for each action turns a phase from 0 to
 * 1 into a posture: places for the hips, hands and feet, turns of the trunk and head, and the
 * state of the face. Clips samples these functions and has Solve turn each posture into joint
 * poses. Hand and foot targets are in the figure's space, so a planted foot stays put while the
 * hips sway.
 */
#include "people/posture.h"

namespace art {
namespace {

// Gives 16 for the 0.8 second walk and 100 for a 5 second clip.
constexpr float kKeysPerSecond = 20;
// Whatever moves the figure along must use this speed, or the planted foot will slide.
constexpr float kWalkSpeed = 1.4f;
constexpr float kStrideSeconds = 0.8f;
/// The share of a stride that a foot spends on the ground.
constexpr float kStance = 0.52f;
constexpr float kSeatHeight = 0.45f;
/// From the seat up to the hip joints.
constexpr float kSeatPadding = 0.085f;

// With a whole number of cycles the value at phase 1 equals that at 0, so the clip loops without a
// jump.
float Wave(float phase, float cycles = 1) {
    return std::sin(kTau * phase * cycles);
}

/// Eases from 0 up to 1 after `from`, and back by `to`.
float During(float phase, float from, float to, float ease) {
    return glm::smoothstep(from, from + ease, phase) * (1 - glm::smoothstep(to - ease, to, phase));
}

// The window of 0.04 is longer than both eases together, so the lids do reach their lowest opening
// of 0.1.
float Blink(float phase, float at) {
    return 1 - 0.9f * During(phase, at, at + 0.04f, 0.015f);
}

/// Puts the hands and feet at mirrored places, given for the right side and measured out from its shoulder and hip.
void PlaceLimbs(Posture& posture, const Skeleton& skeleton, vec3 hand, vec3 ankle) {
    for (const float side : kSides) {
        // Index 0 is the +X side and index 1 the -X side.
        posture.hands[side < 0] = (hand + vec3(skeleton.positions[upperArm].x, 0, 0)) * vec3(side, 1, 1);
        posture.ankles[side < 0] = (ankle + vec3(skeleton.positions[thigh].x, 0, 0)) * vec3(side, 1, 1);
    }
}

/// A planted foot moves back at exactly the walking speed, so that it does not slide.
void Step(float phase, vec3& ankle, float& toesUp) {
    // The stance lasts 0.416 seconds and covers about 0.58, which is the walking speed of 1.4.
    const float travel = kWalkSpeed * kStrideSeconds * kStance;
    const float swing = std::max(phase - kStance, 0.f) / (1 - kStance);
    // Runs evenly from 0 to 1 on the ground, then eases back to 0 in the air. It ends where it
    // began, so the stride closes.
    const float back = phase < kStance ? phase / kStance : 1 - glm::smoothstep(0.f, 1.f, swing);
    const float push = During(phase, 0.3f, 0.85f, 0.25f);
    ankle += vec3(0, 0.07f * push + 0.04f * std::sin(kPi * swing), (back - 0.44f) * travel);
    // The heel-strike window straddles the end of the loop, from phase 0.8 round to 0.14, hence
    // the shift by 0.2 and `fract`. The toes point highest at 0.97, just before the foot lands.
    toesUp = -38 * push + 16 * During(glm::fract(phase + 0.2f), 0, 0.34f, 0.17f);
}

Posture Walk(const Skeleton& skeleton, float phase) {
    // 1 at phase 0, when the right foot is furthest ahead, and -1 half a stride later.
    const float rightAhead = Wave(phase + 0.25f);
    // The hips dip twice a stride: 0.046 below their full height at phases 0 and 0.5, and 0.008
    // below it at 0.25 and 0.75. The chest turns against them.
    Posture posture{.hipsPlace = {0.012f * Wave(phase), kHipHeight - 0.027f - 0.019f * Wave(phase + 0.125f, 2), 0},
                    .hipsTurn = {0, 6 * rightAhead, 0},
                    .chestTurn = {-4, -12 * rightAhead, 1.5f * Wave(phase)},
                    .headTurn = {3, 5 * rightAhead, 0}};
    // Must come before the loop below, which adds the stride to these places.
    PlaceLimbs(posture, skeleton, {0.065f, posture.hipsPlace.y - 0.04f, -0.04f}, {0, kAnkleHeight, 0});
    for (const float side : kSides) {
        const int pair = side < 0;
        Step(glm::fract(phase + 0.5f * pair), posture.ankles[pair], posture.toesUp[pair]);
        const float back = rightAhead * side;
        // Each arm swings against the leg on its side. The hand rises by 0.025 at the back of the
        // swing and by 0.075 at the front.
        posture.hands[pair] += vec3(0, 0.05f * back * back - 0.025f * back, 0.21f * back);
    }
    return posture;
}

Posture Idle(const Skeleton& skeleton, float phase) {
    Posture posture{
        .hipsPlace = {0.015f * Wave(phase), kHipHeight - 0.004f, 0},
        .chestTurn = {1.2f * Wave(phase, 2), 0, 2 * Wave(phase)},
        .headTurn = {0, 16 * (During(phase, 0.1f, 0.4f, 0.1f) - During(phase, 0.6f, 0.85f, 0.1f)), -3 * Wave(phase)},
        .eyesOpen = Blink(phase, 0.36f) * Blink(phase, 0.9f)};
    PlaceLimbs(posture, skeleton, {0.075f, kHandHeight + 0.015f + 0.004f * Wave(phase, 2), -0.05f},
               {0.02f, kAnkleHeight, 0});
    return posture;
}

Posture Seated(const Skeleton& skeleton) {
    Posture posture{.hipsPlace = {0, kSeatHeight + kSeatPadding, 0.03f}, .chestTurn = {-3, 0, 0}};
    PlaceLimbs(posture, skeleton, {-0.07f, 0.62f, -0.24f}, {0.025f, kAnkleHeight, -0.32f});
    return posture;
}

Posture Sit(const Skeleton& skeleton, float phase) {
    Posture posture = Seated(skeleton);
    const float glance = During(phase, 0.1f, 0.4f, 0.1f) - During(phase, 0.55f, 0.85f, 0.1f);
    posture.chestTurn += vec3(1.2f * Wave(phase, 2), 5 * glance, 0);
    posture.headTurn = {7, 24 * glance, 3 * glance};
    // Keeps just the upward halves of the wave, so the right toes tap and rest flat in between.
    posture.toesUp[0] = 14 * std::max(Wave(phase, 8), 0.f) * During(phase, 0.3f, 0.9f, 0.05f);
    posture.eyesOpen = Blink(phase, 0.42f) * Blink(phase, 0.88f);
    return posture;
}

Posture Eat(const Skeleton& skeleton, float phase) {
    Posture posture = Seated(skeleton);
    // The hand rises from 0.05 to 0.3, stays up until 0.45 and is down again by 0.7. Chewing
    // starts at 0.42, while it is still up.
    const float lift = During(phase, 0.05f, 0.7f, 0.25f), chew = During(phase, 0.42f, 1, 0.08f);
    posture.chestTurn.x = -13 + 4 * lift;
    posture.headTurn.x = -2 + 8 * lift + 1.5f * chew * Wave(phase, 6);
    posture.hands = {glm::mix(vec3(0.08f, 0.86f, -0.43f), vec3(0.03f, 1.13f, -0.25f), lift), vec3(-0.2f, 0.8f, -0.38f)};
    // The mouth opens widest as the hand arrives and has closed again by 0.42, when chewing takes
    // over.
    posture.smile = 0.6f + 0.7f * During(phase, 0.12f, 0.42f, 0.12f) + 0.25f * chew * Wave(phase, 6);
    posture.eyesOpen = 1 - 0.8f * During(phase, 0.45f, 0.8f, 0.06f);
    posture.scowl = -chew;
    return posture;
}

/// Both arms in the air, bouncing on the chair.
Posture Happy(const Skeleton& skeleton, float phase) {
    Posture posture = Seated(skeleton);
    // `joy` is 0 at both ends, so the clip starts and finishes in the seated posture.
    const float joy = During(phase, 0, 1, 0.2f), bounce = Wave(phase, 4);
    // `1 + bounce` is not negative, so the hips rise by up to 0.04 and do not sink into the seat.
    posture.hipsPlace.y += joy * 0.02f * (1 + bounce);
    posture.chestTurn += joy * vec3(7, 0, 7 * Wave(phase, 2));
    posture.headTurn = joy * vec3(10, 0, 8 * Wave(phase, 2));
    for (const float side : kSides) {
        const vec3 raised(side * 0.38f - 0.09f * Wave(phase, 2), 1.4f + 0.06f * bounce, -0.06f);
        // The last term bends the hand's path outwards and forwards. It is greatest at `joy` 0.5,
        // by 0.125 and 0.1, and vanishes at both ends.
        posture.hands[side < 0] =
            glm::mix(posture.hands[side < 0], raised, joy) + vec3(side * 0.5f, 0, -0.4f) * joy * (1 - joy);
    }
    posture.smile += 0.5f * joy;
    posture.scowl = -joy;
    return posture;
}

/// Shaking the head and a fist.
Posture Unhappy(const Skeleton& skeleton, float phase) {
    Posture posture = Seated(skeleton);
    const float anger = During(phase, 0, 1, 0.18f), shake = Wave(phase, 5);
    posture.chestTurn += anger * vec3(-8, 8, 0);
    // The -8 answers the chest's turn of 8, so the shaking centres on the front.
    posture.headTurn = anger * vec3(2, 22 * Wave(phase, 3) - 8, 0);
    const vec3 fist(0.42f, 1.27f + 0.05f * shake, -0.22f + 0.07f * shake);
    posture.hands[0] = glm::mix(posture.hands[0], fist, anger) + vec3(0.5f, 0, 0) * anger * (1 - anger);
    posture.hands[1] = glm::mix(posture.hands[1], vec3(-skeleton.positions[upperArm].x - 0.03f, 0.68f, -0.03f), anger);
    // Negative throughout, so the mouth stays turned over from the first key to the last.
    posture.smile = -0.4f - 0.5f * anger;
    posture.eyesOpen = 1 - 0.3f * anger;
    posture.scowl = anger;
    return posture;
}

}  // namespace

std::vector<Clip> Clips(const Skeleton& skeleton) {
    struct Action {
        const char* name;
        float seconds;
        Posture (*postureAt)(const Skeleton&, float phase);
    };
    constexpr Action kActions[] = {
        {"walk", kStrideSeconds, Walk}, {"idle", 5, Idle}, {"sit", 5, Sit}, {"eat", 2.4f, Eat}, {"happy", 2, Happy},
        {"unhappy", 2, Unhappy}};
    std::vector<Clip> clips;
    for (const Action& action : kActions) {
        Clip& clip = clips.emplace_back(action.name);
        for (int joint = 0; joint < kJointCount; ++joint) {
            // Solves the whole figure for one joint's pose at a time, so the work grows with the
            // square of the joint count.
            clip.Animate(Skeleton::Name(joint), action.seconds, std::lround(action.seconds * kKeysPerSecond),
                         [&](float phase) { return Solve(skeleton, action.postureAt(skeleton, phase))[joint]; });
        }
    }
    return clips;
}

}  // namespace art
