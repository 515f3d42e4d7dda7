#pragma once
// The model's states in test messages as their numbers.
#include "adjust/core/IndOp_RigT7ZR.h"

#include <ostream>

inline void PrintTo(TaskState s, std::ostream* os) {
    *os << "TaskState " << static_cast<int>(s);
}
inline void PrintTo(EnterState s, std::ostream* os) {
    *os << "EnterState " << static_cast<int>(s);
}
