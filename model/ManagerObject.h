#pragma once

class CCloneManager;

// Base of every manager of a hub: a back pointer to the hub, set when the hub attaches it.
class CCloneManagerObject {
public:
    virtual ~CCloneManagerObject() = default;
    virtual int Initialize() { return 1; }
    CCloneManager* GetHub() const { return hub_; }
    void SetHub(CCloneManager* hub) { hub_ = hub; }

private:
    CCloneManager* hub_ = nullptr;
};
