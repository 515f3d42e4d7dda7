#pragma once
#include <string>

// The cloning program's string table: every text the program shows, keyed by its id.
enum StringId : int {
    IDS_CAUTION_MAKER_RESERVE = 5010,
    // (transfer texts)
    IDS_NOW_READING_TR = 5040,
    IDS_NOW_WRITING_TR = 5041,
};

// The text of id; an unknown id is a programming error (std::logic_error).
const std::string& LoadString(int id);

// Fixed texts of the code.
inline constexpr const char* kChangeModelText = "Change model \n\nAll data will be lost.\n\n      OK? \n";
