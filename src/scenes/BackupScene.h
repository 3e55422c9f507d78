// The park scene ("Backup"): the park layout from assets/scenes/Backup.json, then the park's services and the
// objects they look up: the data store, the camera, audio, effects and their pools, the sprite
// catalogue, device setup, the island look and the island banner.
#pragma once

namespace cretacea {

// Templates and sound clips the park scene uses; once per process.
void RegisterBackupContent();
void BuildBackupScene();

}  // namespace cretacea
