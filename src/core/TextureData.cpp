// A designers' holder of an island texture set (no behaviour).
#include "core/TextureData.h"
