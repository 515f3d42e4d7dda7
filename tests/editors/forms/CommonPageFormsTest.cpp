// What every page of the Common Setting sheet shares: opened and stored without a change, it leaves
// the image exactly as it was, in both editions, on the default images and on a random one.
#include "MchFormSupport.h"
#include "editors/forms/CharEditForm.h"
#include "editors/forms/Common1Form.h"
#include "editors/forms/Common2Form.h"
#include "editors/forms/ExpertForm.h"
#include "editors/forms/KeyDispForm.h"
#include "editors/forms/SetModeForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace mch_test;

struct PageCase {
    const char* name;
    std::function<std::unique_ptr<CForm>(int edition)> make;
};

const PageCase kPages[] = {
    {"KeyDisp", [](int e) { return std::make_unique<CT7ZRKeyDispForm>(e); }},
    {"SetMode", [](int) { return std::make_unique<CT7ZRSetModeForm>(); }},
    {"Common1", [](int e) { return std::make_unique<CT7ZRCommon1Form>(e); }},
    {"Common2", [](int) { return std::make_unique<CT7ZRCommon2Form>(); }},
    {"Expert", [](int) { return std::make_unique<CT7ZRExpertForm>(); }},
    {"CharEdit", [](int) { return std::make_unique<CT7ZRCharEditForm>(); }},
};

class CommonPageForms : public ::testing::TestWithParam<int> {};

TEST_P(CommonPageForms, StoringWhatWasLoadedChangesNoByte) {
    for (int image = 0; image < 4; ++image) {
        MchDoc doc(GetParam());
        if (image > 0) doc.LoadRandomImage(17u * static_cast<unsigned>(image));
        // The dealer controls are hidden in one pass and shown in the other; both store.
        SetChildInt(&NodeAtPath(doc.Root(), "MakerR"), "SetModeAcs", image % 2);
        std::vector<uint8_t> before = doc.Encoded();
        for (const PageCase& page : kPages) {
            SCOPED_TRACE(std::string(page.name) + " image " + std::to_string(image));
            std::unique_ptr<CForm> form = page.make(GetParam());
            form->Load(doc.Root());
            form->Store(doc.Root());
            EXPECT_EQ(doc.Encoded(), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, CommonPageForms, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
