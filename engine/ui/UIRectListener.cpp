#include "engine/ui/UIRectListener.h"
