// The ownership and exactness checks, once for every row of the section table, and the table's own
// consistency. The section tests add what needs a chosen tree.
#include "SectionTestSupport.h"

#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/SectionTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace section_test;

struct RowCase {
    const SectionRow* row;
    int edition;
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.row->name << (c.edition == kEditionPMR ? " PMR" : " LMR");
}

// Sections whose encoder, in some states of the tree, keeps owned bits as the image holds them; their
// own tests show with chosen trees that each owned bit can be written.
const std::set<std::string> kKeepsSomeOwnedBits = {
    "memory channels", // a switched-on channel keeps the record bits that only a switched-off one restores
    "DTMF autodial",   // the digit bytes past an entry's count
    "key and display", // an option output's level bit, unless a key is given that output
};

// Every row in each edition whose encode writes it; with rewritten, only the rows whose encoder writes
// each owned bit from the tree whatever the image holds.
std::vector<RowCase> RowCases(bool rewritten = false) {
    std::vector<RowCase> cases;
    for (const SectionRow& row : SectionTable()) {
        if (rewritten && kKeepsSomeOwnedBits.count(row.name)) continue;
        for (int edition : {kEditionLMR, kEditionPMR})
            if (row.encodedIn == kEveryEdition || row.encodedIn == edition) cases.push_back({&row, edition});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<RowCase>& info) {
    std::string name = info.param.row->name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + (info.param.edition == kEditionPMR ? "_PMR" : "_LMR");
}

class SectionRowTest : public testing::TestWithParam<RowCase> {
protected:
    void SetUp() override { hub->model->SetModel(GetParam().edition, 0); }
    std::function<void()> Decode() {
        return [this] { GetParam().row->decode(MakeCodecContext(*hub)); };
    }
    std::function<void()> Encode() {
        return [this] { GetParam().row->encode(MakeCodecContext(*hub)); };
    }
    std::vector<uint8_t> Owned() const { return OwnedMask(GetParam().row->name); }

    std::unique_ptr<CT7ZRCloneManager> hub = CreateT7ZRHub();
};

// Over all-clear, all-set and random images: decode then encode changes only the section's bits, and a
// second pass changes nothing.
TEST_P(SectionRowTest, WritesOnlyItsOwnedBitsAndSettles) {
    CMemoryImage& image = hub->Image();
    const std::vector<uint8_t> owned = Owned();
    for (int pattern = 0; pattern < 5; ++pattern) {
        SCOPED_TRACE("pattern " + std::to_string(pattern));
        FillPattern(image, pattern, static_cast<unsigned>(pattern));
        ASSERT_NO_FATAL_FAILURE(ExpectRoundTripChangesOnlyOwnedBits(image, owned, Decode(), Encode()));
        const std::vector<uint8_t> settled = ImageBytes(image);
        Decode()();
        Encode()();
        ASSERT_EQ(ImageBytes(image), settled);
    }
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionRowTest, testing::ValuesIn(RowCases()), CaseName);

class SectionRewriteTest : public SectionRowTest {};

// The same, and each owned bit flipped on its own is written back from the tree: no owned bit is left to
// chance.
TEST_P(SectionRewriteTest, WritesExactlyTheBitsItOwns) {
    ExpectSettlesWritingExactlyOwnedBits(hub->Image(), Owned(), 5, Decode(), Encode());
}

INSTANTIATE_TEST_SUITE_P(Sections, SectionRewriteTest, testing::ValuesIn(RowCases(true)), CaseName);

// Within one edition no two writers own the same bit, so the order of the encoders cannot matter.
TEST(SectionTable, NoBitHasTwoOwnersInOneEdition) {
    for (int edition : {kEditionLMR, kEditionPMR}) {
        std::vector<uint8_t> taken(kImageSize, 0);
        AddOwnedBits(taken, EditionOwnedBits());
        for (const SectionRow& row : SectionTable()) {
            if (row.encodedIn != kEveryEdition && row.encodedIn != edition) continue;
            std::vector<uint8_t> mine(kImageSize, 0);
            AddOwnedBits(mine, row.owned);
            for (uint32_t a = 0; a < kImageSize; ++a) {
                EXPECT_EQ(taken[a] & mine[a], 0)
                    << row.name << " at address " << a << ", edition " << edition;
                taken[a] |= mine[a];
            }
        }
    }
}

TEST(SectionTable, NamesAndBuildPlacesAreUnique) {
    std::set<std::string> names;
    std::set<int> places;
    for (const SectionRow& row : SectionTable()) {
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        EXPECT_TRUE(places.insert(row.buildOrder).second) << row.name;
        EXPECT_EQ(&FindSection(row.name), &row);
    }
    EXPECT_THROW(FindSection("no such section"), std::logic_error);
}

// Each section's nodes are under its group, a child of the root.
TEST(SectionTable, EveryGroupIsATopLevelNode) {
    auto hub = CreateT7ZRHub();
    for (const SectionRow& row : SectionTable())
        EXPECT_NE(hub->radioData->GetRoot()->GetChild(row.group), nullptr) << row.name;
}

} // namespace
