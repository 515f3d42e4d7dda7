#pragma once
#include "model/CodecText.h"
#include "model/TreeBuilder.h"

#include <span>

// One setting of a section's table: how the builder makes its node and, unless field.count is 0, the
// bits of the image that keep it. The builder and the codec read the same rows in the same order, so
// a setting's name, range, texts and bits are written down once.
enum class SettingKind { Num, Bit, Str, Own };

struct SettingRow {
    BitField field; // field.node is the node's name
    SettingKind kind = SettingKind::Num;
    int value = 0, def = 0, min = 0, max = 0;
    TextTable texts = {};
    // For SettingKind::Own: makes a node of a class of its own (a frequency node, say).
    CNode* (*make)(CTreeBuilder& builder, CNode* parent, const char* name) = nullptr;
};

constexpr SettingRow NumRow(BitField field, int value, int def, int min, int max, TextTable texts = {}) {
    return {field, SettingKind::Num, value, def, min, max, texts};
}
constexpr SettingRow BitRow(BitField field, TextTable texts = {}) {
    return {field, SettingKind::Bit, 0, 0, 0, 1, texts};
}
constexpr SettingRow StrRow(const char* name) {
    return {{name, 0, 0, 0}, SettingKind::Str};
}
constexpr SettingRow OwnRow(BitField field, CNode* (*make)(CTreeBuilder&, CNode*, const char*)) {
    return {field, SettingKind::Own, 0, 0, 0, 0, {}, make};
}

// The texts that many settings share.
inline constexpr TextEntry kOffOnTexts[] = {{"OFF", 0}, {"ON", 1}};
inline constexpr TextEntry kInhibitEnableTexts[] = {{"Inhibit", 0}, {"Enable", 1}};

// The rows' nodes under group, in table order.
void BuildSettings(CTreeBuilder& builder, CNode* group, std::span<const SettingRow> rows);
// Every row with bits, between the image and the children of group, in table order.
void DecodeSettings(const CMemoryImage& image, const CNode& group, std::span<const SettingRow> rows);
void EncodeSettings(CMemoryImage& image, const CNode& group, std::span<const SettingRow> rows);
