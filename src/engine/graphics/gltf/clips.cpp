/*
 * Converts the animations of a glTF file into immutable clips with one track per channel. A track
 * finds its target by a path of node names, which PathTo builds from the parent links, so
 * ReadNodes must have finished before. ReadKeys fills in the times and values, and from these
 * ReadClips derives the clip's duration.
 */
#include <algorithm>

#include "engine/graphics/gltf/sections.h"

namespace ember::gltf {
namespace {

// Climbs from the target to its root and puts each name in front, so the path runs from the root
// down. The climb ends because Adopt lets no node lie below itself.
std::vector<std::string> PathTo(const std::vector<ModelNode>& nodes, int target) {
    const ModelNode* node = &At(nodes, target);
    std::vector<std::string> path{node->name};
    while (node->parent) {
        node = &nodes[*node->parent];
        path.insert(path.begin(), node->name);
    }
    return path;
}

Track::Property ReadProperty(const std::string& name) {
    if (name == "translation") return Track::Property::position;
    if (name == "rotation") return Track::Property::rotation;
    Require(name == "scale", "an animation changes something other than a pose");
    return Track::Property::scale;
}

void ReadKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, Track& track) {
    const Accessor times(file, sampler.input);
    const Accessor values(file, sampler.output);
    // A spline keeps each value between its two tangents; it is played as straight lines through the values.
    const bool spline = sampler.interpolation == "CUBICSPLINE";
    track.stepped = sampler.interpolation == "STEP";
    for (std::size_t key = 0; key < times.Count(); ++key) {
        track.times.push_back(times.Number(key, 0));
        // Key 2 of a spline reads element 2 * 3 + 1 = 7. If there are fewer values than keys,
        // Number throws.
        track.values.push_back(values.Vector(spline ? key * 3 + 1 : key));
    }
    // Equal times pass. The order also makes the last time the latest, which the duration relies
    // on.
    Require(std::ranges::is_sorted(track.times), "an animation's keys are out of order");
}

bool IsJoint(const tinygltf::Model& file, int node) {
    return std::ranges::any_of(file.skins,
                               [node](const tinygltf::Skin& skin) { return std::ranges::count(skin.joints, node); });
}

}  // namespace

std::vector<ClipPtr> ReadClips(const tinygltf::Model& file, const std::vector<ModelNode>& nodes) {
    std::vector<ClipPtr> clips;
    for (const tinygltf::Animation& animation : file.animations) {
        Clip clip{.name = animation.name};
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            Track track{.path = PathTo(nodes, channel.target_node), .property = ReadProperty(channel.target_path)};
            ReadKeys(file, At(animation.samplers, channel.sampler), track);
            // An accessor cannot be empty, so there is a last key to read.
            clip.duration = std::max(clip.duration, track.times.back());
            // One channel that targets a joint of any skin marks the whole clip.
            clip.movesSkin = clip.movesSkin || IsJoint(file, channel.target_node);
            clip.tracks.push_back(std::move(track));
        }
        clips.push_back(std::make_shared<const Clip>(std::move(clip)));
    }
    return clips;
}

}  // namespace ember::gltf
