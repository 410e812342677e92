/*
 * Gives each texture or mesh that is bound one GPU copy, found by its id and filled on first use.
 * Bind fills a texture's copy again when its version differs, through Renew, which also has its
 * mip-maps made anew. Stream prepares streamed textures ahead of Bind: it reads them on other
 * threads, or hands an existing copy to the new id and queues the texture in stale_ for
 * RefillStale. Those threads only read images; the GL calls stay with the caller, whose context
 * must be current.
 */
#include "platform/gl/resource_cache.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"

namespace ember::gl {
namespace {

constexpr float kAnisotropy = 8;

// Joints keep their whole numbers, while weights are normalised, so that a byte of 255 reaches the
// shader as 1.
constexpr Attribute kVertexLayout[] = {
    {0, 3, offsetof(Vertex, position)},
    {1, 3, offsetof(Vertex, normal)},
    {2, 4, offsetof(Vertex, color)},
    {3, 2, offsetof(Vertex, uv)},
    {4, 2, offsetof(Vertex, lightmapUv)},
    {5, 4, offsetof(Vertex, joints), GL_UNSIGNED_BYTE},
    {6, 4, offsetof(Vertex, weights), GL_UNSIGNED_BYTE, true},
};

void Configure(GLuint sampler, GLint shrinkFilter, GLint wrapAcross, GLint wrapDown) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinkFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapAcross);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapDown);
}

bool HasAnisotropy() {
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_texture_filter_anisotropic") != std::string_view::npos;
}

/// Writes rows into the bound texture, first giving it storage of the image's size unless it has that already.
void Store(glm::ivec2& storedSize, const Texture::Band& band) {
    const glm::ivec2 size = band.imageSize;
    // A fresh copy's size is (0, 0), so the first band of a 1024 by 1024 image allocates; the
    // later bands find that size noted and only write their rows.
    if (std::exchange(storedSize, size) != size) {
        // Not an sRGB format: a software driver filters those far more slowly than the shader decodes them.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    if (band.pixels.empty()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, band.firstRow, size.x, band.rows, GL_RGBA, GL_UNSIGNED_BYTE,
                    band.pixels.data());
}

// A deferred task would never report itself ready to the poll in RefillStale, hence the launch
// policy. The texture goes by pointer, so it must outlive the read.
std::future<TexturePtr> ReadInBackground(const Texture& texture) {
    return std::async(std::launch::async, &Texture::ReadStreamed, &texture);
}

}  // namespace

ResourceCache::ResourceCache(bool fineFiltering) {
    const GLint mipFilter = fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    Configure(SamplerFor(Sampling::surface), mipFilter, GL_REPEAT, GL_REPEAT);
    Configure(SamplerFor(Sampling::picture), mipFilter, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
    Configure(SamplerFor(Sampling::exact), GL_LINEAR, GL_CLAMP_TO_EDGE, GL_CLAMP_TO_EDGE);
    Configure(SamplerFor(Sampling::panorama), GL_LINEAR, GL_REPEAT, GL_CLAMP_TO_EDGE);
    if (fineFiltering && HasAnisotropy()) {
        glSamplerParameterf(SamplerFor(Sampling::surface), GL_TEXTURE_MAX_ANISOTROPY_EXT, kAnisotropy);
    }
}

void ResourceCache::Bind(int unit, const Texture& texture, Sampling sampling) {
    TextureCopy& copy = textures_[texture.Id()];
    // The unit must be active before anything is filled, since the uploads and glGenerateMipmap
    // act on the texture bound to the active unit.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glBindSampler(unit, SamplerFor(sampling));
    if (copy.version != texture.Version()) {
        texture.IsStreamed() ? FillInBands(texture) : Fill(texture, texture);
    }
    const bool needsMipMaps = sampling == Sampling::surface || sampling == Sampling::picture;
    if (needsMipMaps && !std::exchange(copy.hasMipMaps, true)) glGenerateMipmap(GL_TEXTURE_2D);
}

void ResourceCache::Bind(const Mesh& mesh) {
    const auto [entry, isNew] = meshes_.try_emplace(mesh.Id());
    MeshCopy& copy = entry->second;
    glBindVertexArray(copy.array);
    if (!isNew) return glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    copy.original = mesh.Lifetime();
    // Meshes have no version check, so this first upload stands for as long as the entry does. The
    // vertex array is already bound and therefore records the layout and the index buffer.
    Upload(GL_ARRAY_BUFFER, copy.vertices, mesh.TakeVertices(), GL_STATIC_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.indices, mesh.Indices(), GL_STATIC_DRAW);
    for (const Attribute& attribute : kVertexLayout) attribute.Bind(sizeof(Vertex));
}

ResourceCache::TextureCopy& ResourceCache::Renew(const Texture& texture) {
    TextureCopy& copy = textures_[texture.Id()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    // Until this line, a copy that Stream has handed on still carries its former texture's
    // lifetime, so Sweep may erase it in the meantime. RefillStale therefore looks for the copy
    // before it fills it.
    copy.original = texture.Lifetime();
    copy.version = texture.Version();
    copy.hasMipMaps = false;
    return copy;
}

void ResourceCache::Fill(const Texture& texture, const Texture& image) {
    TextureCopy& copy = Renew(texture);
    Store(copy.size, {{image.Width(), image.Height()}, 0, image.Height(), image.Pixels()});
    for (const Texture::Patch& patch : image.TakePatches()) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, patch.corner.x, patch.corner.y, patch.size.x, patch.size.y, GL_RGBA,
                        GL_UNSIGNED_BYTE, patch.pixels.data());
    }
    texture.Uploaded();
}

void ResourceCache::FillInBands(const Texture& texture) {
    TextureCopy& copy = Renew(texture);
    texture.ReadStreamedInBands([&](const Texture::Band& band) { Store(copy.size, band); });
}

void ResourceCache::Stream(std::span<const Texture* const> wanted, bool wait) {
    // The first set is read side by side, since the player waits for it. A later one goes piece by piece into the
    // storage of the last, which a driver would be slow to give back.
    std::vector<std::future<TexturePtr>> reads(wanted.size());
    streamed_.resize(std::max(streamed_.size(), wanted.size()));
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!wanted[i]->IsStreamed() || textures_.contains(wanted[i]->Id())) continue;
        // If position 0 held id 7 and now wants id 9, the copy moves from key 7 to key 9 with its
        // storage and old pixels. With no copy left under the former id, the texture is read on a
        // thread of its own.
        if (auto last = textures_.extract(std::exchange(streamed_[i], wanted[i]->Id()))) {
            last.key() = streamed_[i];
            textures_.insert(std::move(last));
            stale_.push_back(wanted[i]);
        } else {
            reads[i] = ReadInBackground(*wanted[i]);
        }
    }
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (reads[i].valid()) Fill(*wanted[i], *reads[i].get());
    }
    RefillStale(wait);
}

void ResourceCache::RefillStale(bool wait) {
    for (; !stale_.empty(); stale_.pop_front()) {
        const Texture& texture = *stale_.front();
        if (wait && !staleRead_.valid()) {
            // As the frame waits for it anyway, it goes from its file to the GPU in pieces, never whole in memory.
            if (textures_.contains(texture.Id())) FillInBands(texture);
            continue;
        }
        if (!staleRead_.valid()) staleRead_ = ReadInBackground(texture);
        if (!wait && staleRead_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
        // This leaves the future invalid, which lets the next texture in the queue start its own
        // read, so a valid staleRead_ belongs to the front of stale_.
        const TexturePtr image = staleRead_.get();
        if (textures_.contains(texture.Id())) Fill(texture, *image);  // Unless it has been replaced in its turn.
    }
}

void ResourceCache::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(textures_, isOrphan);
    std::erase_if(meshes_, isOrphan);
}

}  // namespace ember::gl
