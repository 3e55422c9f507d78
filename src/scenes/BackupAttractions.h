// The first island's attractions as the park scene assembles them: each kind with its ride mechanism at
// its section's site, its model made when the attraction is built, its upgrade listener and its income.
#pragma once

#include <string>

#include "constructions/SectionEnum.h"
#include "core/ConstructionType.h"

namespace cretacea {

class PlayableContructionManager;

// Which section holds which attraction: the order of the attraction list, one section each.
struct AttractionSite {
  ConstructionType type;
  SectionEnum section;
  // Whether this park has the attraction's ride; a section without one stays wild land.
  bool built;
};
inline constexpr AttractionSite kAttractionSites[] = {
    {ConstructionType::ROLLER_COASTER, SectionEnum::Section1, true},
    {ConstructionType::WHEEL, SectionEnum::Section2, true},
    {ConstructionType::BALLOON, SectionEnum::Section3, true},
    {ConstructionType::CINEMA, SectionEnum::Section4, true},
    {ConstructionType::GROUND_FERRIS, SectionEnum::Section5, true},
    {ConstructionType::RIVER_GAME, SectionEnum::Section6, true},
    {ConstructionType::UpDownGame, SectionEnum::Section7, true},
    {ConstructionType::HILL_TRACK, SectionEnum::Section8, true},
    {ConstructionType::WATER_DINO, SectionEnum::Section9, true},
};

// The layout object of a section's site ("Section4 Site").
std::string SiteObjectName(SectionEnum section);

// The attractions' model, car and scenery templates; once per process (the park scene's content).
void RegisterAttractionTemplates();
// Every attraction of the park at its section's site, listed with the manager, with the wild land of
// every section and the build objects of the construction manager.
void BuildAttractions(PlayableContructionManager* manager);

}  // namespace cretacea
