/*
 * Converts a model into one binary glTF document in memory, then writes it to disk. The
 * constructor of GlbWriter does the conversion: it walks the node tree, adding meshes, materials
 * and textures as it meets them, then adds the skin, then the clips. That order matters, because
 * the skin and the clips look nodes up in a table that the walk fills. Arrays and encoded pictures
 * all go into one shared buffer, and glTF objects refer to each other by index, so repeated data
 * can be found again and reused. Bytes then serialises the finished document.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "kit/glb.h"
#include "kit/image.h"

namespace art {
namespace {

using tinygltf::Value;

constexpr char kUnlit[] = "KHR_materials_unlit";

/// How an accessor's elements are stored, and what for.
struct Layout {
    int type;
    int component = TINYGLTF_COMPONENT_TYPE_FLOAT;
    // Stays 0 for data that is neither vertices nor indices, such as key times and bind matrices.
    int target = 0;
    bool normalized = false;  ///< Whole numbers that stand for 0 to 1.
};

constexpr Layout Attribute(int type, int component = TINYGLTF_COMPONENT_TYPE_FLOAT) {
    return {type, component, TINYGLTF_TARGET_ARRAY_BUFFER};
}

/// Numbers from 0 to 1 in half the room of floats, and still finer than a lightmap texel or a shade of colour.
constexpr Layout Fraction(int type) {
    return {type, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TARGET_ARRAY_BUFFER, true};
}

// Clamps first, as a value outside 0 to 1 would not fit the 16 bits: 0.25 becomes 16383.75 and is
// stored as 16384, while 1.5 is stored as 65535.
template <int N>
glm::vec<N, std::uint16_t> ToFraction(glm::vec<N, float> v) {
    return glm::vec<N, std::uint16_t>(glm::round(glm::clamp(v, 0.f, 1.f) * 65535.f));
}

std::vector<double> Numbers(vec3 v) {
    return {v.x, v.y, v.z};
}

// glTF stores quaternions with w last, whereas glm's constructor takes it first. Normalised
// because glTF accepts only unit rotations.
vec4 Xyzw(quat rotation) {
    return glm::normalize(vec4(rotation.x, rotation.y, rotation.z, rotation.w));
}

Value ToValue(vec3 v) {
    return Value(Value::Array{Value(v.x), Value(v.y), Value(v.z)});
}

// Flags are written only when set, so a reader must take a missing key as false. With nothing set
// the result is a null Value, and the node gets no extras at all.
Value ToValue(const Extras& extras) {
    Value::Object object;
    if (const auto& box = extras.box) {
        object["box"] = Value(Value::Object{{"center", ToValue(box->center)}, {"size", ToValue(box->size)}});
    }
    if (extras.meshCollider) object["meshCollider"] = Value(true);
    if (extras.trigger) object["trigger"] = Value(true);
    if (extras.hidden) object["hidden"] = Value(true);
    if (extras.moves) object["moves"] = Value(true);
    if (extras.contactShadow) object["contactShadow"] = Value(*extras.contactShadow);
    if (extras.lightmap) object["lightmap"] = Value(*extras.lightmap);
    if (const auto& lamp = extras.lamp) {
        object["lamp"] = Value(Value::Object{{"color", ToValue(lamp->color)},
                                             {"day", Value(lamp->day)},
                                             {"night", Value(lamp->night)},
                                             {"radius", Value(lamp->radius)}});
    }
    return object.empty() ? Value() : Value(object);
}

// Picks one value out of each item, giving the tightly packed array that an accessor needs. The
// projection may be a member pointer or a lambda; decay strips the reference that a member pointer
// yields, so that the vector holds plain values.
template <class Item, class Projection>
auto Column(const std::vector<Item>& items, Projection projection) {
    std::vector<std::decay_t<std::invoke_result_t<Projection, const Item&>>> column;
    for (const Item& item : items) column.push_back(std::invoke(projection, item));
    return column;
}

// Returns the new item's index, which is how glTF objects refer to one another.
template <class Item>
int Append(std::vector<Item>& items, Item item) {
    items.push_back(std::move(item));
    return static_cast<int>(items.size()) - 1;
}

class GlbWriter {
public:
    explicit GlbWriter(const Model& model) : model_(model) {
        file_.asset.generator = "Emberside art kit";
        file_.buffers.emplace_back();
        tinygltf::Scene scene;
        for (const Node& node : model.children) scene.nodes.push_back(AddNode(node));
        file_.defaultScene = Append(file_.scenes, scene);
        if (!model.joints.empty()) AddSkin();
        for (const Clip& clip : model.clips) AddClip(clip);
        // glTF allows no buffer of zero length, so a model without any data must go out with none.
        if (file_.bufferViews.empty()) file_.buffers.clear();
    }

    // The two flags ask for compact JSON and for the binary container.
    std::string Bytes() {
        std::ostringstream stream;
        tinygltf::TinyGLTF writer;
        writer.SetImageWriter(nullptr, nullptr);  // The images are in the buffer already.
        writer.WriteGltfSceneToStream(&file_, stream, false, true);
        return stream.str();
    }

private:
    template <class Element>
    int AddView(const std::vector<Element>& elements, int target) {
        std::vector<unsigned char>& data = file_.buffers[0].data;
        tinygltf::BufferView view;
        view.buffer = 0;
        view.byteOffset = data.size();
        view.byteLength = elements.size() * sizeof(Element);
        view.target = target;
        const auto* bytes = reinterpret_cast<const unsigned char*>(elements.data());
        data.insert(data.end(), bytes, bytes + view.byteLength);
        // Pads the buffer so that the next view starts on a multiple of four, as glTF's alignment
        // rules need for floats and 32-bit indices. Five 16-bit indices take 10 bytes and the
        // buffer grows by 12, but byteLength still says 10.
        data.resize((data.size() + 3) / 4 * 4);
        return Append(file_.bufferViews, view);
    }

    /// Equal data gets the same accessor, which is how copies of a prop come to share their mesh.
    template <class Element>
    int AddAccessor(const std::vector<Element>& elements, Layout layout) {
        // The layout is part of the key because the same bytes can mean different things in
        // another type. The low byte of each constant is enough to tell the layouts used here
        // apart.
        std::string key{char(layout.type), char(layout.component), char(layout.target), char(layout.normalized)};
        key.append(reinterpret_cast<const char*>(elements.data()), elements.size() * sizeof(Element));
        // Claims the entry before the accessor exists; the last line of the method fills in the
        // index. Map entries stay put, so the iterator holds.
        const auto [entry, isNew] = accessors_.try_emplace(std::move(key));
        if (!isNew) return entry->second;
        tinygltf::Accessor accessor;
        accessor.bufferView = AddView(elements, layout.target);
        accessor.componentType = layout.component;
        accessor.normalized = layout.normalized;
        accessor.type = layout.type;
        accessor.count = elements.size();
        return entry->second = Append(file_.accessors, accessor);
    }

    // Textures are known by the address of their image, so an image shared by several materials is
    // encoded once, while two equal images held apart are encoded twice. The index -1 is glTF's
    // "no texture" in this library.
    int AddTexture(const Texture& image) {
        if (!image) return -1;
        if (textures_.contains(image.get())) return textures_[image.get()];
        tinygltf::Image source;
        source.mimeType = "image/png";
        source.bufferView = AddView(image->EncodePng(), 0);
        tinygltf::Texture texture;
        texture.source = Append(file_.images, source);
        return textures_[image.get()] = Append(file_.textures, texture);
    }

    // Materials are matched by name alone: the first one met under a name sets the look for all
    // that share it, so materials that differ need different names.
    int AddMaterial(const Material& material) {
        const auto known = std::ranges::find(file_.materials, material.name, &tinygltf::Material::name);
        if (known != file_.materials.end()) return known - file_.materials.begin();
        tinygltf::Material out;
        out.name = material.name;
        auto& surface = out.pbrMetallicRoughness;
        // glTF limits colour factors to 0 to 1. The opacity joins them as the fourth number.
        surface.baseColorFactor = Numbers(glm::clamp(material.color, 0.f, 1.f));
        surface.baseColorFactor.push_back(material.opacity);
        surface.baseColorTexture.index = AddTexture(material.texture);
        // Must be stated, since glTF takes a missing value to mean fully metallic.
        surface.metallicFactor = 0;
        surface.roughnessFactor = material.roughness;
        out.emissiveFactor = Numbers(glm::clamp(material.emission, 0.f, 1.f));
        out.emissiveTexture.index = AddTexture(material.emissionTexture);
        out.alphaMode = material.IsSeeThrough() ? "BLEND" : "OPAQUE";
        out.doubleSided = material.doubleSided;
        if (material.unlit) {
            out.extensions[kUnlit] = Value(Value::Object());
            // Assigned rather than appended, so that several unlit materials still list the
            // extension once.
            file_.extensionsUsed = {kUnlit};
        }
        return Append(file_.materials, out);
    }

    int AddIndices(const Mesh& mesh) {
        Layout layout{TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER};
        // Meshes of up to 65534 vertices get 16-bit indices, at half the size. The limit keeps
        // 65535 out of the indices, as glTF reserves that value for restarting a primitive.
        if (mesh.vertices.size() >= 0xffff) return AddAccessor(mesh.indices, layout);
        layout.component = TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
        return AddAccessor(std::vector<std::uint16_t>(mesh.indices.begin(), mesh.indices.end()), layout);
    }

    // Builds the attributes from the vertices one column at a time. The node matters too: its
    // lightmap and skinning decide which attributes exist, so one mesh under two nodes can give
    // two different primitives.
    tinygltf::Primitive AddPrimitive(const Primitive& primitive, const Node& node) {
        const Mesh& mesh = primitive.mesh;
        tinygltf::Primitive out;
        out.mode = TINYGLTF_MODE_TRIANGLES;
        out.material = AddMaterial(primitive.material);
        out.indices = AddIndices(mesh);
        const auto add = [&](const char* name, Layout layout, auto projection) {
            return out.attributes[name] = AddAccessor(Column(mesh.vertices, projection), layout);
        };
        const int positions = add("POSITION", Attribute(TINYGLTF_TYPE_VEC3), &Vertex::position);
        // glTF requires bounds on positions. If the accessor is shared, its data is equal, so this
        // writes the same bounds again.
        file_.accessors[positions].minValues = Numbers(mesh.GetBounds().min);
        file_.accessors[positions].maxValues = Numbers(mesh.GetBounds().max);
        // glTF wants unit normals, and Direction gives one even for a normal of no length.
        add("NORMAL", Attribute(TINYGLTF_TYPE_VEC3), [](const Vertex& v) { return Direction(v.normal); });
        // Four parts, as each vertex attribute starts on a multiple of four bytes.
        add("COLOR_0", Fraction(TINYGLTF_TYPE_VEC4), [](const Vertex& v) { return ToFraction(vec4(v.color, 1)); });
        add("TEXCOORD_0", Attribute(TINYGLTF_TYPE_VEC2), &Vertex::uv);
        if (node.extras.lightmap) {
            add("TEXCOORD_1", Fraction(TINYGLTF_TYPE_VEC2), [](const Vertex& v) { return ToFraction(v.lightmapUv); });
        }
        if (node.skinned) {
            add("JOINTS_0", Attribute(TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE), [](const Vertex& v) {
                // A joint without weight is written as 0, as glTF asks. With a blend of 0 only the
                // first joint counts, with weights 1 and 0; with 0.25 both do, with weights 0.75
                // and 0.25. Joint numbers index the model's list of joints and must fit in a byte.
                return glm::u8vec4(v.jointBlend < 1 ? v.joints.x : 0, v.jointBlend > 0 ? v.joints.y : 0, 0, 0);
            });
            add("WEIGHTS_0", Attribute(TINYGLTF_TYPE_VEC4),
                [](const Vertex& v) { return vec4(1 - v.jointBlend, v.jointBlend, 0, 0); });
        }
        return out;
    }

    // Returns -1, for no mesh, when no primitive has any triangles; glTF does not allow a mesh
    // without primitives.
    int AddMesh(const Node& node) {
        tinygltf::Mesh mesh;
        for (const Primitive& primitive : node.primitives) {
            if (!primitive.mesh.indices.empty()) mesh.primitives.push_back(AddPrimitive(primitive, node));
        }
        if (mesh.primitives.empty()) return -1;
        // Since equal data has equal accessor indices, comparing primitives is enough to spot a
        // copy. Names are left out of the comparison, and the shared mesh keeps the name of the
        // first node that used it.
        const auto known = std::ranges::find(file_.meshes, mesh.primitives, &tinygltf::Mesh::primitives);
        mesh.name = node.name;
        return known != file_.meshes.end() ? known - file_.meshes.begin() : Append(file_.meshes, mesh);
    }

    int AddNode(const Node& node) {
        tinygltf::Node out;
        out.name = node.name;
        const vec4 rotation = Xyzw(node.pose.rotation);
        // Parts of the pose that equal glTF's defaults are left out.
        if (node.pose.position != vec3(0)) out.translation = Numbers(node.pose.position);
        if (rotation != vec4(0, 0, 0, 1)) out.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        if (node.pose.scale != vec3(1)) out.scale = Numbers(node.pose.scale);
        out.mesh = AddMesh(node);
        // The file has at most one skin, which AddSkin adds later at index 0, so a skinned node
        // needs a model with joints.
        out.skin = node.skinned ? 0 : -1;
        out.extras = ToValue(node.extras);
        const int index = nodes_[&node] = Append(file_.nodes, out);
        for (const Node& child : node.children) {
            // Adding a child can reallocate the list of nodes, so the parent is looked up by index
            // afterwards instead of being held by reference.
            const int childIndex = AddNode(child);
            file_.nodes[index].children.push_back(childIndex);
        }
        return index;
    }

    // The matrices follow the order of the model's joints, as the joint numbers in the vertices
    // count along that list. Each one undoes its joint's rest pose, so that a model at rest is not
    // deformed.
    void AddSkin() {
        std::map<const Node*, mat4> restPoses;
        model_.Walk([&](const Node& node, const mat4& matrix) { return restPoses.emplace(&node, matrix).second; });
        tinygltf::Skin skin;
        std::vector<mat4> inverseBinds;
        for (const std::string& name : model_.joints) {
            const Node* joint = &model_.Find(name);
            skin.joints.push_back(nodes_.at(joint));
            inverseBinds.push_back(glm::inverse(restPoses.at(joint)));
            // glTF wants this to be exactly 1, and rounding in the inverse can leave it slightly
            // off.
            inverseBinds.back()[3][3] = 1;
        }
        skin.inverseBindMatrices = AddAccessor(inverseBinds, {TINYGLTF_TYPE_MAT4});
        file_.skins.push_back(skin);
    }

    /// Whether any clip takes this part of a node's pose away from rest. If one does, every clip that moves the node
    /// states it, so that changing clips leaves nothing behind.
    bool EverChanges(const std::string& node, vec3 Pose::*part) const {
        // The comparison is exact, so a key must repeat the rest value to the bit to count as
        // unchanged.
        const vec3 rest = model_.Find(node).pose.*part;
        const auto changes = [&](const Track& track) {
            return track.node == node &&
                   std::ranges::any_of(track.keys, [&](const Key& key) { return key.pose.*part != rest; });
        };
        return std::ranges::any_of(model_.clips, [&](const Clip& c) { return std::ranges::any_of(c.tracks, changes); });
    }

    // Adds one animation channel for each part of the pose that needs it, all sharing the same key
    // times. A track needs at least one key, and its keys must be in order of time, since the
    // first and last supply the bounds.
    void AddTrack(const Track& track, tinygltf::Animation& animation) {
        const int times = AddAccessor(Column(track.keys, &Key::seconds), {TINYGLTF_TYPE_SCALAR});
        file_.accessors[times].minValues = {track.keys.front().seconds};
        file_.accessors[times].maxValues = {track.keys.back().seconds};
        const auto add = [&](const char* path, int type, auto projection) {
            tinygltf::AnimationSampler sampler;
            sampler.input = times;
            sampler.output = AddAccessor(Column(track.keys, projection), {type});
            tinygltf::AnimationChannel channel;
            channel.sampler = Append(animation.samplers, sampler);
            channel.target_node = nodes_.at(&model_.Find(track.node));
            channel.target_path = path;
            animation.channels.push_back(channel);
        };
        // Rotation goes out for every track. Position and scale go out only if some clip changes
        // them, so a joint that just turns costs one channel instead of three.
        add("rotation", TINYGLTF_TYPE_VEC4, [](const Key& key) { return Xyzw(key.pose.rotation); });
        for (const auto& [path, part] : {std::pair("translation", &Pose::position), std::pair("scale", &Pose::scale)}) {
            if (EverChanges(track.node, part))
                add(path, TINYGLTF_TYPE_VEC3, [&](const Key& k) { return k.pose.*part; });
        }
    }

    void AddClip(const Clip& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const Track& track : clip.tracks) AddTrack(track, animation);
        file_.animations.push_back(animation);
    }

    const Model& model_;
    tinygltf::Model file_;
    // Keyed by the layout followed by the raw bytes of the data.
    std::map<std::string, int> accessors_;
    std::map<const Image*, int> textures_;
    // Keyed by address, so the model must stay alive and unchanged while the writer works.
    std::map<const Node*, int> nodes_;
};

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    // The file is built in full before the disk is touched, so an exception up to here leaves an
    // existing file as it was.
    const std::string bytes = GlbWriter(model).Bytes();
    WriteFile(file, {reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
}

}  // namespace art
