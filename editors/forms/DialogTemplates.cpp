/*
 * Gathers pointers to the dialog and page templates into one list, so that a check such as
 * CheckTemplate can run over them without knowing the single forms. The templates themselves stay
 * with their forms, so each template function has to return a reference to an object that lives as
 * long as the program. A template left out of the list causes no build error; it is just not seen
 * by whoever walks the list.
 */
#include "editors/forms/CharEditForm.h"
#include "editors/forms/Common1Form.h"
#include "editors/forms/Common2Form.h"
#include "editors/forms/CtoneForm.h"
#include "editors/forms/DialogTemplate.h"
#include "editors/forms/DtmfForm.h"
#include "editors/forms/ExpertForm.h"
#include "editors/forms/FiveToneFormatForm.h"
#include "editors/forms/FiveToneRxForm.h"
#include "editors/forms/FiveToneSettingForm.h"
#include "editors/forms/FiveToneTxForm.h"
#include "editors/forms/FiveToneUserToneForm.h"
#include "editors/forms/KeyDispForm.h"
#include "editors/forms/MakerReservedForm.h"
#include "editors/forms/MchDlgForm.h"
#include "editors/forms/ScanListForm.h"
#include "editors/forms/SetModeForm.h"
#include "editors/forms/TwoToneRxForm.h"
#include "editors/forms/TwoToneSettingForm.h"
#include "editors/forms/TwoToneTxCodeForm.h"
#include "model/ModelManager.h"

#include <vector>

// Each dialog or page adds its template here when it is written, so the layout test covers it.
std::span<const CDialogTemplate* const> AllDialogTemplates() {
    // Built on the first call and kept, since the returned span only views the vector's storage.
    // MchDlgTemplate takes an edition, so its LMR and PMR templates are separate entries.
    static const std::vector<const CDialogTemplate*> all = {
        &MchDlgTemplate(kEditionLMR), &MchDlgTemplate(kEditionPMR),
        &MakerReservedTemplate(),     &TwoToneRxCodeTemplate(),
        &TwoToneTxCodeTemplate(),     &TwoToneSettingTemplate(),
        &FiveToneRxCodeTemplate(),    &FiveToneTxCodeTemplate(),
        &FiveToneFormatTemplate(),    &FiveToneUserToneTemplate(),
        &FiveToneSettingTemplate(),   &KeyDispTemplate(),
        &SetModeTemplate(),           &Common1Template(),
        &Common2Template(),           &ExpertTemplate(),
        &CharEditTemplate(),
        &FiveToneSettingTemplate(),   &DtmfAutodialTemplate(),
        &DtmfSettingTemplate(),       &CtoneTemplate(),
        &ScanListTemplate(),          &ScanSettingTemplate(),
    };
    return all;
}
