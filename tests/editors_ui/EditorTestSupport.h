#pragma once
// What the editors' view tests stand on: a document with the default settings of an edition, and
// the shell's scripted modal seam (tests/app/AppTestSupport.h) driving template dialogs.
#include "app/AppTestSupport.h"
#include "editors/ui/TemplateDialog.h"
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/Shell.h"

#include <functional>
#include <memory>

class CTestDocument : public IDocument {
public:
    explicit CTestDocument(int edition = kEditionLMR) : hub_(CreateT7ZRHub(Shell())) {
        hub_->model->SetModel(edition, 0);
        hub_->ResetToDefaults();
    }
    CCloneManager& Hub() { return *hub_; }
    ShellContext Shell() { return {nullptr, this}; }
    CNode& Root() { return *hub_->radioData->GetRoot(); }

    void SetModifiedFlag(bool flag) override { modified = flag; }
    bool IsModifiedFlag() const override { return modified; }
    void RunFileNew() override {}
    CCloneManager* GetHub() override { return hub_.get(); }

    bool modified = false;

private:
    std::unique_ptr<CT7ZRCloneManager> hub_;
};

// A dialog handler of CScriptedModal for a template dialog: script drives it and gives its answer
// (usually d.Press(IDOK)).
inline CScriptedModal::DialogHandler Script(std::function<int(CTemplateDialog&)> script) {
    return [script = std::move(script)](QDialog& dialog) {
        return script(static_cast<CTemplateDialog&>(dialog));
    };
}
