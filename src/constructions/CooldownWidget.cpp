// The widget side of a component.
#include "constructions/CooldownWidget.h"

#include "platform/object/Component.h"

namespace cretacea {

CooldownWidget* CooldownWidget::Of(Component* component) { return dynamic_cast<CooldownWidget*>(component); }

}  // namespace cretacea
