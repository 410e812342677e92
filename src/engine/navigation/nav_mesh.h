#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace ember {

/// The ground that people can walk on.
class NavMesh {
public:
    /// Takes one Detour tile. Damaged bytes are a ContentError that names `source`.
    NavMesh(std::string_view source, std::string_view tile);
    ~NavMesh();

    /// The closest walkable point, if there is one within a few metres.
    std::optional<Vec3> NearestPoint(Vec3 position) const;

    /// The corners of the shortest walk, from the walkable point nearest `from` to the one nearest `to`, both included.
    /// Empty if there is no way.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to) const;

private:
    friend class Crowd;
    friend class NavAgent;

    struct Place {
        unsigned polygon = 0;
        Vec3 point{};
    };
    std::optional<Place> Locate(Vec3 position) const;

    std::vector<unsigned char> tile_;
    std::unique_ptr<dtNavMesh> mesh_;
    std::unique_ptr<dtNavMeshQuery> query_;
};

}  // namespace ember
