/*
 * Exercises INI files both through the Win32 profile functions and through one long-lived
 * ProfileFile object. The tests write a file into a temporary folder, read or edit it, and compare
 * either single values or the text of the file afterwards. Together they fix what an edit may
 * change: the addressed key or section, with comments, blank lines and unreadable lines left in
 * place.
 */
#include "platform/win/error.h"
#include "platform/win/profile.h"

#include "platformtestfolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Deliberately irregular: blanks around "=", one CR line end, quotes, a repeated key, a line
// without "=" and section names in mixed case. The edit test compares the whole file, so a change
// here changes its expected text too.
const char* const SAMPLE =
    "; a layout\n"
    "[Layout]\n"
    "Size = 800,400 \r\n"
    "Cols=2\n"
    "\n"
    "[control1]\n"
    "Name=\"  quoted  \"\n"
    "Font=ＭＳ 明朝\n"
    "Name=second\n"
    "Broken line without equals\n"
    "[Control2]\n"
    "Type=1\n";

// Reads one value and also checks that the returned length matches the text in the buffer. The
// size passed on must not exceed the 300 bytes of the local buffer.
std::string read(const std::string& file, const char* section, const char* key, const char* fallback = "none",
                 DWORD size = 260)
{
    char buffer[300];
    const DWORD length = GetPrivateProfileStringA(section, key, fallback, buffer, size, file.c_str());
    EXPECT_EQ(length, std::string(buffer).size());
    return buffer;
}

TEST(ProfileTest, ReadsValuesAsTheFileHoldsThem)
{
    PlatformTestFolder folder;
    folder.write("a.ini", SAMPLE);
    const std::string file = folder.file("a.ini");
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {"Layout", "Size", "800,400"},          // blanks and CR around the value dropped
        {"LAYOUT", "cols", "2"},                // names without regard to case
        {"Control1", "Name", "  quoted  "},     // the first of repeated keys; quotes dropped
        {"Control1", "Font", "ＭＳ 明朝"},
        {"Control2", "Type", "1"},
        {"Control2", "Size", "none"},           // missing key: the default
        {"Control3", "Type", "none"},           // missing section
        {"Layout", "Broken line without equals", "none"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read(file, c.section, c.key), c.expected) << c.section << "/" << c.key;
    // A missing file is no error for a reader: the default comes back.
    EXPECT_EQ(read(folder.file("missing.ini"), "Layout", "Size", "0,0"), "0,0");
    EXPECT_EQ(read(folder.path(), "Layout", "Size", "0,0"), "0,0");  // a folder reads as empty
}

TEST(ProfileTest, CutsLongValuesAtACharacterAndRejectsANullName)
{
    PlatformTestFolder folder;
    folder.write("a.ini", "[S]\nK=あいう\n");
    const std::string file = folder.file("a.ini");
    EXPECT_EQ(read(file, "S", "K", "", 8), "あい");  // 7 bytes fit, not the third character's start
    // The size includes the terminator: 4 leaves 3 bytes, exactly one of these characters, while 3
    // leaves 2 bytes, which hold none, so the result is empty.
    EXPECT_EQ(read(file, "S", "K", "", 4), "あ");
    EXPECT_EQ(read(file, "S", "K", "", 3), "");
    // Filled beforehand so that the last check proves the refused call emptied it. Win32 itself
    // lists the key names for a null key; here that form is expected to fail.
    char buffer[8] = "x";
    EXPECT_EQ(GetPrivateProfileStringA("S", nullptr, "d", buffer, 8, file.c_str()), 0u);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_STREQ(buffer, "");
}

TEST(ProfileTest, WritesKeysIntoTheirSectionsAndKeepsTheRest)
{
    PlatformTestFolder folder;
    folder.write("a.ini", SAMPLE);
    const std::string file = folder.file("a.ini");
    // The line is written anew with the caller's spelling and without the old blanks and CR, so
    // "Size = 800,400" becomes "SIZE=10,20". The section header keeps the spelling it has in the
    // file.
    EXPECT_TRUE(WritePrivateProfileStringA("layout", "SIZE", "10,20", file.c_str()));   // replaced in place
    EXPECT_TRUE(WritePrivateProfileStringA("Layout", "Rows", "3", file.c_str()));       // added to the section
    EXPECT_TRUE(WritePrivateProfileStringA("Control3", "Type", "2", file.c_str()));     // a new section
    // Null for the value removes the key; null for the key as well, as in the next call, removes
    // the section.
    EXPECT_TRUE(WritePrivateProfileStringA("Control1", "Font", nullptr, file.c_str())); // key removed
    EXPECT_TRUE(WritePrivateProfileStringA("Control2", nullptr, nullptr, file.c_str())); // section removed
    // Rows lands before the blank line that ends its section. Of the repeated Name keys both stay,
    // since no edit addressed them.
    EXPECT_EQ(folder.read("a.ini"),
              "; a layout\n"
              "[Layout]\n"
              "SIZE=10,20\n"
              "Cols=2\n"
              "Rows=3\n"
              "\n"
              "[control1]\n"
              "Name=\"  quoted  \"\n"
              "Name=second\n"
              "Broken line without equals\n"
              "[Control3]\n"
              "Type=2\n");
}

// Many edits through one file object: keys added to and removed from early sections move the
// later ones, and removing the first of two sections of one name makes the second count.
TEST(ProfileTest, OneFileKeepsFindingItsSectionsThroughManyEdits)
{
    PlatformTestFolder folder;
    // [A] and [a] are the same section by name, so lookups must settle on the first while both
    // exist.
    folder.write("a.ini", "[A]\nk=1\n[B]\nk=2\n[a]\nk=3\n[C]\nk=4\n");
    pelna::ProfileFile profile(folder.file("a.ini"));
    // Adding 200 keys to the first section shifts the sections behind it; a position remembered
    // from before an insertion would then point at the wrong line.
    for (int i = 0; i < 200; ++i)
        profile.setValue("A", "n" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < 50; ++i)
        profile.setValue("Section" + std::to_string(i), "k", std::to_string(i));
    profile.removeKey("A", "n7");
    profile.setValue("b", "extra", "x");
    EXPECT_EQ(profile.value("A", "n199").value_or("none"), "199");
    EXPECT_EQ(profile.value("A", "n7").value_or("none"), "none");
    EXPECT_EQ(profile.value("B", "k").value_or("none"), "2");
    EXPECT_EQ(profile.value("B", "extra").value_or("none"), "x");
    EXPECT_EQ(profile.value("C", "k").value_or("none"), "4");
    EXPECT_EQ(profile.value("SECTION49", "k").value_or("none"), "49");
    EXPECT_EQ(profile.value("A", "k").value_or("none"), "1") << "the first of repeated sections";
    // Takes the first [A] with its added keys and leaves the later [a], whose k is 3. That is why
    // n3 is gone below although it was set earlier.
    profile.removeSection("A");
    EXPECT_EQ(profile.value("A", "k").value_or("none"), "3") << "the later [a] counts now";
    EXPECT_EQ(profile.value("A", "n3").value_or("none"), "none");
    EXPECT_EQ(profile.value("C", "k").value_or("none"), "4");
    EXPECT_EQ(profile.value("Section0", "k").value_or("none"), "0");
    ASSERT_TRUE(profile.save());
    const std::string text = folder.read("a.ini");
    // rfind with position 0 matches at the start of the text or not at all, so this compares the
    // beginning of the saved file.
    EXPECT_EQ(text.rfind("[B]\nk=2\nextra=x\n[a]\nk=3\n[C]\nk=4\n[Section0]\nk=0\n", 0), 0u) << text.substr(0, 80);
}

TEST(ProfileTest, WritingCreatesTheFileAndFailsWhereItCannot)
{
    PlatformTestFolder folder;
    const std::string file = folder.file("new.ini");
    EXPECT_TRUE(WritePrivateProfileStringA("Layout", "Control", "0", file.c_str()));
    EXPECT_EQ(read(file, "Layout", "Control"), "0");
    // A missing file is created, but a missing folder is not, and a path that names a folder
    // cannot be written as a file.
    EXPECT_FALSE(WritePrivateProfileStringA("Layout", "Control", "0", folder.file("no/such/folder.ini").c_str()));
    EXPECT_FALSE(WritePrivateProfileStringA("Layout", "Control", "0", folder.path().c_str()));
}

}  // namespace
