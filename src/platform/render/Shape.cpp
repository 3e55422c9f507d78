// Shape records carry no behaviour; this unit keeps the class with its own object file.
#include "platform/render/Shape.h"
