/*
 * Tests the registry functions against hive files kept as REGEDIT4 text in a temporary folder. The
 * user hive lies under the redirected configuration folder, and the machine and classes hives
 * under the installation folder that the fixture sets. Many tests change a key through a handle,
 * call reloadRegistry and read again, which shows what reached the file; others write a hive file
 * first and read it through the API. The registry's state belongs to the process, so each test
 * starts with a reload.
 */
#include "platform/win/error.h"
#include "platform/win/registry.h"

#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>

namespace {

// Gives each test its own folder and closes the handles that create and open have collected. The
// folder is a member, so it already exists, with the environment pointing into it, when SetUp
// reloads the registry, and it outlives TearDown.
class RegistryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pelna::setInstallationFolder(folder_.file("install"));
    pelna::reloadRegistry();
  }
  void TearDown() override {
    for (HKEY key : opened_) RegCloseKey(key);
  }

  // Creates or opens a key with full access and leaves closing it to TearDown, so a test must not
  // close the handle itself. A failure is recorded but does not stop the test, and null is
  // returned.
  HKEY create(HKEY root, const char* path, DWORD* disposition = nullptr) {
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyEx(root, path, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, disposition), ERROR_SUCCESS);
    if (key != nullptr) opened_.push_back(key);
    return key;
  }
  // Returns the result unchecked, because several tests expect a failure. The key is cleared
  // first, so a refused open leaves null, not the handle of an earlier call.
  LONG open(HKEY root, const char* path, HKEY& key, REGSAM access = KEY_READ) {
    key = nullptr;
    const LONG result = RegOpenKeyEx(root, path, 0, access, &key);
    if (key != nullptr) opened_.push_back(key);
    return result;
  }
  static LONG setText(HKEY key, const char* name, const std::string& text) {
    // The size of a REG_SZ value counts its terminating NUL, hence one more than the length of the
    // text.
    return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                         static_cast<DWORD>(text.size() + 1));
  }
  static LONG setNumber(HKEY key, const char* name, DWORD number) {
    return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  }
  static std::string text(HKEY key, const char* name) {
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueEx(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ) return "<none>";
    std::string out(size, '\0');
    if (RegQueryValueEx(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(out.data()), &size) != ERROR_SUCCESS) {
      return "<none>";
    }
    // Drops the terminating NUL that the stored size includes; otherwise comparisons with plain
    // literals would fail.
    out.resize(std::strlen(out.c_str()));
    return out;
  }

  PlatformTestFolder folder_;
  std::vector<HKEY> opened_;
};

TEST_F(RegistryTest, ValuesSurviveAReloadOfTheUserHive) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\QVX\\Pelna\\Recent File List");
  ASSERT_NE(key, nullptr);
  ASSERT_EQ(setText(key, "File1", "/home/user/工事\\報告書.qds"), ERROR_SUCCESS);
  ASSERT_EQ(setNumber(key, "Count", 7), ERROR_SUCCESS);
  // A null name addresses the key's default value; it is read back below with an empty name, which
  // must mean the same.
  ASSERT_EQ(setText(key, nullptr, "default \"quoted\""), ERROR_SUCCESS);
  // A key without values has to be saved too, or it would vanish with the reload.
  create(HKEY_CURRENT_USER, "Software\\QVX\\Empty");

  pelna::reloadRegistry();
  HKEY again = nullptr;
  // Opened in another mix of case than it was created with. The check of the file below shows that
  // the hive keeps the original spelling.
  ASSERT_EQ(open(HKEY_CURRENT_USER, "software\\qvx\\PELNA\\recent file list", again), ERROR_SUCCESS);
  EXPECT_EQ(text(again, "file1"), "/home/user/工事\\報告書.qds");
  EXPECT_EQ(text(again, ""), "default \"quoted\"");
  DWORD type = 0;
  DWORD number = 0;
  DWORD size = sizeof number;
  ASSERT_EQ(RegQueryValueEx(again, "Count", nullptr, &type, reinterpret_cast<LPBYTE>(&number), &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  EXPECT_EQ(number, 7u);
  HKEY empty = nullptr;
  EXPECT_EQ(open(HKEY_CURRENT_USER, "Software\\QVX\\Empty", empty), ERROR_SUCCESS);
  EXPECT_NE(folder_.read("config/PELNA/user.reg").find("[HKEY_CURRENT_USER\\Software\\QVX\\Pelna\\Recent File List]"),
            std::string::npos);
}

TEST_F(RegistryTest, AHiveFileCutInTheMiddleIsAnErrorAndIsNeverOverwritten) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\QVX\\Keep");
  ASSERT_EQ(setText(key, "A", "first"), ERROR_SUCCESS);
  ASSERT_EQ(setText(key, "B", "second"), ERROR_SUCCESS);
  const std::string whole = folder_.read("config/PELNA/user.reg");

  // The first cut ends just behind the opening quote of B's text, inside a line. The second ends
  // right before the key's header, where no line is broken, and must be noticed all the same.
  for (std::size_t cut : {whole.find("\"B\"") + 5, whole.find("[HKEY_CURRENT_USER\\Software\\QVX\\Keep]")}) {
    SCOPED_TRACE(cut);
    const std::string broken = whole.substr(0, cut);
    folder_.write("config/PELNA/user.reg", broken);
    pelna::reloadRegistry();
    HKEY opened = nullptr;
    // The key is missing from the damaged text, but the answer must be a damaged hive, not a
    // missing key; a caller told "not found" might create it again over the lost data.
    EXPECT_EQ(open(HKEY_CURRENT_USER, "Software\\QVX\\Keep", opened), ERROR_BADDB);
    EXPECT_NE(pelna::registryHiveError(HKEY_CURRENT_USER).find("cut short"), std::string::npos)
        << pelna::registryHiveError(HKEY_CURRENT_USER);
    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\New", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &created, nullptr),
              ERROR_BADDB);
    // The refused creation must leave the damaged file byte for byte as it was, so that its
    // remains can still be recovered.
    EXPECT_EQ(folder_.read("config/PELNA/user.reg"), broken);
  }
}

TEST_F(RegistryTest, AHiveWrittenByHandIsRead) {
  // Mixes what people and tools write: CRLF line ends, a hex value continued on the next line
  // after a backslash, and a comment. The file appears after SetUp's reload, so the registry has
  // to pick it up without another one.
  folder_.write("install/registry/machine.reg",
                "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト]\r\n"
                "\"AppName\"=\"Pelnaアシスト\"\r\n\"Version\"=dword:0000010a\r\n"
                "\"Blob\"=hex:01,02,\\\r\n  03\r\n; a comment\r\n");
  HKEY key = nullptr;
  ASSERT_EQ(open(HKEY_LOCAL_MACHINE, "SOFTWARE\\QVX\\Q-Arc\\Pelnaアシスト", key), ERROR_SUCCESS);
  EXPECT_EQ(text(key, "AppName"), "Pelnaアシスト");
  DWORD number = 0;
  DWORD size = sizeof number;
  ASSERT_EQ(RegQueryValueEx(key, "Version", nullptr, nullptr, reinterpret_cast<LPBYTE>(&number), &size), ERROR_SUCCESS);
  // The digits after dword: are hexadecimal, so 0000010a is 266.
  EXPECT_EQ(number, 0x10au);
  BYTE blob[8];
  DWORD type = 0;
  size = sizeof blob;
  ASSERT_EQ(RegQueryValueEx(key, "Blob", nullptr, &type, blob, &size), ERROR_SUCCESS);
  EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
  // Two bytes from the first line and one from the continuation.
  ASSERT_EQ(size, 3u);
  EXPECT_EQ(blob[2], 3);
}

TEST_F(RegistryTest, ReadingOneTextValueAnswersOnlyTexts) {
  // A text of 600 characters must come back whole, without being cut to some buffer size.
  const std::string longText(600, 'x');
  folder_.write("install/registry/machine.reg",
                "REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Key]\r\n"
                "\"Name\"=\"値\"\r\n\"Number\"=dword:00000001\r\n\"Long\"=\"" + longText + "\"\r\n");
  std::string out = "unchanged";
  EXPECT_TRUE(pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Key", "Name", out));
  EXPECT_EQ(out, "値");
  EXPECT_TRUE(pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Key", "Long", out));
  EXPECT_EQ(out, longText);
  // The output is reset here so that the last check shows that none of the three failing calls
  // touched it.
  out = "unchanged";
  EXPECT_FALSE(pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Key", "Number", out));
  EXPECT_FALSE(pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Key", "Missing", out));
  EXPECT_FALSE(pelna::readRegistryText(HKEY_LOCAL_MACHINE, "SOFTWARE\\Other", "Name", out));
  EXPECT_EQ(out, "unchanged");
}

TEST_F(RegistryTest, BrokenHandWrittenHivesAreRefusedWithTheirLine) {
  using namespace std::string_literals;
  struct Case {
    std::string text;
    const char* reason;
  };
  for (const Case& c : {Case{"[HKEY_LOCAL_MACHINE\\A]\n", "not a REGEDIT4 file"},
                        // A name with a NUL in it could never be opened by the name read back.
                        Case{"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A\\B\0C]\n"s, "line 2: a NUL character in a key name"},
                        Case{"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\0y\"=\"z\"\n"s, "line 3: a NUL character in a value name"},
                        Case{"REGEDIT4\n\n[HKEY_CURRENT_USER\\A]\n", "a key outside HKEY_LOCAL_MACHINE"},
                        Case{"REGEDIT4\n\"x\"=\"y\"\n", "line 2: a value before the first key"},
                        Case{"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\"=dword:zz\n", "line 3: a value that cannot be read"},
                        Case{"REGEDIT4\n[HKEY_LOCAL_MACHINE\\A]\n\"x\"=\"y", "cut short"}}) {
    SCOPED_TRACE(c.text);
    folder_.write("install/registry/machine.reg", c.text);
    // Has the new file read afresh, since the pass before left a refused hive behind.
    pelna::reloadRegistry();
    HKEY key = nullptr;
    EXPECT_EQ(open(HKEY_LOCAL_MACHINE, "A", key), ERROR_BADDB);
    EXPECT_NE(pelna::registryHiveError(HKEY_LOCAL_MACHINE).find(c.reason), std::string::npos)
        << pelna::registryHiveError(HKEY_LOCAL_MACHINE);
  }
}

TEST_F(RegistryTest, AChangeSavedByAnotherProcessIsKept) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\Shared");
  ASSERT_EQ(setText(key, "mine", "1"), ERROR_SUCCESS);
  // Another process of the user saves the hive with a value of its own.
  std::string theirs = folder_.read("config/PELNA/user.reg");
  // Puts a second value line into the same key, directly before "mine", as if another writer had
  // saved it.
  theirs.insert(theirs.find("\"mine\""), "\"theirs\"=\"2\"\n");
  folder_.write("config/PELNA/user.reg", theirs);
  // Seen through the handle that is already open, without a reload.
  EXPECT_EQ(text(key, "theirs"), "2");
  // This save must start from the file as it is now. Writing out an older copy from memory would
  // drop "theirs".
  ASSERT_EQ(setText(key, "later", "3"), ERROR_SUCCESS);
  pelna::reloadRegistry();
  // The handle was opened before the reload and must still lead to its key afterwards.
  EXPECT_EQ(text(key, "theirs"), "2");
  EXPECT_EQ(text(key, "mine"), "1");
  EXPECT_EQ(text(key, "later"), "3");
}

TEST_F(RegistryTest, QueriesFollowTheWin32Conventions) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\Q");
  ASSERT_EQ(setText(key, "Name", "abcdef"), ERROR_SUCCESS);
  DWORD type = 0;
  DWORD size = 0;
  ASSERT_EQ(RegQueryValueEx(key, "Name", nullptr, &type, nullptr, &size), ERROR_SUCCESS);
  // Asking without a buffer gives the size needed: six characters and the NUL make 7.
  EXPECT_EQ(size, 7u);
  char small[3];
  size = sizeof small;
  // Three bytes are too few for 7, so the call fails, but it still reports the full size for a
  // second attempt with a larger buffer.
  EXPECT_EQ(RegQueryValueEx(key, "Name", nullptr, &type, reinterpret_cast<LPBYTE>(small), &size), ERROR_MORE_DATA);
  EXPECT_EQ(size, 7u);
  EXPECT_EQ(RegQueryValueEx(key, "Missing", nullptr, &type, nullptr, &size), ERROR_FILE_NOT_FOUND);
  HKEY none = nullptr;
  EXPECT_EQ(open(HKEY_CURRENT_USER, "Software\\Nothing", none), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(none, nullptr);
}

TEST_F(RegistryTest, CreateTellsWhetherTheKeyIsNew) {
  DWORD disposition = 0;
  create(HKEY_CURRENT_USER, "Software\\A\\B", &disposition);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_CREATED_NEW_KEY));
  // The same path in another case is the same key, so nothing new is created.
  create(HKEY_CURRENT_USER, "SOFTWARE\\a\\b", &disposition);
  EXPECT_EQ(disposition, static_cast<DWORD>(REG_OPENED_EXISTING_KEY));
}

TEST_F(RegistryTest, DeletingAKeyWithSubKeysIsDenied) {
  HKEY parent = create(HKEY_CURRENT_USER, "Software\\Tree");
  create(HKEY_CURRENT_USER, "Software\\Tree\\Leaf");
  // The order matters: the parent is refused while Leaf exists and can go once Leaf has been
  // deleted. The second deletion of Leaf finds nothing.
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_ACCESS_DENIED);
  EXPECT_EQ(RegDeleteKey(parent, "Leaf"), ERROR_SUCCESS);
  EXPECT_EQ(RegDeleteKey(parent, "Leaf"), ERROR_FILE_NOT_FOUND);
  EXPECT_EQ(RegDeleteKey(HKEY_CURRENT_USER, "Software\\Tree"), ERROR_SUCCESS);
  // The handle of the deleted key no longer reaches a key.
  EXPECT_EQ(setText(parent, "x", "y"), ERROR_KEY_DELETED);
}

TEST_F(RegistryTest, EnumeratesSubKeysAndValuesUntilNoMoreItems) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\Enum");
  // Created in the reverse of the order expected below: enumeration goes by name, not by creation.
  create(HKEY_CURRENT_USER, "Software\\Enum\\beta");
  create(HKEY_CURRENT_USER, "Software\\Enum\\Alpha");
  setText(key, "one", "1");
  setNumber(key, "two", 2);

  std::vector<std::string> names;
  char name[64];
  for (DWORD i = 0;; ++i) {
    // Set again on each pass, because the call replaces the buffer size with the length of the
    // name it returned. Without this the next, longer name might not fit.
    DWORD size = sizeof name;
    const LONG r = RegEnumKeyEx(key, i, name, &size, nullptr, nullptr, nullptr, nullptr);
    if (r == ERROR_NO_MORE_ITEMS) break;
    ASSERT_EQ(r, ERROR_SUCCESS);
    names.emplace_back(name, size);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "beta"}));

  DWORD subKeys = 0, maxSubKey = 0, values = 0, maxName = 0, maxData = 0;
  ASSERT_EQ(RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, &maxSubKey, nullptr, &values, &maxName, &maxData,
                            nullptr, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(subKeys, 2u);
  // Name lengths leave out the NUL: "Alpha" has 5 characters, "one" and "two" have 3. Data is
  // counted in bytes with the NUL, so the 4 bytes of the DWORD exceed the 2 of the text "1".
  EXPECT_EQ(maxSubKey, 5u);
  EXPECT_EQ(values, 2u);
  EXPECT_EQ(maxName, 3u);
  EXPECT_EQ(maxData, 4u);

  DWORD type = 0;
  // Two bytes cannot hold "one" and its NUL, so the call must fail and not cut the name.
  DWORD nameSize = 2;
  EXPECT_EQ(RegEnumValue(key, 0, name, &nameSize, nullptr, &type, nullptr, nullptr), ERROR_MORE_DATA);
  nameSize = sizeof name;
  ASSERT_EQ(RegEnumValue(key, 1, name, &nameSize, nullptr, &type, nullptr, nullptr), ERROR_SUCCESS);
  EXPECT_EQ(std::string(name), "two");
  EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
  nameSize = sizeof name;
  EXPECT_EQ(RegEnumValue(key, 2, name, &nameSize, nullptr, &type, nullptr, nullptr), ERROR_NO_MORE_ITEMS);
}

TEST_F(RegistryTest, AKeyOpenedForReadingRefusesChanges) {
  create(HKEY_CURRENT_USER, "Software\\Read");
  HKEY key = nullptr;
  ASSERT_EQ(open(HKEY_CURRENT_USER, "Software\\Read", key, KEY_READ), ERROR_SUCCESS);
  // The rights belong to the handle: create obtained full access to this same key, yet the handle
  // opened for reading is refused.
  EXPECT_EQ(setText(key, "x", "y"), ERROR_ACCESS_DENIED);
  // There is no value "x", so this also shows that access is checked before the value is looked
  // up.
  EXPECT_EQ(RegDeleteValue(key, "x"), ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, AFailedSaveLeavesTheHiveAndItsFileAsTheyWere) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\W");
  ASSERT_EQ(setText(key, "v", "old"), ERROR_SUCCESS);
  const std::string before = folder_.read("config/PELNA/user.reg");
  // A file size limit makes the write of the new hive fail, for root too.
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Exceeding the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
  // write fail with an error instead.
  auto oldSignal = signal(SIGXFSZ, SIG_IGN);
  rlimit tiny = old;
  // Lowers the soft limit alone; the hard limit stays, so the old value can be set again without
  // privileges.
  tiny.rlim_cur = 16;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
  const LONG result = setText(key, "v", "new");
  // The limit and the signal handling are restored before the first check, so that reporting and
  // the later tests can write files again.
  setrlimit(RLIMIT_FSIZE, &old);
  signal(SIGXFSZ, oldSignal);
  EXPECT_NE(result, ERROR_SUCCESS);
  // Memory must be rolled back along with the failed save; otherwise the program would go on with
  // a value that the file does not have.
  EXPECT_EQ(text(key, "v"), "old");
  EXPECT_EQ(folder_.read("config/PELNA/user.reg"), before);
}

TEST_F(RegistryTest, ClassesComeFromTheInstallationAndTheMimeTypes) {
  folder_.write("install/registry/classes.reg",
                "REGEDIT4\n\n[HKEY_CLASSES_ROOT\\.qmf]\n@=\"Pelna.Model\"\n\"Content Type\"=\"application/x-qmf\"\n"
                "[HKEY_CLASSES_ROOT\\.pdf]\n\"Content Type\"=\"application/x-own-pdf\"\n");
  HKEY key = nullptr;
  ASSERT_EQ(open(HKEY_CLASSES_ROOT, ".qmf", key), ERROR_SUCCESS);
  EXPECT_EQ(text(key, nullptr), "Pelna.Model");
  EXPECT_EQ(text(key, "Content Type"), "application/x-qmf");
  HKEY pdf = nullptr;
  ASSERT_EQ(open(HKEY_CLASSES_ROOT, ".PDF", pdf), ERROR_SUCCESS);
  // The type given in the installation's hive goes before one that the system's MIME list may have
  // for the same extension.
  EXPECT_EQ(text(pdf, "Content Type"), "application/x-own-pdf");
  // The system may lack this list, so the extension that is not in the hive is checked just where
  // the file can be read.
  if (access("/etc/mime.types", R_OK) == 0) {
    HKEY jpg = nullptr;
    ASSERT_EQ(open(HKEY_CLASSES_ROOT, ".jpg", jpg), ERROR_SUCCESS);
    EXPECT_EQ(text(jpg, "Content Type"), "image/jpeg");
  }
  HKEY writable = nullptr;
  // Classes can be read but not changed, even when full access is asked for.
  EXPECT_EQ(RegCreateKeyEx(HKEY_CLASSES_ROOT, ".new", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &writable, nullptr),
            ERROR_ACCESS_DENIED);
}

TEST_F(RegistryTest, ClosedAndUnknownHandlesAreRefused) {
  HKEY key = nullptr;
  // Calls the API directly, not through create, because the test closes the handle itself and
  // TearDown would otherwise close it a second time.
  ASSERT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\C", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
            ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_SUCCESS);
  EXPECT_EQ(RegCloseKey(key), ERROR_INVALID_HANDLE);
  EXPECT_EQ(setText(key, "x", "y"), ERROR_INVALID_HANDLE);
  HKEY remote = nullptr;
  EXPECT_EQ(RegConnectRegistry("\\\\server", HKEY_LOCAL_MACHINE, &remote), ERROR_BAD_NETPATH);
  // A null machine name means the local computer. The result is the predefined root itself, so
  // there is no new handle to close.
  EXPECT_EQ(RegConnectRegistry(nullptr, HKEY_LOCAL_MACHINE, &remote), ERROR_SUCCESS);
  EXPECT_EQ(remote, HKEY_LOCAL_MACHINE);
}

TEST_F(RegistryTest, NamesWithLineBreaksAreRefused) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\N");
  // Names stand within a single line of the hive file, where a line break would split the entry.
  // They are refused on writing, so that the file stays readable.
  EXPECT_EQ(setText(key, "a\nb", "x"), ERROR_INVALID_PARAMETER);
  HKEY bad = nullptr;
  EXPECT_EQ(RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\a\nb", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &bad, nullptr),
            ERROR_INVALID_PARAMETER);
}

TEST_F(RegistryTest, TextsWithLineBreaksAndBinaryDataSurviveAReload) {
  HKEY key = create(HKEY_CURRENT_USER, "Software\\Data");
  // Unlike names, texts may contain line breaks, and these have to survive the way through the
  // line-based file.
  ASSERT_EQ(setText(key, "multi", "line one\nline two"), ERROR_SUCCESS);
  // Begins with a zero byte and ends with 255, so treating the data as text or as signed
  // characters would show.
  const BYTE bytes[] = {0, 1, 2, 255};
  ASSERT_EQ(RegSetValueEx(key, "bin", 0, REG_BINARY, bytes, sizeof bytes), ERROR_SUCCESS);
  pelna::reloadRegistry();
  EXPECT_EQ(text(key, "multi"), "line one\nline two");
  BYTE back[8];
  DWORD size = sizeof back;
  ASSERT_EQ(RegQueryValueEx(key, "bin", nullptr, nullptr, back, &size), ERROR_SUCCESS);
  ASSERT_EQ(size, 4u);
  EXPECT_EQ(back[3], 255);
}

}  // namespace
