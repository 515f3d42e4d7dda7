#pragma once
// An editor that reaches up into the shell: the layer check must refuse it.
#include "app/MainFrame.h"
#include "docview/TableView.h"
