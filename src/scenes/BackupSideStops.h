// The park's side stops: a food stand by each section whose attraction stands in the park, the restroom
// and the photo spots, all listed with the side-stop manager, on the node ids of BackupNodes.json.
#pragma once

namespace cretacea {

class JsonReader;

// The food items' templates and the restroom's sound; once per process.
void RegisterBackupSideStops();
// Builds the side stops from the park's node ids; the sections' attractions must already be placed.
void BuildBackupSideStops(const JsonReader& nodes);

}  // namespace cretacea
