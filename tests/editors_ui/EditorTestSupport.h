#pragma once
// A document for the editors' tests: a hub with the default settings of an edition.
#include "model/CloneManager.h"
#include "model/ModelManager.h"
#include "model/Shell.h"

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
