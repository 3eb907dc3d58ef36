// The registry key wrapper over the user hive of a temporary home.

#include "core/runtime/cregistrykey.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "deliveryfixture.h"
#include "platform/win/error.h"

using brisco::CRegistryKey;
using namespace deliverytest;

namespace {

// The registry is reloaded only after the base class has set up the temporary home, so that the
// user hive is the one of that home.
class RegistryKeyTest : public TemporaryHome {
protected:
    void SetUp() override
    {
        TemporaryHome::SetUp();
        pelna::reloadRegistry();
    }
    CRegistryKey base() { return CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey("Software\\RegistryKeyTest"); }
};

// Turns the wrapper's exception into its error code, with ERROR_SUCCESS when nothing is thrown.
// Exceptions of other types pass through and fail the test.
DWORD errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CRegistryKey::Exception& e) {
        return e.GetError();
    }
    return ERROR_SUCCESS;
}

TEST_F(RegistryKeyTest, ACopyOutlivesTheKeyItWasMadeFrom)
{
    std::unique_ptr<CRegistryKey> first = std::make_unique<CRegistryKey>(base());
    CRegistryKey copy = *first;
    // Destroys the source before the copy is used; the copy must not depend on a handle that
    // closes with it.
    first.reset();
    copy.SetValue("Name", "値");
    const char* text = nullptr;
    ASSERT_TRUE(copy.QueryValue("Name", &text));
    EXPECT_STREQ(text, "値");
    // The query hands over a buffer that the caller has to release with free.
    std::free(const_cast<char*>(text));
}

// Three outcomes are kept apart: a value of another type answers false and leaves the output
// pointer null, a missing value raises ERROR_FILE_NOT_FOUND, and text offered as REG_BINARY raises
// ERROR_INVALID_FLAGS.
TEST_F(RegistryKeyTest, TypedQueriesAnswerFalseForAnotherTypeAndRaiseForAMissingValue)
{
    CRegistryKey key = base();
    key.SetValue("Count", DWORD{42});
    const char* text = nullptr;
    EXPECT_FALSE(key.QueryValue("Count", &text));
    EXPECT_EQ(text, nullptr);
    unsigned long number = 0;
    EXPECT_TRUE(key.QueryValue("Count", number));
    EXPECT_EQ(number, 42u);
    EXPECT_EQ(errorOf([&] { key.QueryValue("Absent", &text); }), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(errorOf([&] { key.SetValue("Bad", "x", REG_BINARY); }), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

TEST_F(RegistryKeyTest, CreateKeyRefusesAnExistingKeyThatCreateOrOpenOpens)
{
    CRegistryKey key = base();
    key.CreateKey("Child");
    EXPECT_EQ(errorOf([&] { key.CreateKey("Child"); }), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
    // Starts at 0, which is neither of the two dispositions, so the check passes only if the call
    // has filled it in.
    DWORD disposition = 0;
    key.CreateOrOpenKey("Child", &disposition);
    EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
    EXPECT_TRUE(key.HasSubkey("Child"));
    EXPECT_FALSE(key.HasSubkey("Other"));
}

TEST_F(RegistryKeyTest, DeleteKeyRefusesSubKeysAndDeleteKeyAndSubkeysTakesTheTree)
{
    CRegistryKey key = base();
    key.CreateOrOpenKey("Tree\\A\\B").SetValue("v", "1");
    key.CreateOrOpenKey("Tree\\C");
    EXPECT_EQ(errorOf([&] { key.DeleteKey("Tree"); }), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    // The refused delete must not have removed part of the tree, so the deepest key is looked up.
    EXPECT_TRUE(key.HasSubkey("Tree\\A\\B"));
    key.DeleteKeyAndSubkeys("Tree");
    EXPECT_FALSE(key.HasSubkey("Tree"));
}

TEST_F(RegistryKeyTest, IterationVisitsEverySubKeyAndValue)
{
    CRegistryKey key = base();
    for (const char* name : {"One", "Two", "Three"})
        key.CreateOrOpenKey(name);
    key.SetValue("a", "1");
    key.SetValue("b", DWORD{2});
    std::vector<std::string> keys;
    for (auto it = key.BeginSubkeyIteration(); it != key.EndSubkeyIteration(); ++it)
        keys.push_back(it.name());
    // Sub keys are only counted, so their order does not matter here; the values below are
    // compared in order.
    EXPECT_EQ(keys.size(), 3u);
    std::vector<std::string> values;
    for (auto it = key.BeginValueIteration(); it != key.EndValueIteration(); ++it)
        values.push_back(it.name() + ":" + std::to_string(it.value().type));
    // The numbers are the registry types: 1 is REG_SZ for the text, 4 is REG_DWORD for the number.
    EXPECT_EQ(values, (std::vector<std::string>{"a:1", "b:4"}));
}

TEST_F(RegistryKeyTest, ProductKeyOfTheMachineHiveIsRead)
{
    CRegistryKey key(HKEY_LOCAL_MACHINE, "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト\\1009", KEY_READ);
    const char* text = nullptr;
    ASSERT_TRUE(key.QueryValue("AppName", &text));
    EXPECT_STREQ(text, "Pelnaアシスト");
    std::free(const_cast<char*>(text));
    // The key was opened with KEY_READ, so writing must fail; which error is raised is left open.
    EXPECT_NE(errorOf([&] { key.SetValue("x", "y"); }), static_cast<DWORD>(ERROR_SUCCESS));
}

}  // namespace
