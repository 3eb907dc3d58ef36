#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xmlshimtest.h"

TEST(XmlShimSelfTest, exportWithOrdinalOneRoundTripsBothEncodings)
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

TEST(XmlShimSelfTest, nodeOutlivesTheModuleThatMadeItsDocument)
{
    std::string path = std::string(PELNA_TEST_BINARY_DIR) + "/modules/fixture_holdermodule.so";
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    auto make = reinterpret_cast<void (*)(XcsXmlNode*)>(dlsym(module, "fixtureNode"));
    ASSERT_NE(make, nullptr);
    XcsXmlNode node;
    make(&node);
    ASSERT_EQ(dlclose(module), 0); // its static holder is gone now
    EXPECT_EQ(node.getValue(), "要素");
    EXPECT_EQ(node.getOwner().getDocumentElement().getValue(), "モジュール");
    EXPECT_EQ(ordinal_1(), 1); // Xerces is still up for everyone else
}
