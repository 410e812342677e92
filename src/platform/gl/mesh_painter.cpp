/*
 * Turns each mesh draw into one instanced draw call. The material and lighting become a string of
 * defines, which picks a shader program that is compiled the first time the string turns up. That
 * program has to be in use before uniforms are set, so UseProgram comes before the other steps,
 * and Submit comes last. Outlines go through the same program cache and Submit, with the stencil
 * buffer sorting out which layer gets a pixel. Blending, depth testing and depth writes are left
 * as the caller set them.
 */
#include "platform/gl/mesh_painter.h"

#include <fmt/core.h>

#include <cmath>
#include <cstddef>
#include <glm/matrix.hpp>

#include "engine/graphics/mesh_renderer.h"
#include "platform/gl/mesh_shaders.h"
#include "platform/gl/renderer.h"

namespace ember::gl {
namespace {

/// Rougher surfaces are drawn without a highlight, which would hardly show and costs on every pixel.
constexpr float kMattRoughness = 0.75f;
constexpr float kGhostPulseRate = 4.5f;  // Radians a second.

/// An outline is the silhouette drawn again in this many directions; with fewer, corners look notched.
constexpr int kOutlineCopies = 6;
constexpr float kOutlineWidth = 0.0048f;  // Of the screen's height.
constexpr float kOutlineWash = 0.1f;      // How much of the outline's colour falls on the object itself.
/// A dark edge round the outline keeps it clear against a pale wall.
constexpr float kBorderWidth = 0.0022f;
constexpr glm::vec4 kBorderColor{0.3f, 0.12f, 0.02f, 0.75f};

// UseProgram hands these numbers to the samplers and BindTextures binds to them, so both must keep
// using the same names.
enum TextureUnit { mainUnit, emissionUnit, lightColorUnit, lightDirectionUnit };

/// Shader inputs 7 to 15.
struct InstanceInputs {
    // The columns here are the first three rows of the world matrix. The fourth row of an affine
    // matrix is 0, 0, 0, 1 and need not be sent.
    glm::mat3x4 worldRows;
    std::array<glm::vec3, 6> light;
};
constexpr GLuint kWorldLocation = 7;
constexpr GLuint kLightLocation = 10;

void BindInstanceInputs() {
    const auto bind = [](const Attribute& attribute) {
        attribute.Bind(sizeof(InstanceInputs));
        // Moves on once per instance instead of once per vertex.
        glVertexAttribDivisor(attribute.location, 1);
    };
    for (GLuint row = 0; row < 3; ++row) bind({kWorldLocation + row, 4, row * sizeof(glm::vec4)});
    for (GLuint face = 0; face < 6; ++face) {
        // The light starts after three rows of 16 bytes, so face 4 is at 48 + 4 * 12 = 96.
        bind({kLightLocation + face, 3, offsetof(InstanceInputs, light) + face * sizeof(glm::vec3)});
    }
}

// A lightmapped mesh needs a direction map for this, since the shader reads the way to the light
// from it. BindTextures relies on this test before it dereferences that map.
bool HasHighlight(const MeshDraw& draw) {
    return draw.material->shading == Shading::lit && draw.material->roughness < kMattRoughness &&
           (!draw.lightmap || draw.lightmap->direction);
}

bool HasEmissionMap(const Material& material) {
    return material.emissionMap && glm::vec3(material.emissionColor) != glm::vec3(0);
}

// The result is also the key of the program cache, so the defines are added in a fixed order and
// equal needs share a program.
std::string DefinesFor(const MeshDraw& draw) {
    const Material& material = *draw.material;
    if (material.shading == Shading::ghost) return "#define GHOST\n";
    std::string defines = material.shading == Shading::unlit ? "#define UNLIT\n"
                          : draw.lightmap                    ? "#define LIGHTMAP\n"
                                                             : "#define PROBES\n";
    if (material.mainTexture) defines += "#define MAIN_TEXTURE\n";
    if (HasEmissionMap(material)) defines += "#define EMISSION_MAP\n";
    if (HasHighlight(draw)) defines += "#define HIGHLIGHT\n";
    if (material.transparent) defines += "#define TRANSPARENT\n";
    return defines;
}

void SetMaterial(Program& program, const Material& material) {
    const float gloss = glm::clamp(1 - material.roughness, 0.0f, 1.0f);
    program.Set("materialColor", material.color);
    program.Set("emissionColor", glm::vec3(material.emissionColor));
    program.Set("gloss", gloss);
    // Doubles with each seventh of gloss: roughness 0.5 gives 2^4.5, about 23, and roughness 0
    // gives 2^8 = 256.
    program.Set("sharpness", std::exp2(1 + 7 * gloss));
}

void SetAtmosphere(Program& program, const WorldView& view) {
    const SceneLighting& lighting = *view.lighting;
    program.Set("eye", view.eye);
    program.Set("pulse", 0.5f + 0.5f * std::sin(view.time * kGhostPulseRate));
    program.Set("fogColor", glm::vec3(lighting.fogColor));
    // A line that is 0 at fogStart and 1 at fogEnd. From 10 to 30 it is (0.05, -0.5), so a depth
    // of 20 gives 0.5.
    program.Set("fogRamp", glm::vec2(1, -lighting.fogStart) / (lighting.fogEnd - lighting.fogStart));
}

void SetCulling(const MeshDraw& draw) {
    Switch(GL_CULL_FACE, !draw.material->doubleSided);
    // Mirroring reverses the winding of the triangles, so their front faces run clockwise.
    glFrontFace(draw.mirrored ? GL_CW : GL_CCW);
}

}  // namespace

void MeshPainter::Draw(const WorldView& view, const MeshDraw& draw) {
    Program& program = UseProgram(DefinesFor(draw), view, draw);
    SetAtmosphere(program, view);
    SetMaterial(program, *draw.material);
    BindTextures(draw);
    SetCulling(draw);
    UseDepthBand(draw.inHand ? DepthBand::hand : DepthBand::world);
    Submit(draw, draw.instances);
}

void MeshPainter::DrawOutline(const WorldView& view, const OutlineDraw& outline, glm::ivec2 screenSize) {
    // Each pixel is painted once: the object's own by the wash, which leaves only a rim to the shifted copies.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    // Only a pixel that passes the depth test too is marked, and a marked one fails the test for
    // zero from then on.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    UseDepthBand(DepthBand::outline);
    // Clip space is 2 units across either way. At 1920 by 1080 this is (1.125, 2), which makes a
    // width the same number of pixels in both directions.
    const glm::vec2 perHeight = 2.0f * static_cast<float>(screenSize.y) / glm::vec2(screenSize);
    DrawSilhouettes(view, outline.meshes, {glm::vec3(outline.color), kOutlineWash}, glm::vec2(0));
    DrawSilhouettes(view, outline.meshes, outline.color, kOutlineWidth * perHeight);
    // Must come last: it reaches further than the coloured rim, and only the part beyond that rim
    // is still unmarked.
    DrawSilhouettes(view, outline.meshes, kBorderColor, (kOutlineWidth + kBorderWidth) * perHeight);
    glDisable(GL_STENCIL_TEST);
}

void MeshPainter::DrawSilhouettes(const WorldView& view, std::span<const MeshDraw> draws, glm::vec4 color,
                                  glm::vec2 shift) {
    const int copies = shift == glm::vec2(0) ? 1 : kOutlineCopies;
    for (const MeshDraw& draw : draws) {
        Program& program = UseProgram("#define OUTLINE\n", view, draw);
        program.Set("materialColor", color);
        program.Set("outlineWidth", shift);
        SetCulling(draw);
        // Only the first instance is outlined, so there must be one. The copies are identical, and
        // the shader shifts each by its gl_InstanceID.
        Submit(draw, std::vector(copies, draw.instances.front()));
    }
}

Program& MeshPainter::UseProgram(std::string defines, const WorldView& view, const MeshDraw& draw) {
    // Constants and centroid setting stay the same for the whole run, so they are not part of the
    // cache key.
    static const std::string kConstants =
        fmt::format("#define MAX_JOINTS {}\n#define OUTLINE_COPIES {}\n", MeshRenderer::kMaxJoints, kOutlineCopies);
    // Centroid sampling keeps a triangle's edge pixels inside its own lightmap texels and vertex colours, but
    // Mesa's software driver misplaces the centroid and draws dark dashes.
    static const char* const kCentroid = IsSoftwareDriver() ? "#define CENTROID\n" : "#define CENTROID centroid\n";
    if (!draw.joints.empty()) defines += "#define SKIN\n";
    const auto [entry, isNew] =
        programs_.try_emplace(defines, kMeshVertexShader, kMeshFragmentShader, kConstants + kCentroid + defines);
    Program& program = entry->second;
    program.Use();
    // Sampler units are stored in the program, so setting them once is enough.
    if (isNew) {
        program.Set("mainTexture", mainUnit);
        program.Set("emissionMap", emissionUnit);
        program.Set("lightColors", lightColorUnit);
        program.Set("lightDirections", lightDirectionUnit);
    }
    program.Set("viewProjection", view.viewProjection);
    if (!draw.joints.empty()) program.Set("joints", draw.joints);
    return program;
}

void MeshPainter::BindTextures(const MeshDraw& draw) {
    const Material& material = *draw.material;
    if (material.mainTexture) resources_.Bind(mainUnit, *material.mainTexture, Sampling::surface);
    if (HasEmissionMap(material)) resources_.Bind(emissionUnit, *material.emissionMap, Sampling::surface);
    if (!draw.lightmap) return;
    resources_.Bind(lightColorUnit, *draw.lightmap->color, Sampling::exact);
    if (HasHighlight(draw)) resources_.Bind(lightDirectionUnit, *draw.lightmap->direction, Sampling::exact);
}

void MeshPainter::Submit(const MeshDraw& draw, std::span<const MeshInstance> instances) {
    std::vector<InstanceInputs> inputs;
    for (const auto& [world, light] : instances) {
        inputs.push_back(
            {glm::mat3x4(glm::transpose(world)), {light[0], light[2], light[4], light[1], light[3], light[5]}});
    }
    resources_.Bind(*draw.mesh);
    // The upload leaves instances_ bound as the array buffer, which the attribute pointers in
    // BindInstanceInputs then refer to.
    Upload(GL_ARRAY_BUFFER, instances_, inputs, GL_STREAM_DRAW);
    BindInstanceInputs();
    // Takes the place of the mesh's own indices, so that only the chosen triangles are drawn.
    if (!draw.indices.empty()) Upload(GL_ELEMENT_ARRAY_BUFFER, chosenIndices_, draw.indices, GL_STREAM_DRAW);

    const auto indexCount =
        static_cast<GLsizei>(draw.indices.empty() ? draw.mesh->Indices().size() : draw.indices.size());
    const auto instanceCount = static_cast<GLsizei>(instances.size());
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr, instanceCount);
    ++stats_.drawCalls;
    // A mesh of 36 indices outlined in 6 copies counts as 12 * 6 = 72 triangles.
    stats_.triangles += indexCount / 3 * instanceCount;
}

}  // namespace ember::gl
