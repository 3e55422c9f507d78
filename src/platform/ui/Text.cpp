// A text label (all inline; this unit anchors the class in the engine library).
#include "platform/ui/Text.h"
