#include "engine/ui/UIReuseCellData.h"
