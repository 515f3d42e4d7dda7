#include "clone/core/TransferUi.h"
