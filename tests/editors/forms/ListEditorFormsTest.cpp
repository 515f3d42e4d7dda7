// What the DTMF, continuous tone and scan list dialogs share: opened and stored without a change,
// each leaves the image exactly as it was, in both editions, on the default images and on random ones.
#include "MchFormSupport.h"
#include "editors/forms/CtoneForm.h"
#include "editors/forms/DtmfForm.h"
#include "editors/forms/ScanListForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace mch_test;

struct FormCase {
    std::string name;
    std::function<std::unique_ptr<CForm>(int edition)> make;
};

std::vector<FormCase> AllForms() {
    std::vector<FormCase> forms;
    for (int n = 1; n <= kDtmfEntries; ++n)
        forms.push_back({"Autodial " + std::to_string(n),
                         [n](int) { return std::make_unique<CT7ZRDtmfAutodialDlgForm>(n); }});
    forms.push_back({"DTMF Setting", [](int) { return std::make_unique<CT7ZRDtmfSettingDlgForm>(); }});
    for (int n = 1; n <= kCtoneEntries; ++n)
        forms.push_back(
            {"Tone " + std::to_string(n), [n](int) { return std::make_unique<CT7ZRCtoneDlgForm>(n); }});
    for (int n = 1; n <= kScanLists; ++n)
        forms.push_back({"Scan list " + std::to_string(n),
                         [n](int) { return std::make_unique<CT7ZRScanListDlgForm>(n); }});
    forms.push_back({"Scan Setting", [](int e) { return std::make_unique<CT7ZRScanSettingDlgForm>(e); }});
    return forms;
}

class ListEditorForms : public ::testing::TestWithParam<int> {};

TEST_P(ListEditorForms, StoringWhatWasLoadedChangesNoByte) {
    for (int image = 0; image < 4; ++image) {
        MchDoc doc(GetParam());
        if (image > 0) doc.LoadRandomImage(31u * static_cast<unsigned>(image));
        // The rotary selector on banks in one pass: the rotary modes then show as "Scan OFF".
        if (image == 2) SetChildText(&NodeAtPath(doc.Root(), "CommonSet.KeyDisp"), "RotSel", "Bank");
        std::vector<uint8_t> before = doc.Encoded();
        for (const FormCase& c : AllForms()) {
            SCOPED_TRACE(c.name + " image " + std::to_string(image));
            std::unique_ptr<CForm> form = c.make(GetParam());
            form->Load(doc.Root());
            form->Store(doc.Root());
            EXPECT_EQ(doc.Encoded(), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ListEditorForms, ::testing::Values(kEditionLMR, kEditionPMR),
                         [](const auto& info) { return info.param == kEditionLMR ? "LMR" : "PMR"; });

} // namespace
