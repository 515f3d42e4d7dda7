#pragma once
#include "model/CloneManager.h"

// The normalisation pass of the RD-T7ZR. It runs on the hub's image after every clone read (before the
// decode), and on the collected image before every clone write and file save: it stamps the maker mark,
// gives reserved bytes and bits their factory values, passes the sections once through their decoders
// and encoders, and derives the summary bytes that no editor shows. The sections it decodes hold the
// normalised values in the tree afterwards. Returns 1.
class CT7ZRAdjustDataManager : public CAdjustDataManager {
public:
    int Adjust() override;
};
