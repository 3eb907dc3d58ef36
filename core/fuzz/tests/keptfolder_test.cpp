/*
 * Checks KeptFolder against a small delivery-like tree laid afresh for each test. One test runs a
 * row of changes through a single KeptFolder and compares a full description of the tree after
 * each restore. The other compares inode numbers to see that an untouched file is still the same
 * file. A second folder outside the tree serves as the target of links.
 */
#include "core/fuzz/keptfolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "fuzz/fuzzfolder.h"

namespace fs = std::filesystem;

namespace {

// Everything a reader could tell of a tree: each entry's kind, content, time and mode.
std::map<std::string, std::string> describe(const fs::path& root)
{
    std::map<std::string, std::string> tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        // The entry's own status, so that a link shows as a link even when its target has the
        // content of the kept file.
        const fs::file_status status = entry.symlink_status();
        std::ostringstream text;
        text << static_cast<int>(status.type()) << ' ' << static_cast<unsigned>(status.permissions());
        // Times are compared for regular files only: putting an entry back changes the time of the
        // folder around it, which restore() does not set again.
        if (fs::is_regular_file(status)) {
            std::ifstream in(entry.path(), std::ios::binary);
            text << ' ' << entry.last_write_time().time_since_epoch().count() << ' ' << in.rdbuf();
        }
        tree[fs::relative(entry.path(), root).string()] = text.str();
    }
    return tree;
}

void write(const fs::path& path, const std::string& text)
{
    FuzzFolder::writeFile(path.string(), reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Gives 0 when the path cannot be looked up, which lets a test use the number as proof that a file
// exists. lstat() does not follow a link.
ino_t inodeOf(const fs::path& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_ino : 0;
}

class KeptFolderTest : public ::testing::Test {
protected:
    KeptFolderTest()
    {
        write(root / "INDEX_D.XML", "<index/>");
        write(root / "PHOTO" / "PHOTO.XML", "<photo/>");
        write(root / "PHOTO" / "PIC" / "P0000001.JPG", std::string("\xFF\xD8\xFF\xD9", 4));
        fs::create_directories(root / "PHOTO" / "DRA");
        // Leaves the file at mode 0440, so restoring it has to cope with a file its owner may not
        // write.
        fs::permissions(root / "PHOTO" / "PHOTO.XML", fs::perms::owner_read | fs::perms::group_read);
        write(elsewhere.file("outside.txt"), "outside");
    }

    // Declared before root, whose initialiser uses its path; members are initialised in this
    // order.
    FuzzFolder folder;
    FuzzFolder elsewhere;
    const fs::path root = fs::path(folder.path()) / "DISK01";
};

// One kept folder through a row of inputs, each put back before the next: the
// watch must still see the later ones after a folder was removed and made again.
TEST_F(KeptFolderTest, PutsBackWhatEachInputChanged)
{
    const fs::path photo = root / "PHOTO" / "PHOTO.XML";
    const fs::path picture = root / "PHOTO" / "PIC" / "P0000001.JPG";
    // The order matters, as the write into PHOTO/PIC follows the removal of PHOTO. The first
    // change replaces "<index/>" with "<other/>", both 8 bytes, so the size alone cannot reveal it
    // and the write time has to.
    const struct {
        const char* input;
        std::function<void()> change;
    } inputs[] = {
        {"writes a file", [&] { write(root / "INDEX_D.XML", "<other/>"); }},
        {"writes a read-only file", [&] {
             // The fixture made this file read-only, so the input adds the write permission first;
             // both content and mode then need putting back.
             fs::permissions(photo, fs::perms::owner_write, fs::perm_options::add);
             write(photo, "<photo>longer</photo>");
         }},
        {"changes a mode only", [&] { fs::permissions(photo, fs::perms::all); }},
        {"makes a file", [&] { write(root / "PHOTO" / "PIC" / "P0000002.JPG", "x"); }},
        {"removes a file", [&] { fs::remove(picture); }},
        {"renames a file", [&] { fs::rename(root / "INDEX_D.XML", root / "INDEX_D.BAK"); }},
        {"makes folders", [&] { write(root / "NEW" / "DEEP" / "FILE.TXT", "new"); }},
        {"removes a folder with its files", [&] { fs::remove_all(root / "PHOTO"); }},
        {"writes in a folder made again", [&] { write(picture, "changed"); }},
        {"puts a link where a file was", [&] {
             fs::remove(root / "INDEX_D.XML");
             fs::create_symlink(elsewhere.file("outside.txt"), root / "INDEX_D.XML");
         }},
        {"puts a link where a folder was", [&] {
             // fs::remove() takes a folder only when it is empty, as DRA is.
             fs::remove(root / "PHOTO" / "DRA");
             fs::create_directory_symlink(elsewhere.path(), root / "PHOTO" / "DRA");
         }},
        {"puts a folder where a file was", [&] {
             fs::remove(picture);
             fs::create_directories(picture / "INSIDE");
         }},
    };
    // Described before the first change, so each round is compared with the laid tree and not with
    // the result of the round before.
    const std::map<std::string, std::string> laid = describe(root);
    KeptFolder kept(root);
    for (const auto& [input, change] : inputs) {
        change();
        kept.restore();
        EXPECT_EQ(describe(root), laid) << "after an input that " << input;
    }
    // The linked folder still holds its single file: nothing was made there through a link, and
    // removing the link did not empty the folder behind it.
    EXPECT_EQ(describe(elsewhere.path()).size(), 1u);
}

// Only what an input touched is written again.
TEST_F(KeptFolderTest, LeavesUntouchedFilesAlone)
{
    KeptFolder kept(root);
    // Taken before the changes, which reach only other files; an equal number afterwards shows
    // that this one was not replaced by a new file.
    const ino_t untouched = inodeOf(root / "PHOTO" / "PHOTO.XML");
    write(root / "INDEX_D.XML", "<other/>");
    fs::remove(root / "PHOTO" / "PIC" / "P0000001.JPG");
    kept.restore();
    EXPECT_EQ(inodeOf(root / "PHOTO" / "PHOTO.XML"), untouched);
    // The removed picture is back, so the restore did run and the check above did not pass merely
    // because nothing was done.
    EXPECT_NE(inodeOf(root / "PHOTO" / "PIC" / "P0000001.JPG"), 0u);
}

}  // namespace
