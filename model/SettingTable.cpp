/*
 * Turns rows of settings into nodes and carries their values to and from the image. BuildSettings
 * must run first, since the other two work on the nodes it makes.
 */
#include "model/SettingTable.h"

void BuildSettings(CTreeBuilder& b, CNode* group, std::span<const SettingRow> rows) {
    for (const SettingRow& row : rows) {
        const char* name = row.field.node;
        switch (row.kind) {
        case SettingKind::Num:
            CTreeBuilder::AddTextTable(*b.Num(group, name, row.value, row.def, row.min, row.max), row.texts);
            break;
        case SettingKind::Bit:
            CTreeBuilder::AddTextTable(*b.Bit(group, name), row.texts);
            break;
        case SettingKind::Str:
            b.Str(group, name);
            break;
        case SettingKind::Own:
            // The row itself supplies the function, so an Own row must have make set.
            row.make(b, group, name);
            break;
        }
    }
}

void DecodeSettings(const CMemoryImage& image, const CNode& group, std::span<const SettingRow> rows) {
    // Rows made by StrRow have a count of 0: they get a node but are passed over here.
    for (const SettingRow& row : rows)
        if (row.field.count > 0) DecodeBitField(image, group, row.field);
}

void EncodeSettings(CMemoryImage& image, const CNode& group, std::span<const SettingRow> rows) {
    for (const SettingRow& row : rows)
        if (row.field.count > 0) EncodeBitField(image, group, row.field);
}
