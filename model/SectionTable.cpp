/*
 * Keeps the table of image sections and the drivers that run over it. BuildSections goes through
 * the rows by buildOrder and makes the group nodes on the way, whereas DecodeSections and
 * EncodeSections keep the order of the table. Decoding runs every row, but encoding skips the rows
 * of the other edition. The nodes have to be built before either codec driver can work on them.
 */
#include "model/SectionTable.h"

#include "model/Edition.h"
#include "model/sections/CharEditSection.h"
#include "model/sections/CommonSection.h"
#include "model/sections/ContToneSection.h"
#include "model/sections/DtmfSection.h"
#include "model/sections/ExpertSection.h"
#include "model/sections/FiveToneSection.h"
#include "model/sections/KeyDispSection.h"
#include "model/sections/MakerSection.h"
#include "model/sections/MchSection.h"
#include "model/sections/ScanListSection.h"
#include "model/sections/SetModeSection.h"
#include "model/sections/TwoToneSection.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace {

// Claims just the edition bit, not the whole byte at kEditionAddress.
const OwnedBits kEditionOwned[] = {{kEditionAddress, 1, 1 << kEditionBit}};

} // namespace

std::span<const SectionRow> SectionTable() {
    // The table is filled on the first call, not during program start, so the functions that
    // supply the owned bits are not called before they are needed. Being static, it also keeps the
    // returned span, and pointers to its rows, valid until the program ends.
    static const SectionRow rows[] = {
        {"memory channels", "Mch", 1, BuildMchNodes, DecodeMch, EncodeMch, kEveryEdition, MchOwnedBits()},
        {"continuous tones", "ContTon", 10, BuildContToneNodes, DecodeContTones, EncodeContTones,
         kEveryEdition, ContToneOwnedBits()},
        {"DTMF autodial", "DTMFAutoD", 9, BuildDtmfNodes, DecodeDtmf, EncodeDtmf, kEveryEdition,
         DtmfOwnedBits()},
        {"scan lists", "ScanList", 2, BuildScanListNodes, DecodeScan, EncodeScan, kEveryEdition,
         ScanListOwnedBits()},
        {"2-tone", "2ToneCodeCH", 11, Build2ToneNodes, DecodeTwoTone, EncodeTwoTone, kEditionLMR,
         TwoToneOwnedBits()},
        {"5-tone", "5ToneCodeCH", 12, Build5ToneNodes, DecodeFiveTone, EncodeFiveTone, kEditionPMR,
         FiveToneOwnedBits()},
        {"key and display", "CommonSet", 6, BuildKeyDispNodes, DecodeKeyDisp, EncodeKeyDisp, kEveryEdition,
         KeyDispOwnedBits()},
        {"set mode", "CommonSet", 7, BuildSetModeNodes, DecodeSetMode, EncodeSetMode, kEveryEdition,
         SetModeOwnedBits()},
        {"common 1", "CommonSet", 3, BuildCommon1Nodes, DecodeCommon1, EncodeCommon1, kEveryEdition,
         Common1OwnedBits()},
        {"common 2", "CommonSet", 4, BuildCommon2Nodes, DecodeCommon2, EncodeCommon2, kEveryEdition,
         Common2OwnedBits()},
        {"expert", "CommonSet", 5, BuildExpertNodes, DecodeExpert, EncodeExpert, kEveryEdition,
         ExpertOwnedBits()},
        {"character editor", "CommonSet", 8, BuildCharEditNodes, DecodeCharEdit, EncodeCharEdit,
         kEveryEdition, CharEditOwnedBits()},
        {"maker-reserved", "MakerR", 13, BuildMakerNodes, DecodeMaker, EncodeMaker, kEveryEdition,
         MakerOwnedBits()},
    };
    return rows;
}

const SectionRow& FindSection(std::string_view name) {
    // The comparison is of characters, not of pointers, and case counts.
    for (const SectionRow& row : SectionTable())
        if (name == row.name) return row;
    throw std::logic_error("no section \"" + std::string(name) + "\"");
}

std::span<const OwnedBits> EditionOwnedBits() {
    return kEditionOwned;
}

void BuildSections(CTreeBuilder& builder) {
    const std::span<const SectionRow> table = SectionTable();
    std::vector<const SectionRow*> rows;
    // The table is const, so pointers to its rows are sorted and the codecs' order stays
    // untouched.
    for (const SectionRow& row : table) rows.push_back(&row);
    // std::sort does not keep equal elements in order, so each row needs a buildOrder of its own;
    // the table uses 1 to 13 once each.
    std::sort(rows.begin(), rows.end(),
              [](const SectionRow* a, const SectionRow* b) { return a->buildOrder < b->buildOrder; });
    // Groups in the order they are first needed; sections that share one add to it in turn.
    std::vector<std::pair<std::string_view, CNode*>> groups;
    for (const SectionRow* row : rows) {
        auto known =
            std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == row->group; });
        // "common 1", with buildOrder 3, makes the "CommonSet" group, and the rows 4 to 8 find it
        // in groups and add to the same node. A second Group call for that name is thus avoided.
        CNode* group = known != groups.end() ? known->second : builder.Group(nullptr, row->group);
        if (known == groups.end()) groups.emplace_back(row->group, group);
        row->build(builder, group);
    }
}

void DecodeSections(const CodecContext& ctx) {
    for (const SectionRow& row : SectionTable()) row.decode(ctx);
}

void EncodeSections(const CodecContext& ctx) {
    // For kEditionPMR the 2-tone row is skipped and the 5-tone row runs, so the bytes they share
    // end up with 5-tone data; for kEditionLMR it is the reverse.
    for (const SectionRow& row : SectionTable())
        if (row.encodedIn == kEveryEdition || row.encodedIn == ctx.edition) row.encode(ctx);
}
