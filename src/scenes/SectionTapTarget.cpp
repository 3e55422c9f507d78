// The park section's tap target (all in its header).
#include "scenes/SectionTapTarget.h"
