#include "editors/ui/CharEditPage.h"

#include "editors/ui/GlyphView.h"

// The views are made while the page's base is built, before the form exists: they only keep a
// reference to it until the page is shown.
CT7ZRCharEditPropPage::CT7ZRCharEditPropPage(const ShellContext& shell)
    : CFormPage(CharEditTemplate(), form_, shell, nullptr,
                [this](const CControlTemplate& control, QWidget& parent) -> QWidget* {
                    int glyph = control.id == kCharGridId ? -1 : control.id - kFirstThumbnailId;
                    return new CGlyphView(form_, glyph, &parent);
                }) {
    grid_ = static_cast<CGlyphView*>(Controls().Control(kCharGridId));
    grid_->OnClick([this](int pixel) { ToggleGridPixel(pixel); });
    for (int k = 0; k < kGlyphCount; ++k) {
        thumbnails_[static_cast<size_t>(k)] =
            static_cast<CGlyphView*>(Controls().Control(kFirstThumbnailId + k));
        thumbnails_[static_cast<size_t>(k)]->OnClick([this](int glyph) { SelectCharacter(glyph); });
    }
    RefreshViews(); // named before the page is first shown, too
}

void CT7ZRCharEditPropPage::OnInitDialog() {
    CFormPage::OnInitDialog();
    RefreshViews();
}

void CT7ZRCharEditPropPage::RefreshViews() {
    grid_->Refresh();
    for (CGlyphView* thumbnail : thumbnails_) thumbnail->Refresh();
}

void CT7ZRCharEditPropPage::ToggleGridPixel(int pixel) {
    form_.Toggle(pixel);
    grid_->Refresh();
    thumbnails_[static_cast<size_t>(form_.Current())]->Refresh();
}

void CT7ZRCharEditPropPage::SelectCharacter(int k) {
    const int previous = form_.Current();
    form_.Select(k);
    thumbnails_[static_cast<size_t>(previous)]->Refresh();
    thumbnails_[static_cast<size_t>(form_.Current())]->Refresh();
    grid_->Refresh();
}
