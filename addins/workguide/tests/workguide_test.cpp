// The work guide: the guide list and guide files, the guide window's list folding like a tree
// with its help and command buttons, and what the command buttons send to the main window.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "addins/workguide/guidefile.h"
#include "addins/workguide/guidelistview.h"
#include "addins/workguide/workguide.h"
#include "addins/workguide/workguideids.h"
#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/resourcemanager.h"
#include "framework/tests/kernelfixture.h"
#include "platform/mfc/cbutton.h"
#include "platform/mfc/ccontrolbar.h"
#include "platform/mfc/cheaderctrl.h"
#include "platform/mfc/cframewnd.h"
#include "platform/mfc/cwinapp.h"
#include "platform/mfc/widgetpeer.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/scriptedmessagebox.h"

// Both entry points have C linkage and are called here directly, while the fixture also loads the
// module with LoadLibrary; SetUp checks that the two ways end at the same module handle.
extern "C" brisco::IAddIn* getAddIn();
extern "C" veltro::ICommand* createExtentionCommand(unsigned commandId);

namespace {

using namespace workguide;
namespace fs = std::filesystem;

// The leading :: is needed: with the using directive above, a plain workguide could mean the
// namespace or the class inside it. The result is null while no guide window exists.
GuideFrame* guideFrame()
{
    return ::workguide::workguide::getGuideFrame();
}

// Handling one event can queue others, such as a layout after a resize, so several rounds are run.
// Five is a fixed bound and not a wait until the queue is empty.
void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

struct Setting {
    unsigned id;
    const char* spec;
};

// Each setting becomes one 管理フォルダ element after the example block, in the order given; {2000, "B"}
// puts 2000 in pelnaID and B in 要領. The texts go in unescaped, so a spec must not hold XML markup.
std::string specDefinition(const std::vector<Setting>& settings)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<specdefmaster><example><管理フォルダ><名称/>"
                      "<フォルダ名/><要領/><pelnaID/><構造スキーマ/></管理フォルダ></example>";
    for (const Setting& s : settings)
        xml += "<管理フォルダ><名称>x</名称><フォルダ名/><要領>" + std::string(s.spec) + "</要領><pelnaID>" +
               std::to_string(s.id) + "</pelnaID><構造スキーマ>INDEX</構造スキーマ></管理フォルダ>";
    return xml + "</specdefmaster>\n";
}

struct Item {
    const char* pelnaId;
    const char* spec;
    const char* file;
};

// The ids stay text and are written as given, in the caller's order, which the selection test
// relies on. Nothing is escaped here either.
std::string guideList(const std::vector<Item>& items)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<GuideList>";
    for (const Item& item : items)
        xml += std::string("<GuideItem><PelnaID>") + item.pelnaId + "</PelnaID><SpecTag>" + item.spec +
               "</SpecTag><GuideFile>" + item.file + "</GuideFile></GuideItem>";
    return xml + "</GuideList>\n";
}

// Steps p(q, r(s)), t: p has a help page and a command, q a command with parameters, r and s none.
const char* const STEPS =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<SpecGuide>"
    "<Guide><GuideName>p</GuideName><GuidePage>::/p.htm</GuidePage><Command><CommandID>32864</CommandID></Command>"
    "  <Guide><GuideName>q</GuideName><Command><CommandID>24780</CommandID>"
    "    <Param><ParamType>3</ParamType><ParamName>n</ParamName><ParamValue>2000</ParamValue></Param>"
    "    <Param><ParamValue>only</ParamValue></Param></Command></Guide>"
    "  <Guide><GuideName>r</GuideName><Command><CommandID></CommandID></Command>"
    "    <Guide><GuideName>s</GuideName><GuidePage>::/s.htm</GuidePage></Guide></Guide>"
    "</Guide>"
    "<Guide><GuideName>t</GuideName><Command><CommandID>24781</CommandID>"
    "  <Param><ParamType>2</ParamType><ParamValue>業務名称</ParamValue></Param></Command></Guide>"
    "</SpecGuide>\n";

// Works on real files in the guide folder, with a master manager through which a test says which
// settings are in use. GuideWindow builds on it, so both groups of tests share the same helpers.
class GuideFiles : public fwtest::KernelFixture {
protected:
    // The folder comes from guideFolder(), where the add-in looks too: what write() puts there is
    // what the window tests later see as rows.
    void SetUp() override
    {
        KernelFixture::SetUp();
        folder = guideFolder();
        fs::create_directories(folder);
        masters = install<brisco::CommonMasterManager>();
    }
    // An existing file is replaced, which lets a test spoil a file that SetUp wrote. The stream is
    // a temporary, so the file is closed and complete when the statement ends and can be read by
    // the next call.
    void write(const std::string& name, const std::string& content)
    {
        std::ofstream(folder / name, std::ios::binary) << content;
    }
    // The file is written before its path is registered. The call goes through the masters
    // pointer, so that must be the manager installed at the moment.
    void settings(const std::vector<Setting>& list)
    {
        write("SPECDEF.XML", specDefinition(list));
        masters->setMasterType(brisco::MT_SPECDEF, (folder / "SPECDEF.XML").string());
    }
    std::string path(const char* name) const { return (folder / name).string(); }

    fs::path folder;
    brisco::CommonMasterManager* masters = nullptr;
};

std::vector<std::string> filesOf(const std::list<GuideFileEntry>& entries)
{
    std::vector<std::string> files;
    for (const GuideFileEntry& e : entries)
        files.push_back(e.GuideFile);
    return files;
}

// The settings give the order, not the guide list: 2000 comes first in them, so b.xml precedes
// a.xml. The second 2000 entry is dropped, 3000 is dropped because its tag C does not match
// "other", and of the two 9999 entries the first is put at the end.
TEST_F(GuideFiles, TheSettingsInUseChooseTheirFilesInTheirOrderThenTheCommonOne)
{
    write("GuideList.xml", guideList({{"1000", "A", "a.xml"}, {"9999", "", "common.xml"}, {"2000", "B", "b.xml"},
                                      {"2000", "B", "b-second.xml"}, {"3000", "C", "c.xml"}, {"9999", "", "common2.xml"}}));
    settings({{2000, "B"}, {1000, "A"}, {3000, "other"}});
    GuideListOperator list;
    ASSERT_TRUE(list.loadGuideList(path("GuideList.xml").c_str()));
    // All six entries are counted, with the duplicates and the one that matches no setting;
    // choosing happens later, in selectGuideFiles.
    EXPECT_EQ(list.getEntryCount(), 6);
    GuideFileEntry entry;
    ASSERT_TRUE(list.readEntry(2, entry));
    EXPECT_EQ(entry.PelnaID, 2000);
    EXPECT_EQ(entry.SpecTag, "B");
    // Entries are counted from 0, so 5 is the last one and 6 lies just past the end.
    EXPECT_FALSE(list.readEntry(6, entry));
    std::list<GuideFileEntry> chosen;
    EXPECT_TRUE(list.selectGuideFiles(chosen));
    EXPECT_EQ(filesOf(chosen), (std::vector<std::string>{"b.xml", "a.xml", "common.xml"}));

    // Without the spec-definition master the selection ends with false.
    brisco::CoreMain::appendManager({fwtest::PRODUCT, brisco::CommonMasterManager::MANAGER_ID}, nullptr);
    std::list<GuideFileEntry> none;
    EXPECT_FALSE(list.selectGuideFiles(none));
    EXPECT_TRUE(none.empty());
    // The old manager was taken out above, so the fixture's pointer is renewed; settings() would
    // otherwise go through a manager that is no longer installed.
    masters = install<brisco::CommonMasterManager>();

    GuideListOperator broken;
    // Both elements are left unclosed, so this is a parse failure. It and the null path below must
    // give false and leave the operator with no entries.
    write("Broken.xml", "<GuideList><GuideItem>");
    EXPECT_FALSE(broken.loadGuideList(path("Broken.xml").c_str()));
    EXPECT_FALSE(broken.loadGuideList(nullptr));
    EXPECT_EQ(broken.getEntryCount(), 0);
}

// Numbers run depth first: from base 5000, p is 5000, its children q and r are 5001 and 5002, s
// under r is 5003, and t comes after the whole of p's subtree as 5004. The loop reads the steps
// back by these numbers.
TEST_F(GuideFiles, StepsAreNumberedFromTheBaseInDocumentOrderAndWalkedLikeATree)
{
    write("steps.xml", STEPS);
    GuideFileOperator file;
    ASSERT_TRUE(file.loadGuideFile(path("steps.xml").c_str(), 5000));
    std::vector<std::string> names;
    std::vector<int> ids;
    for (int id = 5000; id < 5005; ++id) {
        GuideData data;
        ASSERT_TRUE(file.readGuideData(file.getGuide(id), data));
        names.push_back(data.GuideName);
        ids.push_back(data.ID);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"p", "q", "r", "s", "t"}));
    EXPECT_EQ(ids, (std::vector<int>{5000, 5001, 5002, 5003, 5004}));
    // The numbers just outside 5000 to 5004 give a null node, so a lookup with a foreign id can be
    // tested with isNull().
    EXPECT_TRUE(file.getGuide(5005).isNull());
    EXPECT_TRUE(file.getGuide(4999).isNull());

    const XcsXmlNode p = file.getFirstGuide();
    const XcsXmlNode q = file.getFirstChildGuide(p);
    EXPECT_EQ(q, file.getGuide(5001));
    // The walk stays on one level: after q comes r, and after r comes nothing, although t follows
    // in the document. From p the next step is t, and the steps inside p are passed over.
    EXPECT_EQ(file.getNextGuide(q), file.getGuide(5002));
    EXPECT_TRUE(file.getNextGuide(file.getGuide(5002)).isNull());
    EXPECT_EQ(file.getNextGuide(p), file.getGuide(5004));
    EXPECT_TRUE(file.hasChildGuide(p));
    EXPECT_FALSE(file.hasChildGuide(q));
    // A child of a step stands for its step; only the step itself has sub-steps.
    const XcsXmlNode nameOfR = file.getGuide(5002).getFirstChild().getNextSibling();
    // The name is r's second child although STEPS writes it first. This check stops the test if
    // the position shifts, since the three checks below would then start from another node.
    ASSERT_EQ(nameOfR.getValue(), "GuideName");
    EXPECT_TRUE(file.getNextGuide(nameOfR).isNull());
    EXPECT_EQ(file.getFirstChildGuide(nameOfR), file.getGuide(5003));
    EXPECT_FALSE(file.hasChildGuide(nameOfR));

    GuideData qData;
    file.readGuideData(q, qData);
    EXPECT_EQ(qData.CommandID, 24780);
    // Parameters keep their document order. The second one has neither ParamType nor ParamName,
    // which must read as 0 and an empty string and must not take over the 3 and "n" of the first.
    ASSERT_EQ(qData.Params.size(), 2u);
    EXPECT_EQ(qData.Params.front().ParamType, 3);
    EXPECT_EQ(qData.Params.front().ParamName, "n");
    EXPECT_EQ(qData.Params.front().ParamValue, "2000");
    EXPECT_EQ(qData.Params.back().ParamType, 0);
    EXPECT_EQ(qData.Params.back().ParamName, "");
    EXPECT_EQ(qData.Params.back().ParamValue, "only");
    GuideData rData;
    // 7 appears nowhere in r's element, so finding it afterwards tells "left alone" from "set to
    // 0". A caller that reads several steps into one GuideData would therefore carry an id over.
    rData.CommandID = 7;
    file.readGuideData(file.getGuide(5002), rData);
    EXPECT_EQ(rData.CommandID, 7);  // an empty CommandID leaves what was there
    EXPECT_FALSE(file.readGuideData(XcsXmlNode(), rData));

    write("broken.xml", "<SpecGuide><Guide>");
    GuideFileOperator broken;
    // After a failed load the operator can still be asked for its first step and answers with a
    // null node.
    EXPECT_FALSE(broken.loadGuideFile(path("broken.xml").c_str(), 0));
    EXPECT_TRUE(broken.getFirstGuide().isNull());
}

// The add-in with its guide files, and a main window that records the requests it gets.
class RecordingFrame : public CFrameWnd {
public:
    // WM_USER counts as a request and is answered here; other messages take the normal frame
    // route. wParam becomes the start of the recorded line, and lParam may add to it, as in "24780
    // target=0".
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override
    {
        if (message != WM_USER)
            return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
        std::string line = std::to_string(wParam);
        // With wParam 1 the lParam is a toolbar, which this frame takes into its ownership through
        // bars. With other values it is a parameter bag or null, and a null bag leaves just the
        // number in the line.
        if (wParam == 1)
            bars.emplace_back(reinterpret_cast<CWnd*>(lParam));
        else if (auto* bag = reinterpret_cast<veltro::CommandParameter*>(lParam)) {
            // A target that is missing or empty adds nothing to the line, so "24780" and "24780
            // target=0" stay different requests. Of several targets the first is recorded.
            if (auto* target = bag->getTarget(); target && !target->empty())
                line += " target=" + std::to_string(*static_cast<unsigned*>(target->front()));
            for (const char* key : {"PelnaID"})
                if (auto* values = bag->getParameter(key); values && !values->empty())
                    line += std::string(" ") + key + "=" + std::to_string(*static_cast<unsigned*>(values->front()));
            if (auto* values = bag->getParameter("ElementName"); values && !values->empty())
                line += " ElementName=" + *static_cast<std::string*>(values->front());
        }
        requests.push_back(line);
        // The result pointer may be null, so it is tested before it is written. TRUE reports the
        // message as handled.
        if (result)
            *result = 0;
        return TRUE;
    }
    std::vector<std::string> requests;
    std::vector<std::unique_ptr<CWnd>> bars;
};

// Runs the real add-in against a recording main window: commands go in through the controller
// manager, and a test then looks at the list rows, the buttons and the recorded requests. Each
// test starts with the add-in loaded, no guide window and no recorded requests.
class GuideWindow : public GuideFiles {
protected:
    // The order matters. load() registers with the controller and resource managers, so they are
    // installed before it, and the main window must be the application's before createMainToolBar
    // hands the bar over. The guide files can follow after load() because they are read when the
    // window is made.
    void SetUp() override
    {
        GuideFiles::SetUp();
        installCommandManagers();
        controllers = install<veltro::ControllerManager>();
        resources = install<veltro::ResourceManager>();
        module = LoadLibrary(PELNA_STAGE "/ADDIN/workguide.so");
        // Were the two handles different, the test would be talking to one copy of the add-in
        // while the other one sat in the loaded module.
        ASSERT_EQ(module, getAddIn()->getModuleHandle());
        main = new RecordingFrame;
        ASSERT_TRUE(main->Create(nullptr, "Pelna", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}));
        app.m_pMainWnd = main;
        ASSERT_TRUE(getAddIn()->load(fwtest::PRODUCT));
        // The main window's bars, built as the framework's createResouce builds them.
        resources->createMainToolBar(0);
        // The delivery of the toolbar is set aside and the record cleared, so that a test sees
        // just the requests it causes itself.
        loadRequests = main->requests;
        main->requests.clear();
        write("GuideList.xml", guideList({{"1000", "A", "steps.xml"}, {"9999", "", "common.xml"}}));
        write("steps.xml", STEPS);
        write("common.xml", "<SpecGuide><Guide><GuideName>共通の手順</GuideName>"
                            "<Command><CommandID>24781</CommandID></Command></Guide></SpecGuide>");
        settings({{1000, "A"}});
    }
    // Taken down in reverse. The guide window goes first because its destructor still calls the
    // add-in object, then the main window with the bars it holds, then unload() deletes the
    // controller, and the library is freed last because the code of these objects lives in it.
    void TearDown() override
    {
        if (GuideFrame* frame = guideFrame())
            frame->DestroyWindow();
        settle();
        app.m_pMainWnd = nullptr;
        main->DestroyWindow();
        delete main;
        getAddIn()->unload();
        FreeLibrary(module);
        GuideFiles::TearDown();
    }
    // TRUE means a controller took the command. FALSE means none claimed it, which is also the
    // wanted answer for closing a project.
    BOOL run(unsigned id) { return controllers->OnCmdMsg(id, WM_COMMAND, nullptr, nullptr); }
    // Null without a window. list() and rowOf() use the result unchecked, so a test must have
    // opened the window before it calls them.
    CGuideListView* view()
    {
        GuideFrame* frame = guideFrame();
        return frame ? dynamic_cast<CGuideListView*>(frame->GetActiveView()) : nullptr;
    }
    CListCtrl& list() { return view()->GetListCtrl(); }
    // "name indent image" of each row.
    std::vector<std::string> rows()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list().GetItemCount(); ++i) {
            LVITEM item{};
            item.mask = LVIF_IMAGE | LVIF_INDENT;
            item.iItem = i;
            list().GetItem(&item);
            texts.push_back(std::string(list().GetItemText(i, 0).GetString()) + " " + std::to_string(item.iIndent) +
                            " " + std::to_string(item.iImage));
        }
        return texts;
    }
    // Takes the number of the step and not a row index, so it also finds a step hidden by folding.
    GuideRow& rowOf(int id) { return view()->lookupItem(id); }
    bool shown(CWnd* button) { return button->IsWindowVisible() != FALSE; }
    // Help and command buttons share one control id, so the handle in lParam is what tells them
    // apart. SendMessage returns after the handling, and the requests can be checked at once.
    void click(CButton& button)
    {
        list().SendMessage(WM_COMMAND, MAKEWPARAM(GUIDE_BUTTON_ID, BN_CLICKED),
                           reinterpret_cast<LPARAM>(button.GetSafeHwnd()));
    }
    void key(UINT vk) { list().SendMessage(WM_KEYDOWN, vk, 1); }
    int selected() { return list().GetNextItem(-1, LVNI_SELECTED); }
    // Index -1 addresses every row: the old selection is cleared first, so that exactly one row is
    // selected when selected() asks for it.
    void choose(int row)
    {
        list().SetItemState(-1, 0, LVIS_SELECTED);
        list().SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // A list control sends its notifications to its parent, so the message goes to the frame, with
    // the list named as sender. No mouse position is involved, which is why this also works on a
    // hidden window.
    void doubleClick(int row)
    {
        NMITEMACTIVATE info{};
        info.hdr.hwndFrom = list().GetSafeHwnd();
        info.hdr.code = NM_DBLCLK;
        info.iItem = row;
        guideFrame()->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    }

    CWinApp app;
    veltro::ControllerManager* controllers = nullptr;
    veltro::ResourceManager* resources = nullptr;
    HMODULE module = nullptr;
    RecordingFrame* main = nullptr;
    std::vector<std::string> loadRequests;
};

// Follows one window through opening, hiding, showing and two ways of being destroyed. The same
// frame pointer must survive hiding, and must read null after each destruction so that the next
// command makes a new window.
TEST_F(GuideWindow, TheCommandOpensHidesAndShowsTheWindowWithEveryStepUnfolded)
{
    EXPECT_EQ(getAddIn()->getName(), "workguide");
    EXPECT_EQ(getAddIn()->getComment(), "ガイド表示");
    EXPECT_EQ(createExtentionCommand(GUIDE_COMMAND + 1), nullptr);
    // The toolbar "ガイド表示" the add-in registered was handed to the main window.
    EXPECT_EQ(loadRequests, (std::vector<std::string>{"1"}));
    ASSERT_EQ(main->bars.size(), 1u);
    auto* bar = dynamic_cast<CToolBar*>(main->bars.front().get());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->buttonCount(), 1);

    EXPECT_EQ(run(GUIDE_COMMAND), TRUE);
    GuideFrame* frame = guideFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    CString title;
    frame->GetWindowText(title);
    EXPECT_STREQ(title.GetString(), "作業ガイド");
    CRect rect;
    frame->GetWindowRect(&rect);
    EXPECT_EQ(rect.left, 700);
    EXPECT_EQ(rect.top, 50);
    // The window opens with the rectangle 700, 50, 1250, 500, so the width is 1250 - 700 = 550 and
    // the height 500 - 50 = 450.
    EXPECT_EQ(rect.Width(), 550);
    EXPECT_EQ(rect.Height(), 450);
    // Both files end up in one list: the five steps of steps.xml, then the step of common.xml at
    // the top level again. Image 0 belongs to a top row whether it has sub-steps, like p, or none,
    // like t.
    EXPECT_EQ(rows(), (std::vector<std::string>{"p 0 0", "q 1 1", "r 1 1", "s 2 2", "t 0 0", "共通の手順 0 0"}));
    EXPECT_EQ(list().GetColumnWidth(0), 300);
    EXPECT_STREQ(list().GetItemText(0, 0).GetString(), "p");
    // Pending layout and paint events are run before the picture is taken. The picture is saved
    // for looking at; the test itself checks its width alone.
    settle();
    const QImage picture = pelna::mfc::widgetOf(frame->GetSafeHwnd())->grab().toImage();
    EXPECT_EQ(picture.width(), 550);
    picture.save(PELNA_TEST_BINARY_DIR "/workguide_window.png");

    EXPECT_EQ(run(GUIDE_COMMAND), TRUE);
    EXPECT_FALSE(frame->IsWindowVisible());
    doubleClick(0);  // folding is kept while hidden
    EXPECT_EQ(run(GUIDE_COMMAND), TRUE);
    EXPECT_EQ(guideFrame(), frame);
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_EQ(rows(), (std::vector<std::string>{"p 0 0", "t 0 0", "共通の手順 0 0"}));
    // Opening, hiding and folding are the guide window's own affair and send nothing to the main
    // window.
    EXPECT_TRUE(main->requests.empty());

    // Closing the project destroys it and lets the close go on; the next command makes a new one.
    EXPECT_EQ(run(CLOSE_PROJECT_COMMAND), FALSE);
    EXPECT_EQ(guideFrame(), nullptr);
    EXPECT_EQ(run(GUIDE_COMMAND), TRUE);
    ASSERT_NE(guideFrame(), nullptr);
    // Six rows again: p was folded in the destroyed window, and a new window does not take that
    // over.
    EXPECT_EQ(rows().size(), 6u);
    // Here the window is destroyed directly, without the controller. The pointer must still be
    // cleared, which is the work of the frame's destructor.
    guideFrame()->DestroyWindow();
    EXPECT_EQ(guideFrame(), nullptr);
    EXPECT_EQ(run(GUIDE_COMMAND), TRUE);
    EXPECT_NE(guideFrame(), nullptr);
}

// Folding changes which rows exist, while the buttons belong to the steps and are hidden, shown
// and moved to follow. The test checks both after each way of folding and after a change of size.
TEST_F(GuideWindow, RowsFoldAndUnfoldByDoubleClickAndArrowKeysWithTheirButtons)
{
    ASSERT_EQ(run(GUIDE_COMMAND), TRUE);
    settle();
    // The steps of the first file are numbered from 1000 in document order, so these ids hold
    // whichever row a step is on.
    const int p = 1000, q = 1001, r = 1002, s = 1003, t = 1004;
    EXPECT_TRUE(shown(rowOf(p).help.get()));
    EXPECT_TRUE(shown(rowOf(p).command.get()));
    EXPECT_FALSE(shown(rowOf(q).help.get()));  // no help page
    EXPECT_TRUE(shown(rowOf(q).command.get()));
    EXPECT_FALSE(shown(rowOf(r).command.get()));  // command id 0
    EXPECT_TRUE(shown(rowOf(s).help.get()));
    CRect cell;
    list().GetSubItemRect(4, 2, LVIR_BOUNDS, cell);
    CRect button;
    rowOf(t).command->GetWindowRect(&button);
    // GetWindowRect gives screen coordinates and the cell is in list coordinates, so the button is
    // converted before the two are compared. It must lie 15 inside the cell at the left and right
    // and 2 inside at the top and bottom.
    list().ScreenToClient(&button);
    EXPECT_EQ(button, CRect(cell.left + 15, cell.top + 2, cell.right - 15, cell.bottom - 2));

    // Kept to show that unfolding brings back the same button object and does not make another.
    CommandBtn* qButton = rowOf(q).command.get();
    doubleClick(0);
    EXPECT_EQ(rows(), (std::vector<std::string>{"p 0 0", "t 0 0", "共通の手順 0 0"}));
    // A folded step has row -1. The steps below move up: t goes from row 4 to row 1, since q, r
    // and s have left the list.
    EXPECT_EQ(rowOf(q).row, -1);
    EXPECT_FALSE(shown(rowOf(q).command.get()));
    EXPECT_FALSE(shown(rowOf(s).help.get()));
    EXPECT_TRUE(shown(rowOf(p).command.get()));
    EXPECT_EQ(rowOf(t).row, 1);
    doubleClick(0);
    EXPECT_EQ(rows().size(), 6u);
    EXPECT_EQ(rowOf(s).row, 3);
    EXPECT_TRUE(shown(rowOf(s).help.get()));
    EXPECT_EQ(rowOf(q).command.get(), qButton);
    EXPECT_TRUE(shown(qButton));

    // Keys: Left on p folds it, Right unfolds it, Right again goes to q; Left on s goes to r,
    // Left on q (folded) goes to p, Left on a top row goes nowhere.
    choose(0);
    key(VK_LEFT);
    EXPECT_EQ(rows().size(), 3u);
    key(VK_RIGHT);
    EXPECT_EQ(rows().size(), 6u);
    // p is already unfolded, so this Right moves the selection to its first child in row 1 and
    // changes no rows.
    key(VK_RIGHT);
    EXPECT_EQ(selected(), 1);
    choose(3);
    key(VK_LEFT);
    EXPECT_EQ(selected(), 2);
    choose(1);
    key(VK_LEFT);
    EXPECT_EQ(selected(), 0);
    choose(4);
    key(VK_LEFT);
    EXPECT_EQ(selected(), 4);
    EXPECT_EQ(rows().size(), 6u);

    // Only the first column can be resized, and the buttons follow it.
    NMHEADER begin{};
    begin.hdr.code = HDN_BEGINTRACK;
    // TRUE as the answer to HDN_BEGINTRACK forbids the drag, so it is expected for columns 1 and
    // 2, and FALSE for column 0 below.
    for (int column : {1, 2}) {
        begin.iItem = column;
        EXPECT_EQ(list().SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&begin)), TRUE) << column;
    }
    begin.iItem = 0;
    EXPECT_EQ(list().SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&begin)), FALSE);
    list().SetColumnWidth(0, 200);
    // The buttons are measured after the events have run. The column shrank from 300 to 200, so
    // the cell is read anew and the button must again start 15 inside it.
    settle();
    rowOf(t).command->GetWindowRect(&button);
    list().ScreenToClient(&button);
    list().GetSubItemRect(rowOf(t).row, 2, LVIR_BOUNDS, cell);
    EXPECT_EQ(button.left, cell.left + 15);

    // A row that does not fit wholly in the list shows no buttons.
    guideFrame()->SetWindowPos(nullptr, 0, 0, 550, 130, SWP_NOMOVE | SWP_NOZORDER);
    settle();
    CRect client;
    list().GetClientRect(&client);
    // At this height some rows lie partly or wholly below the client area. A command button is
    // expected where the row fits and the step has a command; r has id 0 and so shows none in
    // either case.
    for (int id : {p, q, r, s, t}) {
        CRect rowCell;
        list().GetSubItemRect(rowOf(id).row, 2, LVIR_BOUNDS, rowCell);
        const bool fits = rowCell.top >= 0 && rowCell.bottom <= client.bottom;
        EXPECT_EQ(shown(rowOf(id).command.get()), fits && rowOf(id).data.CommandID != 0) << id;
    }
    // These two make sure the loop met both cases: p still fits and t does not.
    EXPECT_TRUE(shown(rowOf(p).command.get()));
    EXPECT_FALSE(shown(rowOf(t).command.get()));
}

TEST_F(GuideWindow, CommandButtonsSendTheirStepsToTheMainWindow)
{
    ASSERT_EQ(run(GUIDE_COMMAND), TRUE);
    settle();
    // Must exist before the clicks, because it catches the message boxes they raise. It keeps them
    // in order for the whole test.
    pelna::ScriptedMessageBox boxes;
    click(*rowOf(1000).command);
    EXPECT_EQ(main->requests, (std::vector<std::string>{"32864"}));

    // A row focus prepared for the file list: no object of the type here gives target 0.
    main->requests.clear();
    click(*rowOf(1001).command);
    // The click sends the command twice: first plain, then with the prepared target, and no
    // message box is raised although no object was found.
    EXPECT_EQ(main->requests, (std::vector<std::string>{"24780", "24780 target=0"}));
    EXPECT_TRUE(boxes.shown().empty());

    // An element without an object found: the input view is asked for, the step's command is not sent.
    main->requests.clear();
    click(*rowOf(1004).command);
    EXPECT_EQ(main->requests, (std::vector<std::string>{"24781"}));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "操作対象のデータが存在しないためコマンドを実行できません。");

    // The pending row focus of one click never travels with another.
    main->requests.clear();
    // The two clicks before this one dealt with target objects. The line "32864" without a target
    // shows that nothing of theirs is left over.
    click(*rowOf(1000).command);
    EXPECT_EQ(main->requests, (std::vector<std::string>{"32864"}));

    // While a modal dialog of the main window runs, a click only brings the main window forward.
    main->requests.clear();
    // A modal dialog disables its owner, so a disabled main window stands for a running dialog. It
    // is enabled again before the check, and the later click runs in the normal state.
    main->EnableWindow(FALSE);
    click(*rowOf(1000).command);
    main->EnableWindow(TRUE);
    EXPECT_TRUE(main->requests.empty());

    // The help button says why no help opens and names the help page.
    click(*rowOf(1000).help);
    // The box from t's click is still first in the record, so the one for the help is number 1.
    ASSERT_EQ(boxes.shown().size(), 2u);
    // rfind with position 0 can match at the start alone, so the result 0 means that the text
    // begins with this message.
    EXPECT_EQ(boxes.shown()[1].text.rfind("ヘルプを表示できません。ヘルプファイルはマスタセットに含まれていません。また、"
                                          "この環境にはHTMLヘルプ（.chm）形式のヘルプを表示するビューアがありません。\n",
                                          0),
              0u)
        << boxes.shown()[1].text;
    EXPECT_NE(boxes.shown()[1].text.find("/HELP/1009/help.chm::/p.htm"), std::string::npos) << boxes.shown()[1].text;
    EXPECT_EQ(guideFrame()->helpWindow(), nullptr);
}

// Two degrees of failure: a guide list that cannot be read raises a message, and a guide file that
// cannot be read adds no rows. In both cases the command succeeds and the window opens.
TEST_F(GuideWindow, AGuideListThatCannotBeReadIsSaidAndTheListStaysEmpty)
{
    write("GuideList.xml", "<GuideList>");
    write("steps.xml", "<SpecGuide><Guide>");
    pelna::ScriptedMessageBox boxes;
    ASSERT_EQ(run(GUIDE_COMMAND), TRUE);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "マスタのロードに失敗しました。");
    EXPECT_EQ(list().GetItemCount(), 0);

    // A guide file that cannot be read is passed over without a word; one outside the folder is never read.
    guideFrame()->DestroyWindow();
    write("GuideList.xml", guideList({{"1000", "A", "steps.xml"}, {"9999", "", "../../common.xml"}}));
    // Two folders up from the guide folder is where "../../common.xml" points. The file exists and
    // is well formed, so its missing row cannot be put down to a failed read.
    std::ofstream(folder.parent_path().parent_path() / "common.xml")
        << "<SpecGuide><Guide><GuideName>outside</GuideName></Guide></SpecGuide>";
    ASSERT_EQ(run(GUIDE_COMMAND), TRUE);
    // Still the one box from the first half, so the second opening raised none.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(list().GetItemCount(), 0);
}

}  // namespace
