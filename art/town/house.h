#pragma once

#include <functional>

#include "town/walls.h"

namespace art::town {

constexpr float kHouseDepth = 7;
constexpr float kGroundFloorHeight = 3.5f;

struct House;
/// Builds what is on and behind a house's ground floor, with its colliders, and returns the holes it needs in the
/// facade.
using GroundFloor = std::function<Openings(const Site&, const House&)>;

/// The middles of the bays of a front `width` wide, over which the openings of every floor stand.
std::vector<float> BayCenters(float width);

Openings Dwelling(const Site& site, const House& house);
/// An archway into a passage that turns a corner, round which the named marker stands out of sight.
GroundFloor Passage(std::string marker);

/// The side of a house, seen from the street, that stands free and so has windows.
enum class Corner { left = -1, none, right };

struct House {
    float width;
    int upperFloors;
    Paint wall;
    Paint woodwork;
    GroundFloor groundFloor = Dwelling;
    bool gableToStreet = false;
    bool stoneBase = false;
    bool balcony = false;
    bool archedWindows = false;
    Corner corner = Corner::none;
};

/// Houses wall to wall along the site's +X.
void BuildRow(const Site& site, const std::vector<House>& houses);

}  // namespace art::town
