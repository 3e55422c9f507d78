// The engine components a scene file may carry (shapes, colliders, camera, renderer, spline), each read
// from its JSON fields with clear errors on bad values.
#pragma once

namespace cretacea {

// Registers "Shape", "BoxCollider", "SphereCollider", "Camera", "Renderer" and "Spline" with the scene
// file reader, and the widgets (RegisterUiComponents). Safe to call more than once.
void RegisterEngineComponents();

}  // namespace cretacea
