// The ride timer of a mechanism.
#include "constructions/SubConstructionBase.h"

#include "constructions/CooldownWidget.h"

namespace cretacea {

CooldownWidget* SubConstructionBase::cooldownUi() const { return CooldownWidget::Of(_cooldownUi.Get()); }

}  // namespace cretacea
