#pragma once
// The Character Editor page of the Common Setting sheet: sixteen thumbnails "A" to "P" and the grid
// of the current character, each a hand-painted CGlyphView.
#include "editors/forms/CharEditForm.h"
#include "editors/ui/TemplateDialog.h"
#include "model/Shell.h"

#include <array>

class CGlyphView;

class CT7ZRCharEditPropPage : public CFormPage {
    Q_OBJECT
public:
    explicit CT7ZRCharEditPropPage(const ShellContext& shell);

    const CT7ZRCharEditForm& CharForm() const { return form_; }
    CGlyphView* Grid() const { return grid_; }
    CGlyphView* Thumbnail(int k) const { return thumbnails_[static_cast<size_t>(k)]; }

    void OnInitDialog() override;

private:
    void RefreshViews();
    void ToggleGridPixel(int pixel);
    void SelectCharacter(int k);

    CT7ZRCharEditForm form_;
    CGlyphView* grid_;
    std::array<CGlyphView*, kGlyphCount> thumbnails_;
};
