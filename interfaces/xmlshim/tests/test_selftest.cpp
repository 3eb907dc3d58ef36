#include <gtest/gtest.h>

#include <dlfcn.h>

#include "interfaces/xmlshim/xmlshimtest.h"

TEST(SelfTest, exportWithOrdinalOneRoundTripsBothEncodings)
{
    EXPECT_EQ(ordinal_1(), 1);
    using Entry = int (*)();
    void* module = dlopen("xmlshim.so", RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(module, nullptr);
    auto entry = reinterpret_cast<Entry>(dlsym(module, "ordinal_1"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(), 1);
    dlclose(module);
}
