#pragma once
// A started core and framework for product 1009 over the shipped master set:
// the REPORT guideline 1.00 governed by the fixture rule module, a count limit
// of three report files, a virtual-file type allowed once, a main window that
// hands requests to the command target, and a small project: the root, the
// REPORT folder with its management file, its DTD and the sub-folder ORG.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/kernel/logoutputitem.h"
#include "framework/kernel/subject.h"
#include "framework/kernel/subjectfilter.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "testreset/nowindows.h"
#include "testreset/testshared.h"

namespace brisco {
class IPelna;
class TreeNode;
}  // namespace brisco

namespace veltro {
class CommandParameter;
}

namespace regtest {

using pelnatest::PRODUCT;
inline constexpr unsigned ROOT = 0;
inline constexpr unsigned REPORT_FOLDER = 2000;
inline constexpr unsigned REPORT_FILE = 2003;
inline constexpr unsigned ORG_FOLDER = 2004;
inline constexpr unsigned VIRTUAL_FILE = 2006;
inline constexpr unsigned REPORT_LIMIT = 3;

// The main window: WM_USER goes to the command target, WM_CLOSE first asks
// the exit hook.
class RequestFrame : public CFrameWnd {
public:
    RequestFrame() { m_bAutoDelete = TRUE; }
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// Every notification of a command that reaches the change manager: its
// command id, and the log item of a 32837.
class SeenSubject : public veltro::Subject {
public:
    SeenSubject(std::vector<unsigned>* ids, std::vector<LogOutputItem>* items);
    veltro::SubjectFilter* createFilter() override;
    bool update(veltro::CommandParameter* bag) override;

private:
    std::vector<unsigned>* m_ids;
    std::vector<LogOutputItem>* m_items;
};

// The edition's window manager as far as these tests need it: no windows of
// its own, and a folder tree and a result bar while a test says they are shown.
using FixtureWindowManager = pelnatest::NoWindows;

// Gives an element of every REPORT schema master of the user's copy one more
// special code, written after the code it already carries.
void addSpecialCode(const std::filesystem::path& user, const std::string& element, unsigned existing,
                    unsigned added);

class RegistrationFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Changes the staged copy of the user's masters before the core reads them.
    virtual void editMasters(const std::filesystem::path& user);

    // A file below the temporary folder, made on disk.
    std::string makeFile(const std::string& name);
    // Runs command `id` at top level with "Path" and "Target".
    bool registerFile(const std::string& path, unsigned folderId, unsigned id = 24682);
    bool registerVirtual(unsigned folderId);
    std::vector<unsigned> childTypes(brisco::IPelna* folder);
    brisco::IPelna* object(unsigned id);
    brisco::IPelna* lastRegistered(unsigned pelnaId);
    std::vector<std::string> logContents() const;

    std::filesystem::path root;
    CWinApp app;
    RequestFrame* frame = nullptr;
    HWND frameHandle = nullptr;
    FixtureWindowManager* windows = nullptr;
    brisco::IPelna* project = nullptr;
    brisco::IPelna* report = nullptr;
    brisco::IPelna* org = nullptr;
    std::vector<unsigned> seenIds;
    std::vector<LogOutputItem> seenItems;
};

}  // namespace regtest
