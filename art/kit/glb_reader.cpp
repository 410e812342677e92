/*
 * Reads a binary glTF file with tinygltf and rebuilds it as a Model. ReadGlb makes a GlbReader,
 * whose constructor parses the file and decodes its images, then asks it for the model. ReadModel
 * starts from the scene's root nodes, and ReadNode calls itself for children and gathers each
 * node's meshes and materials. Vertex data and indices both pass through ReadAccessor, which
 * widens every element to a vec4.
 */
#include <tiny_gltf.h>

#include <cstring>
#include <stdexcept>

#include "kit/glb.h"
#include "kit/image.h"

namespace art {
namespace {

using tinygltf::Value;

// A property that the file leaves out can arrive as an empty list, which takes the fallback.
// Numbers after the third, such as a base colour's alpha, are ignored.
vec3 ToVec3(const std::vector<double>& numbers, vec3 fallback) {
    return numbers.size() >= 3 ? vec3(numbers[0], numbers[1], numbers[2]) : fallback;
}

// JSON may hold a whole number as an integer, and this call accepts both kinds.
float ToFloat(const Value& number) {
    return static_cast<float>(number.GetNumberAsDouble());
}

vec3 ToVec3(const Value& array) {
    return {ToFloat(array.Get(0)), ToFloat(array.Get(1)), ToFloat(array.Get(2))};
}

Extras ToExtras(const Value& value) {
    // A missing key counts as false. Has also returns false on a value that is not an object, so
    // nodes without extras pass through here and keep the defaults.
    const auto flag = [&](const char* name) { return value.Has(name) && value.Get(name).Get<bool>(); };
    Extras extras{.meshCollider = flag("meshCollider"),
                  .trigger = flag("trigger"),
                  .hidden = flag("hidden"),
                  .moves = flag("moves")};
    if (value.Has("box")) extras.box = {ToVec3(value.Get("box").Get("center")), ToVec3(value.Get("box").Get("size"))};
    if (value.Has("contactShadow")) extras.contactShadow = ToFloat(value.Get("contactShadow"));
    if (value.Has("lightmap")) extras.lightmap = value.Get("lightmap").GetNumberAsInt();
    if (value.Has("lamp")) {
        const Value& lamp = value.Get("lamp");
        extras.lamp = {ToVec3(lamp.Get("color")), ToFloat(lamp.Get("day")), ToFloat(lamp.Get("night")),
                       ToFloat(lamp.Get("radius"))};
    }
    return extras;
}

// Copies the bytes because an address inside the file's data need not be aligned for the type.
template <class Number>
Number Load(const unsigned char* bytes) {
    Number number;
    std::memcpy(&number, bytes, sizeof number);
    return number;
}

// Normalized integers are scaled to the range 0 to 1, so a byte of 51 becomes 0.2. Others keep
// their value, as indices must.
double LoadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Load<float>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Load<std::uint32_t>(bytes);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return Load<std::uint16_t>(bytes) / (accessor.normalized ? 65535. : 1.);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return *bytes / (accessor.normalized ? 255. : 1.);
        default: throw std::runtime_error("Signed integer vertex data is not supported");
    }
}

// Keeps the parsed file for as long as the reading lasts. Objects refer to one another by index,
// with -1 for none; the checked at() calls throw on an index out of range.
class GlbReader {
public:
    explicit GlbReader(const std::filesystem::path& path) {
        tinygltf::TinyGLTF loader;
        // Stands in for tinygltf's own image decoder and stores the bytes still encoded, for
        // Image::Decode to handle. It has to be set before loading, which is when it gets called.
        const auto keepEncoded = [](tinygltf::Image* image, int, std::string*, std::string*, int, int,
                                    const unsigned char* bytes, int size, void*) {
            image->image.assign(bytes, bytes + size);
            return true;
        };
        loader.SetImageLoader(keepEncoded, nullptr);
        std::string error, warning;
        if (!loader.LoadBinaryFromFile(&file_, &error, &warning, path.string())) {
            throw std::runtime_error("Cannot read " + path.string() + ": " + error);
        }
        // Keeps the file's order, so that a texture's source can index this list. Each image is
        // decoded once, however many materials use it.
        for (const tinygltf::Image& image : file_.images) images_.push_back(MakeTexture(Image::Decode(image.image)));
    }

    Model ReadModel() const {
        Model model;
        // The default scene is -1 when the file names none, and the first scene is used then. A
        // file without scenes throws.
        for (const int node : file_.scenes.at(std::max(file_.defaultScene, 0)).nodes) model.Add(ReadNode(node));
        return model;
    }

private:
    std::vector<vec4> ReadAccessor(int index) const {
        const tinygltf::Accessor& accessor = file_.accessors.at(index);
        const tinygltf::BufferView& view = file_.bufferViews.at(accessor.bufferView);
        const unsigned char* data = file_.buffers.at(view.buffer).data.data() + view.byteOffset + accessor.byteOffset;
        // The stride is the distance between elements, which exceeds their size when attributes
        // are interleaved. With vec3 floats 32 bytes apart, the y of element 2 lies at 2 * 32 + 1
        // * 4 = 68.
        const int stride = accessor.ByteStride(view), size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        std::vector<vec4> elements(accessor.count, vec4(0));
        for (std::size_t i = 0; i < accessor.count; ++i) {
            for (int part = 0; part < tinygltf::GetNumComponentsInType(accessor.type); ++part) {
                elements[i][part] = LoadComponent(data + i * stride + part * size, accessor);
            }
        }
        return elements;
    }

    // A material names a texture, and the texture names the image, so two lookups are needed.
    Texture ReadTexture(int index) const { return index < 0 ? nullptr : images_.at(file_.textures.at(index).source); }

    Material ReadMaterial(int index) const {
        if (index < 0) return {};
        const tinygltf::Material& in = file_.materials.at(index);
        const auto& surface = in.pbrMetallicRoughness;
        return {.name = in.name,
                .color = ToVec3(surface.baseColorFactor, Color(1)),
                .texture = ReadTexture(surface.baseColorTexture.index),
                .roughness = float(surface.roughnessFactor),
                .emission = ToVec3(in.emissiveFactor, Color(0)),
                .emissionTexture = ReadTexture(in.emissiveTexture.index),
                .opacity = float(surface.baseColorFactor.at(3)),
                .blend = in.alphaMode == "BLEND",
                .doubleSided = in.doubleSided,
                .unlit = in.extensions.contains("KHR_materials_unlit")};
    }

    Mesh ReadMesh(const tinygltf::Primitive& primitive) const {
        Mesh mesh;
        // The positions set the vertex count. A primitive without them throws here.
        mesh.vertices.resize(file_.accessors.at(primitive.attributes.at("POSITION")).count);
        // Each field takes as many components as it has and drops the rest of the vec4. An
        // attribute that the file lacks leaves the field at its default, and one with more
        // elements than there are positions throws.
        const auto read = [&](const char* name, auto field) {
            if (!primitive.attributes.contains(name)) return;
            const std::vector<vec4> values = ReadAccessor(primitive.attributes.at(name));
            for (std::size_t i = 0; i < values.size(); ++i) mesh.vertices.at(i).*field = values[i];
        };
        read("POSITION", &Vertex::position);
        read("NORMAL", &Vertex::normal);
        read("COLOR_0", &Vertex::color);
        read("TEXCOORD_0", &Vertex::uv);
        read("TEXCOORD_1", &Vertex::lightmapUv);
        // Each index arrives in the x of its own vec4. A primitive without indices has -1 here,
        // which throws in ReadAccessor.
        for (const vec4 index : ReadAccessor(primitive.indices)) mesh.indices.push_back(index.x);
        return mesh;
    }

    Node ReadNode(int index) const {
        const tinygltf::Node& in = file_.nodes.at(index);
        Node node{.name = in.name, .extras = ToExtras(in.extras)};
        node.pose = {.position = ToVec3(in.translation, vec3(0)), .scale = ToVec3(in.scale, vec3(1))};
        // glTF stores x, y, z, w, but the constructor takes w first. Without a rotation the pose
        // keeps its default.
        if (const auto& r = in.rotation; !r.empty()) node.pose.rotation = quat(r[3], r[0], r[1], r[2]);
        if (in.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : file_.meshes.at(in.mesh).primitives) {
                // Each primitive has its own material, so a glTF mesh with three primitives adds
                // three entries to the node.
                node.primitives.push_back({ReadMesh(primitive), ReadMaterial(primitive.material)});
            }
        }
        for (const int child : in.children) node.Add(ReadNode(child));
        return node;
    }

    tinygltf::Model file_;
    std::vector<Texture> images_;
};

}  // namespace

Model ReadGlb(const std::filesystem::path& file) {
    return GlbReader(file).ReadModel();
}

}  // namespace art
