/*
 * Checks the Win32 error layer: the last error a failed call leaves, its separation by thread, the
 * translation of errno values and the Japanese texts FormatMessage gives. What links the calls is
 * the thread's last error, so GetLastError is read right after the call under test, before another
 * can replace it. A detail stored through pelna::setLastError belongs to that same state and is
 * appended to the matching text.
 */
#include "platform/win/error.h"
#include "platform/win/files.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <thread>

namespace {

TEST(LastError, AFailedFileOpenIsErrorTwoWithItsText) {
  WIN32_FIND_DATA data;
  EXPECT_EQ(FindFirstFile("/nonexistent-pelna-folder-for-test/x.txt", &data), INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PATH_NOT_FOUND));
  EXPECT_EQ(GetFileAttributes("/tmp/no-such-file-of-pelna-tests"), INVALID_FILE_ATTRIBUTES);
  // Asserted, since the text below is looked up by a further GetLastError and would be meaningless
  // for another number.
  ASSERT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  char text[256];
  const DWORD length = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0,
                                     text, sizeof text, nullptr);
  // The string is built from the returned length, so this also checks that the count leaves out
  // the terminating zero.
  EXPECT_EQ(std::string(text, length), "指定されたファイルが見つかりません。\n");
}

TEST(LastError, IsKeptPerThread) {
  SetLastError(ERROR_ACCESS_DENIED);
  DWORD other = 0;
  std::thread([&] {
    SetLastError(ERROR_FILE_NOT_FOUND);
    // Read inside the thread, as the value ends with it; join() makes the copy readable outside.
    other = GetLastError();
  }).join();
  EXPECT_EQ(other, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
}

struct ErrnoCase {
  int errnoValue;
  DWORD win32;
};

void PrintTo(const ErrnoCase& c, std::ostream* out) { *out << "errno " << c.errnoValue; }

class ErrnoMapping : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoMapping, GivesTheWin32Number) {
  EXPECT_EQ(pelna::win32ErrorFromErrno(GetParam().errnoValue), GetParam().win32);
}

INSTANTIATE_TEST_SUITE_P(Numbers, ErrnoMapping,
                         ::testing::Values(ErrnoCase{ENOENT, 2}, ErrnoCase{EACCES, 5}, ErrnoCase{EPERM, 5},
                                           ErrnoCase{EEXIST, 183}, ErrnoCase{ENOMEM, 8}, ErrnoCase{ENOSPC, 112},
                                           ErrnoCase{ENOTEMPTY, 145}, ErrnoCase{EXDEV, 17}, ErrnoCase{0, 0}));

TEST(FormatMessage, AllocatesTheTextWhenAsked) {
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument is the address of this pointer, hence
  // the cast; the caller frees the text with LocalFree.
  LPSTR text = nullptr;
  const DWORD length = FormatMessage(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM, nullptr,
                                     ERROR_ALREADY_EXISTS, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(std::string(text, length), "既に存在するファイルを作成することはできません。\n");
  LocalFree(text);
}

TEST(FormatMessage, AnUnknownNumberHasNoText) {
  char text[64] = "unchanged";
  EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 987654, 0, text, sizeof text, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
  EXPECT_EQ(pelna::systemErrorText(987654), "");
}

TEST(FormatMessage, ASmallBufferIsRefused) {
  char text[4];
  EXPECT_EQ(FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, text, sizeof text, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
}

TEST(FormatMessage, JoinsTheDetailOfTheCurrentErrorOnly) {
  pelna::setLastError(ERROR_MOD_NOT_FOUND, "libx.so: cannot open shared object file");
  EXPECT_EQ(pelna::lastErrorDetail(), "libx.so: cannot open shared object file");
  char text[512];
  DWORD length = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_MOD_NOT_FOUND, 0, text, sizeof text, nullptr);
  EXPECT_EQ(std::string(text, length), "指定されたモジュールが見つかりません。\nlibx.so: cannot open shared object file\n");
  // The stored detail belongs to ERROR_MOD_NOT_FOUND, so asking for another number gives the bare
  // text.
  length = FormatMessage(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, text, sizeof text, nullptr);
  EXPECT_EQ(std::string(text, length), "指定されたファイルが見つかりません。\n");
  // Setting the same number without a detail drops the old one.
  SetLastError(ERROR_MOD_NOT_FOUND);
  EXPECT_EQ(pelna::lastErrorDetail(), "");
}

}  // namespace
