/*
 * Builds the document, list frame and printers that shell tests use. A printer hands its recorded
 * pages to its owner when it is destroyed, so a job can be read only after that.
 */
#include "tests/support/ShellRig.h"

#include "tests/support/StandIns.h"

namespace {
class CJobPrinter : public CRecordingPrinterDC {
public:
    explicit CJobPrinter(CRecordedPrinters& owner) : owner_(owner) {}
    // The base part is still alive here, so its name and pages can be copied.
    ~CJobPrinter() override { owner_.jobs.push_back({documentName, pages}); }

protected:
    int StartNewPage() override {
        // Runs before the page is added, so the callback comes ahead of any drawing on it.
        if (owner_.onPage) owner_.onPage();
        return CRecordingPrinterDC::StartNewPage();
    }

private:
    CRecordedPrinters& owner_;
};
} // namespace

std::vector<std::string> CRecordedPrinters::Job::Titles() const {
    std::vector<std::string> titles;
    for (const auto& page : pages) {
        const std::vector<std::string> texts = page.Texts();
        titles.push_back(texts.empty() ? std::string() : texts.front());
    }
    return titles;
}

std::unique_ptr<CPrinterDC> CRecordedPrinters::CreatePrinter() {
    if (none) return nullptr;
    return std::make_unique<CJobPrinter>(*this);
}

CDocumentRig::CDocumentRig() {
    RegisterStandIns(registry);
}

CDocumentRig::~CDocumentRig() {
    // The list was made on a context that refers to the document, so it goes first.
    list.reset();
    document.reset();
}

CT7ZRDoc& CDocumentRig::MakeDocument() {
    document = std::make_unique<CT7ZRDoc>(host, env.Profile(), CloneRsIoServices{&env.Profile()});
    return *document;
}

CT7ZRListFrame& CDocumentRig::MakeList() {
    if (!document) MakeDocument();
    list = std::make_unique<CT7ZRListFrame>(Context(), registry);
    return *list;
}
