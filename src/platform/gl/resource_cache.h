#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <future>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/gl/gl_object.h"

namespace ember {
class Mesh;
class Texture;
}  // namespace ember

namespace ember::gl {

enum class Sampling {
    surface,   ///< Repeating, with mip-maps.
    picture,   ///< Clamped, with mip-maps.
    exact,     ///< Clamped, always from the full image.
    panorama,  ///< Repeating across only, always from the full image.
    count,
};

/// The GPU's copies of textures and meshes, each made when it is first needed.
class ResourceCache {
public:
    /// `fineFiltering` nearly doubles the cost of a textured pixel on a software driver.
    explicit ResourceCache(bool fineFiltering);

    void Bind(int unit, const Texture& texture, Sampling sampling);
    /// Binds the mesh's vertex array, which feeds shader inputs 0 to 6, and its indices.
    void Bind(const Mesh& mesh);

    /// Makes sure of copies of the streamed textures among `wanted`. Each takes the place of the one that had its
    /// position in the list before, so that day and night are never in memory together. Unless told to `wait`,
    /// it reads such a replacement in the background, and the old picture stands in until a later call finds it read.
    void Stream(std::span<const Texture* const> wanted, bool wait);
    /// Frees the copies whose originals are gone.
    void Sweep();

private:
    struct TextureCopy {
        std::weak_ptr<const void> original;
        TextureName name;
        std::optional<std::uint32_t> version;
        bool hasMipMaps = false;
        glm::ivec2 size{0};
    };
    struct MeshCopy {
        std::weak_ptr<const void> original;
        VertexArray array;
        Buffer vertices;
        Buffer indices;
    };

    /// Binds the texture's copy and notes it as up to date, for its pixels to follow.
    TextureCopy& Renew(const Texture& texture);
    /// `image` holds the pixels of `texture`.
    void Fill(const Texture& texture, const Texture& image);
    /// Reads a streamed texture into its copy.
    void FillInBands(const Texture& texture);
    void RefillStale(bool wait);
    GLuint SamplerFor(Sampling sampling) const { return samplers_[static_cast<std::size_t>(sampling)]; }

    std::array<Sampler, static_cast<std::size_t>(Sampling::count)> samplers_;
    std::unordered_map<std::uint64_t, TextureCopy> textures_;
    std::unordered_map<std::uint64_t, MeshCopy> meshes_;
    std::vector<std::uint64_t> streamed_;  ///< The ids that Stream has read, by their position in its list.
    std::deque<const Texture*> stale_;     ///< Streamed textures whose copies still hold their forerunners' pixels.
    std::future<std::shared_ptr<Texture>> staleRead_;  ///< Of the first of them.
};

}  // namespace ember::gl
