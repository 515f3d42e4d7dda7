#pragma once
// A helper that includes what the adjust utility's logic must not: Qt, a layer above its own, and
// POSIX outside the settings file's engine. The include check refuses it.
#include <QString>
#include <unistd.h>

#include "adjust/core/FrmCom.h"
#include "adjust/core/Strings.h"
