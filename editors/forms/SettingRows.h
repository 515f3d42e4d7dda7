#pragma once
// What the print routine of a setting dialog prints: one label and one value per row, in order.
#include <string>
#include <vector>

struct CSettingRow {
    std::string label;
    std::string value;
    bool operator==(const CSettingRow&) const = default;
};
using SettingRows = std::vector<CSettingRow>;
