// The back key. The popups that answer it come with the popup layer, which brings the key's handling
// with them; until then there is nothing for it to close.
#include "ui/BackKey.h"

namespace cretacea {

void BackKey::Update() {}

}  // namespace cretacea
