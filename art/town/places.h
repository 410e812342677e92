#pragma once

#include "town/house.h"

// The parts of the town. Those that take only a site want the town's own frame.
namespace art::town {

Openings Home(const Site& site, const House& house);
Openings Butcher(const Site& site, const House& house);
Openings Grocery(const Site& site, const House& house);
Openings VeggieShop(const Site& site, const House& house);

void BuildStreet(const Site& town);
void BuildStreetEnds(const Site& town);
void BuildSquare(const Site& town);
void BuildStall(const Site& town);
void BuildTerrace(const Site& town);
void BuildBackdrop(const Site& town);
void HangPosters(const Site& town);
/// Stands on the site with its nose towards -X.
void ParkVan(const Site& site);

void MarkRoutes(const Site& town);
void MarkCameras(const Site& town);

}  // namespace art::town
