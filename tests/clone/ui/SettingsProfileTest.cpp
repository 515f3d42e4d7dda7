#include "clone/ui/SettingsProfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

// A file name need not be valid UTF-8: the settings give back every string as its bytes, and keep
// what is UTF-8 as readable text in the file.
TEST(SettingsProfileTest, StringsComeBackAsTheirBytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath("WK-T7ZR.ini");
    const std::string values[] = {
        "/home/u/fleet.kdt",
        "/home/u/se\xc3\xb1or \xe6\x97\xa5\xe6\x9c\xac.kdt",
        "/home/u/fleet\xff.kdt",
        "/home/u/\xc3(.kdt",
        "/home/u/\xed\xa0\x80.kdt", // a lone surrogate is not UTF-8 either
        "@ByteArray(a)",
        "",
    };
    {
        CSettingsProfile profile(path);
        for (size_t i = 0; i < std::size(values); ++i)
            profile.WriteProfileString("Recent File List", "File" + std::to_string(i), values[i]);
        profile.Sync();
    }
    CSettingsProfile stored(path);
    for (size_t i = 0; i < std::size(values); ++i)
        EXPECT_EQ(stored.GetProfileString("Recent File List", "File" + std::to_string(i), "none"), values[i])
            << i;

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("File0=/home/u/fleet.kdt\n"));
    EXPECT_TRUE(text.contains("File1=/home/u/se\xc3\xb1or \xe6\x97\xa5\xe6\x9c\xac.kdt\n"));
}

} // namespace
