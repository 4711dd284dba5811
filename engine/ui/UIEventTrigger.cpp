#include "engine/ui/UIEventTrigger.h"
