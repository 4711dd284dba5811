#include "engine/ui/UIReuseCell.h"
