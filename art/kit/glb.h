#pragma once

#include <filesystem>

#include "kit/model.h"

namespace art {

/// Writes a binary glTF file, making its folder if need be; throws on failure.
void WriteGlb(const Model& model, const std::filesystem::path& file);
/// Reads back the nodes, meshes, materials and extras of a file, but not its clips or skin; throws on failure.
Model ReadGlb(const std::filesystem::path& file);

}  // namespace art
