/*
 * Pins which slot numbers the registry accepts: those outside the range for their kind throw
 * std::logic_error, while a valid print settings slot takes even an empty factory.
 */
#include "docview/EditorRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(EditorRegistry, SlotsOutsideTheirRangesAreProgrammingErrors) {
    CEditorRegistry registry;
    EXPECT_THROW(registry.RegisterSheet(kViewNull, {}), std::logic_error);
    EXPECT_THROW(registry.RegisterSheet(kListViewCount, {}), std::logic_error);
    EXPECT_THROW(registry.RegisterPage(6, {}), std::logic_error);
    EXPECT_THROW(registry.RegisterSettingDialog(48, {}), std::logic_error);
    EXPECT_THROW(registry.RegisterPrintSettings(46, {}), std::logic_error) << "the character editor has none";
    // Registering an empty factory must not throw; the lookup below then gives null.
    EXPECT_NO_THROW(registry.RegisterPrintSettings(47, {}));
    EXPECT_EQ(registry.PrintSettings(47), nullptr) << "an empty factory counts as none";
}

} // namespace
