#include "platform/graphics/framebuffer.h"
