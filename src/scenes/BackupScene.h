// The park scene ("Backup"): the park layout from assets/scenes/Backup.json, then the park's services and the
// objects they look up: the data store, the camera, audio, effects and their pools, the sprite
// catalogue, device setup, the island look, the HUD, the island banner, and the visitors' road: the pools "Guest"
// and "Car", the car spawner, the car park, the entrance, the visitor flow, the sections with their
// attractions, and the side stops (food stands, restroom, photo spots), placed on the node ids of
// assets/scenes/BackupNodes.json.
#pragma once

namespace cretacea {

// Templates and sound clips the park scene uses; once per process.
void RegisterBackupContent();
void BuildBackupScene();

}  // namespace cretacea
