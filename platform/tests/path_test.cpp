/*
 * Checks the path helpers on plain strings: joining, splitting, changing an extension, resolving a
 * name inside a folder, and telling absolute paths from relative ones. No test here creates a
 * file, so the expected values follow from the text of the paths alone. The splitting cases run
 * through one parameterized test that compares four pieces of a path, while the other tests state
 * their cases directly or in a local table.
 */
#include "platform/win/path.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

namespace path = pelna::path;

TEST(Path, JoinsWithOneSeparator) {
  EXPECT_EQ(path::join("/opt/pelna", "EXTENSION"), "/opt/pelna/EXTENSION");
  // A separator at the end of the folder and one at the start of the name collapse into one. An
  // empty side adds none, so the result is just the other side.
  EXPECT_EQ(path::join("/opt/pelna/", "/EXTENSION"), "/opt/pelna/EXTENSION");
  EXPECT_EQ(path::join("", "PELNA.XML"), "PELNA.XML");
  EXPECT_EQ(path::join("/a", ""), "/a");
}

// One path with the pieces expected from it. In these cases the stem followed by the extension
// gives the name again, and the extension keeps its dot.
struct SplitCase {
  const char* path;
  const char* parent;
  const char* name;
  const char* extension;
  const char* stem;
};

// GoogleTest finds this by argument-dependent lookup and shows the path in a failure, not the raw
// bytes of the struct.
void PrintTo(const SplitCase& c, std::ostream* out) { *out << c.path; }

class PathSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PathSplit, CutsAtTheLastSeparatorAndTheLastDot) {
  const SplitCase& c = GetParam();
  EXPECT_EQ(path::parent(c.path), c.parent);
  EXPECT_EQ(path::fileName(c.path), c.name);
  EXPECT_EQ(path::extension(c.path), c.extension);
  EXPECT_EQ(path::stem(c.path), c.stem);
}

// The edges: the root stays "/" as a parent, a bare name has an empty parent, "b.tar.gz" loses
// just ".gz", a dot in a folder's name does not count, and a leading dot belongs to the stem.
INSTANTIATE_TEST_SUITE_P(Paths, PathSplit,
                         ::testing::Values(SplitCase{"/a/b.txt", "/a", "b.txt", ".txt", "b"},
                                           SplitCase{"/b.txt", "/", "b.txt", ".txt", "b"},
                                           SplitCase{"b.tar.gz", "", "b.tar.gz", ".gz", "b.tar"},
                                           SplitCase{"/a.d/file", "/a.d", "file", "", "file"},
                                           SplitCase{"/home/.hidden", "/home", ".hidden", "", ".hidden"},
                                           SplitCase{"/x/報告書.PDF", "/x", "報告書.PDF", ".PDF", "報告書"}));

TEST(Path, ReplacesTheExtensionOfTheNameOnly) {
  EXPECT_EQ(path::replaceExtension("/a.d/file", ".xml"), "/a.d/file.xml");
  EXPECT_EQ(path::replaceExtension("/a/INDEX.DTD", ".XML"), "/a/INDEX.XML");
  EXPECT_EQ(path::replaceExtension("/a/INDEX.DTD", ""), "/a/INDEX");
}

TEST(Path, NamesFromManagementFilesStayInsideTheirFolder) {
  EXPECT_EQ(path::inside("/m/1009", "conf\\X.XML"), "/m/1009/conf/X.XML");
  // The "." and the empty part drop out and ".." takes back "b", which leaves a/c.xml under the
  // folder.
  EXPECT_EQ(path::inside("/m/1009", "./a//b/../c.xml"), "/m/1009/a/c.xml");
  EXPECT_EQ(path::inside("/m/1009", "..\\..\\etc\\passwd"), "");
  // The first ".." cancels "a" and the second would climb out of the folder, so the whole name is
  // refused with an empty result.
  EXPECT_EQ(path::inside("/m/1009", "a/../../x"), "");
  EXPECT_EQ(path::inside("/m/1009", "/etc/passwd"), "");
  EXPECT_EQ(path::inside("/m/1009", ""), "");
  // A name that comes down to the folder itself is refused like one that leaves it.
  EXPECT_EQ(path::inside("/m/1009", "."), "");
  // The folder as given: none, the root, one ending in a separator.
  EXPECT_EQ(path::inside("", "a\\b/./c.xml"), "a/b/c.xml");
  EXPECT_EQ(path::inside("/", "a/b"), "/a/b");
  EXPECT_EQ(path::inside("/m/", "a//b"), "/m/a/b");
}

// A name of one part, with each kind of folder: what the walk of its parts gives.
TEST(Path, ANameOfOnePartStaysInsideItsFolder) {
  // Three dots are an ordinary name, a trailing separator is dropped, and a leading backslash
  // counts as an absolute path and is refused. The last row holds bytes that are not valid UTF-8;
  // they must come back unchanged.
  struct Case {
    const char* folder;
    const char* name;
    const char* inside;
  } cases[] = {
      {"", "R.PDF", "R.PDF"},
      {"/m", "R.PDF", "/m/R.PDF"},
      {"/m/", "R.PDF", "/m/R.PDF"},
      {"/", "R.PDF", "/R.PDF"},
      {"", "..", ""},
      {"/m", "..", ""},
      {"/m", ".", ""},
      {"/m", "...", "/m/..."},
      {"/m", ".R", "/m/.R"},
      {"", "C:", "C:"},
      {"/m", "\\", ""},
      {"/m", "R\\", "/m/R"},
      {"/m", "..\\", ""},
      {"/m", "\\R.PDF", ""},
      {"/m", "\x95\xf1\x8d\x90.PDF", "/m/\x95\xf1\x8d\x90.PDF"},
  };
  for (const Case& c : cases) EXPECT_EQ(path::inside(c.folder, c.name), c.inside) << c.folder << " " << c.name;
}

TEST(Path, KnowsAbsolutePaths) {
  EXPECT_TRUE(path::isAbsolute("/x"));
  EXPECT_FALSE(path::isAbsolute("x/y"));
  // A drive letter does not make a path absolute here.
  EXPECT_FALSE(path::isAbsolute("C:\\x"));
  EXPECT_EQ(path::fromWindows("DISK01\\REPORT\\REPORT01.PDF"), "DISK01/REPORT/REPORT01.PDF");
}

}  // namespace
