#include "model/AdjustPass.h"

int CT7ZRAdjustDataManager::Adjust() { return 1; }
