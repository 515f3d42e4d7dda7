/*
 * Points TMPDIR at a private folder while the object lives, then restores the earlier value.
 */
#include "tests/support/ViewRig.h"

#include <QDir>

#include <cstdlib>

CTestEnvironment::CTestEnvironment() {
    QDir(dir_.path()).mkpath("tmp");
    QDir(dir_.path()).mkpath("config/Vorn");
    hadTmp_ = std::getenv("TMPDIR") != nullptr;
    // Copied before setenv, which may invalidate the pointer from getenv.
    if (hadTmp_) oldTmp_ = std::getenv("TMPDIR");
    ::setenv("TMPDIR", TempFolder().toLocal8Bit().constData(), 1);
    profile_ = std::make_unique<CSettingsProfile>(SettingsPath());
}

CTestEnvironment::~CTestEnvironment() {
    // Destroyed while TMPDIR still names the private folder, which goes after this body.
    profile_.reset();
    if (hadTmp_)
        ::setenv("TMPDIR", oldTmp_.constData(), 1);
    else
        ::unsetenv("TMPDIR");
}

QStringList CTestEnvironment::TempFiles() const {
    return QDir(TempFolder()).entryList(QDir::Files | QDir::Hidden);
}
