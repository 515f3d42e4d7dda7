#pragma once
// The adjust utility's icon, drawn at start-up: the transceiver with a meter on its display, in the
// sizes a title bar, a task bar and a switcher ask for.
#include <QIcon>

QIcon AdjustProgramIcon();
