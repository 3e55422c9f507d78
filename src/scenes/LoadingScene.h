// The first scene: the loading overlay with its animated text, which opens the park.
#pragma once

namespace cretacea {

void BuildLoadingScene();

}  // namespace cretacea
