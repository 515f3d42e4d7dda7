// Not compiled: the model's include check must refuse this folder (see tests/CMakeLists.txt).
#pragma once
#include <QString>
#include <string>
#include <unistd.h>
