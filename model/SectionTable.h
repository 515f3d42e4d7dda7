#pragma once
#include "model/Codec.h"
#include "model/TreeBuilder.h"

#include <span>
#include <string_view>

// Every section of the image, one row each: where its nodes go in the tree, its decoder and encoder,
// and the bits of the image it owns. The tree builder, the decode and encode drivers and the tests all
// read this table; a new section is one more row (and its file under model/sections/).
inline constexpr int kEveryEdition = -1;

struct SectionRow {
    const char* name;  // "memory channels": as the tests and their messages name it
    const char* group; // the top-level node its nodes go under; "CommonSet" holds six sections
    // The tree's construction order, which is not the codecs': the tree's shape depends on it.
    int buildOrder;
    void (*build)(CTreeBuilder& builder, CNode* group);
    void (*decode)(const CodecContext& ctx);
    void (*encode)(const CodecContext& ctx);
    // The edition whose encode writes the section; every decode reads it whatever the edition. The 2-tone
    // and 5-tone sections share bytes, and each edition writes only its own.
    int encodedIn;
    std::span<const OwnedBits> owned;
};

// In the order of the codecs: decode and encode run the rows first to last.
std::span<const SectionRow> SectionTable();
// The row named name; a missing one throws a std::logic_error naming it.
const SectionRow& FindSection(std::string_view name);
// What the encode driver writes itself, before any section: the edition.
std::span<const OwnedBits> EditionOwnedBits();

// Builds every section's nodes in the tree's order, each top-level group made when first needed.
void BuildSections(CTreeBuilder& builder);
// Every section's decoder; the edition is the caller's to set first.
void DecodeSections(const CodecContext& ctx);
// The encoders of the sections that ctx.edition writes.
void EncodeSections(const CodecContext& ctx);
