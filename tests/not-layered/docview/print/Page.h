#pragma once
// The printer interface reaching up into the framework above it: the layer check must refuse it.
#include "docview/Modal.h"
#include "docview/print/PrinterDC.h"
