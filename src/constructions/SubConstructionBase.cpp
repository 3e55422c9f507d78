// The ride timer of a mechanism.
#include "constructions/SubConstructionBase.h"

#include "ui/CooldownUI.h"

namespace cretacea {

CooldownUI* SubConstructionBase::cooldownUi() const { return _cooldownUi.Get(); }

}  // namespace cretacea
