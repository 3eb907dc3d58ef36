// The path functions and the item-id lists the browser hands between its panes.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "browserenvironment.h"
#include "cad/browser/gtfilefind.h"
#include "cad/browser/pathfunctions.h"
#include "cad/browser/shellitemidlist.h"

namespace fs = std::filesystem;
using browsertest::BrowserTest;

using PathFunctions = BrowserTest;

TEST_F(PathFunctions, FoldersFilesAndShortcutsSplitAsTheListAndTheDialogUseThem) {
  const std::string file = write("plans/a.dxf", "x");
  const std::string folder = (root / "plans").string();
  // Three kinds of link: an absolute one to a file, a relative one to a folder, and one whose
  // target does not exist.
  fs::create_symlink(file, root / "link.dxf");
  fs::create_symlink("plans", root / "folderlink");
  fs::create_symlink(root / "gone.dxf", root / "dangling.dxf");
  write(".hidden", "x");

  // The answers follow the Win32 attribute bits: 0x10 marks a directory and 0x02 a hidden file,
  // here one whose name begins with a dot. A missing path answers 0.
  EXPECT_EQ(GetPathAttributes(folder.c_str()) & 0x10, 0x10);
  EXPECT_EQ(GetPathAttributes(file.c_str()) & 0x10, 0);
  EXPECT_EQ(GetPathAttributes((root / ".hidden").c_str()) & 0x02, 0x02);
  EXPECT_EQ(GetPathAttributes((root / "missing").c_str()), 0);

  struct Case {
    std::string path;
    std::string fileName, folderWithSlash, folder, lastName;
  };
  // An existing folder is all folder, with or without its closing slash, so its file name is empty
  // while its last name is still "plans". A path that does not exist, new.dxf, is split at its
  // last slash. The root keeps its slash even when none is asked for.
  const Case cases[] = {
      {file, "a.dxf", folder + "/", folder, "a.dxf"},
      {folder, "", folder + "/", folder, "plans"},
      {folder + "/", "", folder + "/", folder, "plans"},
      {"/", "", "/", "/", ""},
      {(root / "new.dxf").string(), "new.dxf", root.string() + "/", root.string(), "new.dxf"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetPathFileName(c.path.c_str()), c.fileName) << c.path;
    EXPECT_EQ(GetPathFolder(c.path.c_str(), 1), c.folderWithSlash) << c.path;
    EXPECT_EQ(GetPathFolder(c.path.c_str(), 0), c.folder) << c.path;
    EXPECT_EQ(GetPathLastName(c.path.c_str()), c.lastName) << c.path;
  }

  EXPECT_EQ(IsShortcutPath((root / "link.dxf").c_str()), 1);
  EXPECT_EQ(IsShortcutPath(file.c_str()), 0);
  EXPECT_EQ(GetShortcutLinkFileName((root / "link.dxf").c_str()), file);
  // A relative target is read against the link's folder; a folder ends in "/".
  EXPECT_EQ(GetShortcutLinkFileName((root / "folderlink").c_str()), folder + "/");
  // A link without a target and a file that is no link both give the empty string; IsShortcutPath
  // tells the two apart.
  EXPECT_EQ(GetShortcutLinkFileName((root / "dangling.dxf").c_str()), "");
  EXPECT_EQ(GetShortcutLinkFileName(file.c_str()), "");
}

TEST(ShellItemIDList, APathBecomesOneItemPerComponentAndBack) {
  CShellItemIDList ids;
  // The empty list still takes two bytes, its terminator.
  EXPECT_EQ(ids.GetSize(), 2u);
  ASSERT_TRUE(ids.SetPath("/home/user//plans/"));
  EXPECT_EQ(ids.Items(), (std::vector<std::string>{"home", "user", "plans"}));
  // Each item is a two-byte size and its characters, so home, user and plans take 6 + 6 + 7 bytes,
  // and with the terminator 21. The doubled and the closing slash add no item.
  EXPECT_EQ(ids.GetSize(), 2u + (2 + 4) + (2 + 4) + (2 + 5));
  EXPECT_EQ(ids.GetPath(), "/home/user/plans");

  CShellItemIDList more;
  ASSERT_TRUE(more.SetPath("/a.dxf"));
  CShellItemIDList joined;
  // The joined list is built in a third object, so ids keeps its path for the checks below.
  joined.Copy(ids);
  joined.Append(more);
  EXPECT_EQ(joined.GetPath(), "/home/user/plans/a.dxf");

  // The root and the empty path are the empty list; a relative path or ".." changes nothing.
  ASSERT_TRUE(more.SetPath("/"));
  EXPECT_TRUE(more.IsEmpty());
  EXPECT_EQ(more.GetPath(), "/");
  EXPECT_FALSE(ids.SetPath("plans"));
  EXPECT_FALSE(ids.SetPath("/home/../etc"));
  // Both refused calls left the earlier path in place.
  EXPECT_EQ(ids.GetPath(), "/home/user/plans");
}

// Names and folders are joined by hand in many places, so the test looks for a doubled or lost
// separator, most likely in the root.
TEST(GtFileFind, APathIsTheFolderOneSeparatorAndTheName) {
  // In the file system's root as in any other folder, with or without a separator given.
  for (const char* pattern : {"/*", "/tmp/*", "/tmp/../tmp/*"}) {
    SCOPED_TRACE(pattern);
    CGtFileFind find;
    BOOL more = find.FindFile(pattern);
    ASSERT_TRUE(more);
    int seen = 0;
    while (more) {
      // FindFile only starts the search; an entry can be read after FindNextFile, whose answer
      // says whether another follows. The last entry is therefore handled with `more` already
      // false.
      more = find.FindNextFile();
      if (find.IsDots()) continue;
      ++seen;
      const std::string path = find.GetFilePath();
      EXPECT_EQ(path, find.GetRoot() + find.GetFileName());
      EXPECT_EQ(path.find("//"), std::string::npos) << path;
      EXPECT_EQ(GetPathLastName(path.c_str()), find.GetFileName());
    }
    // Without this a search that found only the dot entries would pass with nothing compared.
    EXPECT_GT(seen, 0);
  }
  CGtFileFind root;
  // "?" stands for one character, so the pattern matches /tmp without naming it.
  ASSERT_TRUE(root.FindFile("/tm?"));
  root.FindNextFile();
  EXPECT_EQ(root.GetFilePath(), "/tmp");
}
