#include "engine/ui/UIEventHandler.h"
