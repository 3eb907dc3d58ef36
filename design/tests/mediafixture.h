#pragma once
// A started core over the shipped master set with the real index and report rule modules, the
// framework's command managers, a main window that hands requests to the command target (the
// edition's media controller registered in it) and a window manager whose folder tree counts as
// shown while a test says so. The project follows INDEX 1.00 and REPORT 1.00 and holds two report
// files with their records, ready to be written as a delivery image.

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "testreset/nowindows.h"
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace mediatest {

using pelnatest::PRODUCT;
inline constexpr unsigned INDEX_FOLDER = 1001;
inline constexpr unsigned REPORT_FOLDER = 2000;
inline constexpr unsigned REPORT_FILE = 2003;

using pelnatest::readFile;
using pelnatest::writeFile;
brisco::PelnaXmlData& recordOf(brisco::IPelna* object);

// One entry of the image-load master; an empty folder or applied guideline is an empty element.
struct ImageLoadEntry {
    std::string file;
    std::string dtd;
    std::string version;
    std::string folder;
    std::string pelnaId;
    std::string spec;
    std::string applied;
};
std::string imageLoadEntry(const ImageLoadEntry& entry);

// WM_USER goes to the command target; check results (32793) and refreshes (24782) are counted.
class RequestFrame : public CFrameWnd {
public:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    std::vector<std::string> findings;
    int refreshes = 0;
};

using OpenTree = pelnatest::ShownTree;
// Its tree is set while a project counts as open.
using MediaWindowManager = pelnatest::NoWindows;

// What a read back must give again: the tree's object types, each report file's delivery name
// and record values, and the index record's values.
struct ProjectSnapshot {
    std::vector<unsigned> types;
    std::vector<std::vector<std::string>> reports;
    std::vector<std::string> index;

    bool operator==(const ProjectSnapshot&) const = default;
};

void PrintTo(const ProjectSnapshot& shot, std::ostream* out);

class MediaFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Changes the user's copy of the masters before the core reads them.
    virtual void editMasters(const std::filesystem::path&) {}

    // The project tree as a new project is made from the object-type master.
    void buildProject();
    void removeProject();
    // Registers two report files into REPORT and fills their records and the index record.
    void fillProject();
    // Writes the delivery image into out/ with media of `mediaSize` bytes; the first medium.
    std::filesystem::path writeImage(long long mediaSize = 650LL * 1024 * 1024);
    ProjectSnapshot snapshot();
    std::vector<brisco::IPelna*> all(unsigned pelnaId);
    brisco::IPelna* first(unsigned pelnaId);
    // Sends request `id` to the main window as the menu or the start-up command does.
    LRESULT request(unsigned id, const void* extra = nullptr);
    void openProject(bool open) { windows->tree = open ? &tree : nullptr; }

    std::filesystem::path root;
    std::filesystem::path userSet;
    CWinApp app;
    RequestFrame* frame = nullptr;
    MediaWindowManager* windows = nullptr;
    OpenTree tree;
};

}  // namespace mediatest
