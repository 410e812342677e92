/*
 * Builds a Detour navigation mesh from a character map and tests path finding, single agents and
 * crowds on it. MakeTile turns the free cells into linked squares and returns the tile as bytes,
 * which the fixture loads into the app's navigation before a test begins. Agents then walk as the
 * app is stepped, and HasArrived tells when one is done. The expected coordinates follow from the
 * map: the west room spans x 0 to 4, the east room 5 to 9, the island 9.5 to 10.5, and the gate z
 * 2.5 to 3.
 */
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>

#include <map>

#include "engine/content_error.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_agent.h"
#include "support/engine_test.h"

namespace ember {
namespace {

/// Two rooms joined by a narrow gate, and an island. A character is half a metre; rows run along Z.
constexpr std::array<std::string_view, 7> kMap{
    "........##........#..", "........##........#..", "........##........###", "........##........###",
    "........##........###", "..................###", "........##........###",
};
constexpr float kCell = 0.5f;

/// One square polygon for each free cell of the map.
std::string MakeTile() {
    using Index = unsigned short;
    constexpr Index kNone = 0xffff;
    constexpr int kColumns = kMap[0].size();
    std::vector<Index> vertices;
    std::map<std::pair<int, int>, Index> cells;
    for (Index z = 0; z <= kMap.size(); ++z) {
        for (Index x = 0; x <= kColumns; ++x) {
            // Grid corners are stored row by row, 22 to a row, so the corner (x, z) has the number
            // z * 22 + x. The lambda vertex relies on this order.
            vertices.insert(vertices.end(), {x, 0, z});
            if (z < kMap.size() && x < kColumns && kMap[z][x] == '.') cells[{x, z}] = 0;
        }
    }
    // Numbers are given once the map is complete, in its sorted order. The polygons are written in
    // the same order below, so a cell's number is also its polygon's place.
    for (Index next = 0; auto& [cell, index] : cells) index = next++;
    const auto vertex = [](int x, int z) { return static_cast<Index>(z * (kColumns + 1) + x); };
    // Walls and places off the map are both absent from cells, so x - 1 = -1 needs no check of its
    // own.
    const auto neighbour = [&](int x, int z) { return cells.contains({x, z}) ? cells.at({x, z}) : kNone; };
    std::vector<Index> polygons;
    for (const auto& [cell, index] : cells) {
        const auto [x, z] = cell;
        polygons.insert(polygons.end(), {vertex(x, z), vertex(x, z + 1), vertex(x + 1, z + 1), vertex(x + 1, z)});
        // Neighbours follow the edges between the corners above: the first edge runs from (x, z)
        // to (x, z + 1) and so borders the cell at x - 1. Another order would link the squares
        // across the wrong sides.
        polygons.insert(polygons.end(),
                        {neighbour(x - 1, z), neighbour(x, z + 1), neighbour(x + 1, z), neighbour(x, z - 1)});
    }
    // Detour's filters pass a polygon when one of its flags is wanted, so a polygon with no flags
    // could not be walked on.
    const std::vector<Index> flags(cells.size(), 1);
    const std::vector<unsigned char> areas(cells.size());
    dtNavMeshCreateParams params{.verts = vertices.data(),
                                 .vertCount = static_cast<int>(vertices.size() / 3),
                                 .polys = polygons.data(),
                                 .polyFlags = flags.data(),
                                 .polyAreas = areas.data(),
                                 .polyCount = static_cast<int>(cells.size()),
                                 .nvp = 4,
                                 .bmax = {kColumns * kCell, 1, kMap.size() * kCell},
                                 .cs = kCell,
                                 .ch = kCell,
                                 .buildBvTree = true};
    unsigned char* data = nullptr;
    int size = 0;
    dtCreateNavMeshData(&params, &data, &size);
    std::string tile(data, data + size);
    // Detour allocated the data, so Detour's own function must free it, after the bytes have been
    // copied.
    dtFree(data);
    return tile;
}

class NavigationTest : public EngineTest {
protected:
    NavigationTest() { app.Navigation().SetMesh(std::make_unique<NavMesh>("rooms", MakeTile())); }

    NavAgent& AddAgent(Vec3 from, Vec3 to) {
        SceneObject& person = scene.AddObject("person");
        person.SetPosition(from);
        auto& agent = person.Add<NavAgent>();
        agent.SetDestination(to);
        return agent;
    }

    // The distance counts only once the path has been found.
    static bool HasArrived(const NavAgent& agent) { return !agent.IsPathPending() && agent.RemainingDistance() < 0.1f; }

    const Vec3 west{1, 0, 0.5f};
    const Vec3 east{8, 0, 0.5f};
    const Vec3 island{10, 0, 0.5f};
};

TEST_F(NavigationTest, APathGoesThroughTheGateOrIsEmpty) {
    const NavMesh& mesh = *app.Navigation().Mesh();
    // The straight way is blocked by the wall from x 4 to 5, so the path bends at the two near
    // corners of the gate.
    EXPECT_EQ(mesh.FindPath({3.9f, 0, 1}, {5.1f, 0, 1}),
              (std::vector<Vec3>{{3.9f, 0, 1}, {4, 0, 2.5f}, {5, 0, 2.5f}, {5.1f, 0, 1}}));
    EXPECT_TRUE(mesh.FindPath(west, island).empty());
    EXPECT_TRUE(mesh.FindPath(west, {50, 0, 0}).empty());
}

TEST_F(NavigationTest, ADamagedOrMissingMeshIsAContentError) {
    const std::string tile = MakeTile();
    std::string wildIndices = tile;
    // Size and beginning stay intact. A 16-bit index read from the overwritten part is 0x7f7f, or
    // 32639, while the mesh has 176 vertices.
    std::fill_n(&wildIndices[tile.size() / 6], 64, '\x7f');
    for (const std::string& damaged :
         {std::string(), tile.substr(0, tile.size() / 2), "X" + tile.substr(1), wildIndices}) {
        EXPECT_THROW(NavMesh("rooms", damaged), ContentError);
    }
    EXPECT_THROW(app.Navigation().Load("assets/nowhere.navmesh"), ContentError);
}

TEST_F(NavigationTest, AnAgentWalksAtItsSpeedFacingItsWayAndGoesOnFromWhereItIsPut) {
    NavAgent& agent = AddAgent(west, east);
    SceneObject& person = agent.Object();
    EXPECT_TRUE(agent.IsPathPending());
    Run(1);
    const Vec3 before = person.Position();
    Step();
    const Vec3 velocity = (person.Position() - before) / kFrameTime;
    EXPECT_LT(glm::distance(velocity, person.Forward() * agent.speed), 0.1f);
    // The way through the gate is longer than the straight line to the destination.
    EXPECT_GT(agent.RemainingDistance(), glm::distance(person.Position(), east) + 0.5f);

    // Set down elsewhere in the middle of its walk, the agent must plan from there and not return
    // to its old path.
    person.SetPosition({8, 0, 3});
    Run(3.5f);
    EXPECT_LT(glm::distance(person.Position(), east), 0.1f);

    agent.SetEnabled(false);
    // This place is inside the wall and above the floor, so an agent still at work would move the
    // person.
    person.SetPosition({4.5f, 0.5f, 0});
    Run(1);
    EXPECT_EQ(person.Position(), Vec3(4.5f, 0.5f, 0));
}

TEST_F(NavigationTest, ADestinationOutOfReachBecomesTheNearestPointWithin) {
    // The destination is corrected within the call, without a step: z -1 lies off the map, whose
    // edge is at 0.
    EXPECT_EQ(AddAgent(west, {1, 0.5f, -1}).Destination(), Vec3(1, 0, 0));
    NavAgent& stranded = AddAgent(east, island);
    Run(4);
    EXPECT_TRUE(HasArrived(stranded));
    // The island cannot be reached, so the agent ends at the east room's edge, x = 18 * 0.5 = 9.
    EXPECT_NEAR(stranded.Destination().x, 9, 0.01f);
}

TEST_F(NavigationTest, AgentsWhoMeetInTheOpenKeepApart) {
    NavAgent& one = AddAgent({2, 0, 0.2f}, {2, 0, 3.3f});
    NavAgent& other = AddAgent({2, 0, 3.3f}, {2, 0, 0.2f});
    for (int frame = 0; frame < 360; ++frame) {
        Step();
        ASSERT_GT(glm::distance(one.Object().Position(), other.Object().Position()), 0.5f);
    }
    EXPECT_TRUE(HasArrived(one) && HasArrived(other));
}

TEST_F(NavigationTest, AllArriveThoughTheyMeetInTheGateAndShareDestinations) {
    std::vector<NavAgent*> walking;
    // Five walk each way, and the five from one side share a destination. The gate is one cell,
    // half a metre, wide.
    for (const float z : {0.0f, 0.7f, 1.4f, 2.1f, 2.8f}) {
        walking.push_back(&AddAgent(west + Vec3(0, 0, z), east));
        walking.push_back(&AddAgent(east + Vec3(0, 0, z), west));
    }
    while (!walking.empty() && app.Time().GameTime() < 25) {
        Step();
        // An agent is struck off the first time it arrives, so it does not matter if later ones
        // push it aside. It stays in the scene as an obstacle.
        std::erase_if(walking, [](const NavAgent* agent) { return HasArrived(*agent); });
    }
    EXPECT_EQ(walking.size(), 0);
}

}  // namespace
}  // namespace ember
