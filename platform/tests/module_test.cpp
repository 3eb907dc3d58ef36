/*
 * Loads a sample shared library and checks handles, exports, file names, error texts and strings
 * against it. A handle counts as known only from its load until its last free, and lookups by
 * name, address or export must not add references, or a later FreeLibrary would leave the library
 * loaded. Exports are searched in the asked library alone, not in those it depends on. Failing
 * calls leave a code in GetLastError, which errorText turns into a message.
 */
#include "platform/win/error.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

const std::string kSample = std::string(PELNA_TEST_BINARY_DIR) + "/modules/plat_sample.so";

using Answer = int (*)(int);
using Self = HMODULE (*)();
using Ordinal = int (*)();

class ModuleTest : public ::testing::Test {
 protected:
  // Frees what a test left loaded, even after a failed assertion. A test that frees the library
  // itself must set module_ to null, or it would be freed twice.
  void TearDown() override {
    if (module_ != nullptr) FreeLibrary(module_);
  }
  // Stores the handle in module_ so that TearDown can release it. Calling it again without freeing
  // would overwrite the handle and leave one reference behind.
  HMODULE load() {
    module_ = LoadLibraryEx(kSample.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return module_;
  }
  HMODULE module_ = nullptr;
};

std::string errorText(DWORD code) {
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the function allocates the text and stores its address
  // here, which is why the address of the pointer is passed, cast to LPSTR. The buffer belongs to
  // the caller and goes back through LocalFree after it has been copied.
  LPSTR text = nullptr;
  const DWORD length = FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                                     reinterpret_cast<LPSTR>(&text), 0, nullptr);
  std::string out = length > 0 ? std::string(text, length) : std::string();
  LocalFree(text);
  return out;
}

TEST_F(ModuleTest, LoadsByPathCallsAnExportAndFindsItAgainByName) {
  ASSERT_NE(load(), nullptr) << errorText(GetLastError());
  auto answer = reinterpret_cast<Answer>(GetProcAddress(module_, "plat_sample_answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer(20), 41);

  EXPECT_EQ(GetModuleHandle("plat_sample.so"), module_);
  EXPECT_EQ(GetModuleHandle(kSample.c_str()), module_);
  // The lookup by name added no reference: one FreeLibrary unloads it.
  ASSERT_TRUE(FreeLibrary(module_));
  module_ = nullptr;
  EXPECT_EQ(GetModuleHandle("plat_sample.so"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
}

TEST_F(ModuleTest, AnExportByOrdinalIsFoundThroughItsName) {
  ASSERT_NE(load(), nullptr);
  // MAKEINTRESOURCE packs the number into the name pointer, so the argument is an ordinal and must
  // not be read as a string. Ordinal 2 has no export and gives null.
  auto first = reinterpret_cast<Ordinal>(GetProcAddress(module_, MAKEINTRESOURCE(1)));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first(), 101);
  EXPECT_EQ(GetProcAddress(module_, MAKEINTRESOURCE(2)), nullptr);
}

TEST_F(ModuleTest, TheLibraryKnowsItsOwnHandleAndItsFileName) {
  ASSERT_NE(load(), nullptr);
  auto self = reinterpret_cast<Self>(GetProcAddress(module_, "plat_sample_self"));
  ASSERT_NE(self, nullptr);
  EXPECT_EQ(self(), module_);
  char name[4096] = {};
  const DWORD length = GetModuleFileName(module_, name, sizeof name);
  // The string is built from the returned length, so this also checks that the length excludes the
  // terminator.
  EXPECT_EQ(std::string(name, length), pelna::moduleFileName(module_));
  EXPECT_EQ(std::string(name).substr(std::string(name).rfind('/') + 1), "plat_sample.so");
}

TEST_F(ModuleTest, AnAddressIsOwnedByTheObjectItLiesIn) {
  ASSERT_NE(load(), nullptr);
  auto answer = reinterpret_cast<Answer>(GetProcAddress(module_, "plat_sample_answer"));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(pelna::moduleOfAddress(reinterpret_cast<const void*>(answer)), module_);
  EXPECT_EQ(pelna::moduleOfAddress(reinterpret_cast<const void*>(&GetProcAddress)),
            GetModuleHandle("libpelnaplatform.so"));
  // A heap address lies in no loaded object, so it has no owner.
  const auto heap = std::make_unique<int>(0);
  EXPECT_EQ(pelna::moduleOfAddress(heap.get()), nullptr);
}

TEST_F(ModuleTest, GetModuleFileNameCutsToTheBufferAndSaysSo) {
  ASSERT_NE(load(), nullptr);
  char name[8];
  // Eight bytes hold seven characters and the terminator. A cut name returns the full buffer size,
  // 8, where a name that fits returns its length.
  EXPECT_EQ(GetModuleFileName(module_, name, sizeof name), sizeof name);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::string(name), pelna::moduleFileName(module_).substr(0, 7));
}

TEST_F(ModuleTest, AMissingModuleGivesAReadableError) {
  const std::string missing = std::string(PELNA_TEST_BINARY_DIR) + "/modules/no_such_module.so";
  EXPECT_EQ(LoadLibraryEx(missing.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  const std::string text = errorText(GetLastError());
  EXPECT_NE(text.find("指定されたモジュールが見つかりません。"), std::string::npos) << text;
  // The file name is not part of the error code, so the message must draw on what the failed load
  // remembered.
  EXPECT_NE(text.find("no_such_module.so"), std::string::npos) << text;
}

TEST_F(ModuleTest, AMissingExportGivesAReadableError) {
  ASSERT_NE(load(), nullptr);
  EXPECT_EQ(GetProcAddress(module_, "createManager"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  const std::string text = errorText(GetLastError());
  EXPECT_NE(text.find("指定されたプロシージャが見つかりません。"), std::string::npos) << text;
  EXPECT_NE(text.find("createManager"), std::string::npos) << text;
}

TEST_F(ModuleTest, AnExportOfALibraryItDependsOnIsNotItsOwn) {
  ASSERT_NE(load(), nullptr);
  // The sample links the platform library; the loader would find the platform's function
  // through the sample's dependencies.
  const char* platformExport = "_Z14GetTickCount64v";
  HMODULE platform = GetModuleHandle("libpelnaplatform.so");
  ASSERT_NE(platform, nullptr);
  // Shows that the name is right and exported, so the null below can only mean that the sample
  // does not own it.
  EXPECT_NE(GetProcAddress(platform, platformExport), nullptr);
  EXPECT_EQ(GetProcAddress(module_, platformExport), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
}

TEST_F(ModuleTest, ALibraryLoadedOnlyAsADependencyGivesItsExports) {
  ASSERT_NE(load(), nullptr);
  // The handle as the owner of an address: looking it up by name would open the library itself.
  using Function = Answer (*)();
  auto function = reinterpret_cast<Function>(GetProcAddress(module_, "plat_sample_dependency_function"));
  ASSERT_NE(function, nullptr);
  HMODULE dependency = pelna::moduleOfAddress(reinterpret_cast<const void*>(function()));
  ASSERT_NE(dependency, nullptr);
  ASSERT_NE(dependency, module_);
  // Asked twice: the first lookup must leave the library as loaded as it found it.
  for (int round = 0; round < 2; ++round) {
    auto answer = reinterpret_cast<Answer>(GetProcAddress(dependency, "plat_dependency_answer"));
    ASSERT_NE(answer, nullptr) << round;
    EXPECT_EQ(answer(1), 1001);
    // The reverse direction: the dependency must not answer for an export of the library that
    // loaded it.
    EXPECT_EQ(GetProcAddress(dependency, "plat_sample_answer"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  }
  // The lookups took no reference of their own: freeing the sample unloads its dependency too.
  ASSERT_TRUE(FreeLibrary(module_));
  module_ = nullptr;
  EXPECT_EQ(GetModuleHandle("plat_dependency.so"), nullptr);
}

TEST_F(ModuleTest, UnknownHandlesAreRefusedNotFollowed) {
  // The address of a local variable is a readable pointer but no module, so it must be turned down
  // by looking it up among the known handles.
  int notAModule = 0;
  auto bogus = reinterpret_cast<HMODULE>(&notAModule);
  EXPECT_EQ(GetProcAddress(bogus, "x"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(FreeLibrary(bogus));
  EXPECT_FALSE(FreeLibrary(nullptr));
}

TEST_F(ModuleTest, AHandleIsKnownFromItsLoadUntilItsFree) {
  // Lookups before, between and after the loads see each change of the loaded objects.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(GetProcAddress(GetModuleHandle(nullptr), "plat_sample_answer"), nullptr);
    ASSERT_NE(load(), nullptr);
    EXPECT_NE(GetProcAddress(module_, "plat_sample_answer"), nullptr) << round;
    EXPECT_NE(GetProcAddress(module_, "plat_sample_answer"), nullptr) << round;
    // Keeps the old value, because the check below needs a handle that was valid and no longer is.
    // A remembered lookup result must not outlive the unload.
    HMODULE unloaded = module_;
    ASSERT_TRUE(FreeLibrary(module_));
    module_ = nullptr;
    EXPECT_EQ(GetProcAddress(unloaded, "plat_sample_answer"), nullptr) << round;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE)) << round;
  }
}

TEST_F(ModuleTest, DataFileLoadingIsRefused) {
  // The file exists and loads normally in other tests, so the refusal comes from the flag alone.
  EXPECT_EQ(LoadLibraryEx(kSample.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
}

TEST_F(ModuleTest, TheMainProgramIsTheNullModule) {
  EXPECT_NE(GetModuleHandle(nullptr), nullptr);
  char name[4096] = {};
  ASSERT_GT(GetModuleFileName(nullptr, name, sizeof name), 0u);
  EXPECT_NE(std::string(name).find("test_platform"), std::string::npos) << name;
}

TEST_F(ModuleTest, ThePlatformLibraryIsFoundByItsFileNameInTheStagedFolder) {
  HMODULE platform = GetModuleHandle("libpelnaplatform.so");
  ASSERT_NE(platform, nullptr);
  // realpath resolves links and relative parts, so both sides compare in the same form. It needs
  // room for PATH_MAX bytes, which is 4096 on Linux.
  char stage[4096];
  ASSERT_NE(realpath(PELNA_STAGE, stage), nullptr);
  EXPECT_EQ(pelna::moduleFileName(platform), std::string(stage) + "/libpelnaplatform.so");
}

TEST_F(ModuleTest, TheStringTableOfALibraryIsGoneWithIt) {
  ASSERT_NE(load(), nullptr);
  EXPECT_EQ(pelna::loadString(module_, 61228), "Pelnaアシスト");
  HMODULE unloaded = module_;
  ASSERT_TRUE(FreeLibrary(module_));
  module_ = nullptr;
  // The handle is stale here, so the strings must have been dropped together with the library; a
  // leftover table would point into unloaded memory or answer for a module that is gone.
  EXPECT_FALSE(pelna::hasString(unloaded, 61228));
}

}  // namespace
