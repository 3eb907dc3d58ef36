/*
 * Builds the project that the media read tests work on and drives it through the real core and
 * command managers. SetUp points the user folders into a temporary directory, prepares the
 * masters, starts the core, registers managers and a main window, and then has buildProject make
 * the empty tree from the object-type master. fillProject adds reports by command, writeImage
 * writes the tree out, and snapshot captures the state to compare after a read. Requests travel
 * from request() through RequestFrame to the ControllerManager. The core's managers are
 * process-wide, so TearDown must empty their slots for the next case.
 */
#include "mediafixture.h"

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "core/masters/commonmastermanager.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasterinitializer.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/rules/checkresult.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treefilters.h"
#include "core/runtime/treenode.h"
#include "core/tests/usermasterset.h"
#include "design/designcommandutils.h"
#include "design/designimagecontroller.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/threadmanager.h"
#include "platform/win/registry.h"
#include "platform/win/scriptedmessagebox.h"
#include "testreset/testshared.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace mediatest {

namespace {

constexpr int CODE_COMMAND = 273;
constexpr const char* INDEX_100 = "DEF_2001_8";
constexpr const char* REPORT_100 = "DEF_2001_8";

// The order is part of what tests rely on: snapshot() stores the values in this order, so index[0]
// is 業務名称 and reports[n][1] is 報告書ファイル名.
const char* const INDEX_FIELDS[] = {"業務名称", "主な業務の内容", "西側境界座標経度", "受注者名", "報告書フォルダ名"};
const char* const REPORT_FIELDS[] = {"報告書名", "報告書ファイル名", "報告書ファイル作成ソフトウェア名", "受注者説明文"};

template <typename T>
void install(T* manager)
{
    CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, manager);
}

// This non-template overload wins over the template for DesignCommandUtils and registers it under
// the MANAGER_ID of veltro::CommandUtils, the slot that code knowing only the base class looks in.
void install(tarnel::DesignCommandUtils* manager)
{
    CoreMain::appendManager({PRODUCT, veltro::CommandUtils::MANAGER_ID}, manager);
}

template <typename T>
void install()
{
    install(new T({PRODUCT, T::MANAGER_ID}));
}

// Each call makes and loads a fresh operator that the caller owns, so it can only be used once the
// master has been made in SetUp.
std::unique_ptr<PelnaTypeMasterOperator> types()
{
    auto op = std::make_unique<PelnaTypeMasterOperator>(
        CoreMain::getCommonMasterManager(PRODUCT)->getMaster({PRODUCT, MT_PELNATYPE}), false);
    EXPECT_TRUE(op->initData());
    return op;
}

// The role type is looked up in the object-type master by id. A null parent is passed for the
// root; other objects are appended under the given node.
IPelna* create(unsigned pelnaId, TreeNode* parent)
{
    IPelna* object = CoreMain::getObjectManager(PRODUCT)->create({PRODUCT, pelnaId, types()->getRoleType(pelnaId)}, 0);
    EXPECT_NE(object, nullptr) << pelnaId;
    CoreMain::getHierarchyManager(PRODUCT)->appendChild(object, parent);
    return object;
}

// A one-page PDF of about `bytes` bytes.
std::string pdfText(std::size_t bytes)
{
    const std::string body = "%PDF-1.4\n1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n"
                             "2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n"
                             "3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>\nendobj\n";
    // The filler is a run of '%' on one line that itself starts with '%', which PDF reads as a
    // comment, so the size grows without adding objects. The trailer comes on top: 2048 gives
    // slightly more than 2048 bytes, and a size below the body's length gives no filler.
    std::string padding = bytes > body.size() ? std::string(bytes - body.size(), '%') : std::string();
    return body + "%" + padding + "\ntrailer\n<< /Root 1 0 R >>\n%%EOF\n";
}

}  // namespace

using pelnatest::readFile;

using pelnatest::writeFile;

std::string imageLoadEntry(const ImageLoadEntry& entry)
{
    // An empty value becomes a self-closed element: SPEC with no value gives <SPEC/>, with
    // DEF_2001_8 it gives <SPEC>DEF_2001_8</SPEC>. Values go in unescaped, so they must not hold
    // markup characters.
    const auto element = [](const std::string& name, const std::string& value) {
        return value.empty() ? "<" + name + "/>" : "<" + name + ">" + value + "</" + name + ">";
    };
    return "<loadmapitem>" + element("管理ファイル名", entry.file) + element("DTDファイル名", entry.dtd) +
           element("DTDバージョン", entry.version) + element("フォルダ名", entry.folder) +
           element("PelnaID", entry.pelnaId) + element("SPEC", entry.spec) + "<DEPENDENCY>0</DEPENDENCY>" +
           element("適用要領基準", entry.applied) + "</loadmapitem>\n";
}

// The cast is to a reference, so an object whose XML data role is of another type throws
// std::bad_cast instead of giving null.
PelnaXmlData& recordOf(IPelna* object)
{
    return dynamic_cast<PelnaXmlData&>(object->getRole(ROLE_XMLDATA));
}

// GoogleTest finds this by its name and argument type and uses it to print both snapshots when a
// comparison fails.
void PrintTo(const ProjectSnapshot& shot, std::ostream* out)
{
    *out << "types:";
    for (unsigned type : shot.types)
        *out << " " << type;
    for (const auto& report : shot.reports) {
        *out << "\nreport:";
        for (const std::string& value : report)
            *out << " [" << value << "]";
    }
    *out << "\nindex:";
    for (const std::string& value : shot.index)
        *out << " [" << value << "]";
}

BOOL RequestFrame::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (message != WM_USER)
        return CFrameWnd::OnWndMsg(message, wParam, lParam, result);
    // A refresh is counted but not consumed; it still goes on to the command target below.
    if (wParam == 24782)
        ++refreshes;
    // lParam is not a bag for every request: a direct read may carry plain path text. The pointer
    // may therefore be used as a bag only after the id has been checked.
    auto* bag = reinterpret_cast<veltro::CommandParameter*>(lParam);
    if (wParam == 32793 && bag) {
        // The message is copied out before the bag goes. The frame owns a check result's bag and
        // deletes it even when it holds no CheckResult, so a sender must allocate it with new and
        // not touch it afterwards.
        if (auto* finding = veltro::getFirstParameter<CheckResult>(bag, "CheckResult"))
            findings.push_back(finding->message);
        delete bag;
        if (result)
            *result = 1;
        return TRUE;
    }
    // Looked up on every request, so the frame keeps no pointer to a manager that may be replaced;
    // with none registered the answer is 0.
    auto* target = dynamic_cast<veltro::ControllerManager*>(
        CoreMain::getManager({PRODUCT, veltro::ControllerManager::MANAGER_ID}));
    const LRESULT answer =
        target ? target->OnCmdMsg(static_cast<UINT>(wParam), CODE_COMMAND, reinterpret_cast<void*>(lParam), nullptr)
               : 0;
    if (result)
        *result = answer;
    return TRUE;
}

void MediaFixture::SetUp()
{
    char pattern[] = "/tmp/mediaread-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    root = pattern;
    // The master set is this process's, put back before each case: the masters the core read of
    // it stay read.
    const testsupport::SharedMasterSet masters = testsupport::sharedUserMasterSet(PRODUCT);
    ::setenv("XDG_DATA_HOME", masters.dataHome.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    ::setenv("TMPDIR", (root / "tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
    fs::create_directories(root / "config");
    fs::create_directories(root / "tmp");
    userSet = masters.userSet;
    // The configuration and a subclass's edits must be on disk before the registry is reloaded and
    // the core initialized, or the case would run on the unedited masters.
    writeFile(userSet / "PELNA.XML", testsupport::coreConfig(9));
    editMasters(userSet);
    pelna::reloadRegistry();
    CoreMain::initialize(PRODUCT);
    install(new tarnel::DesignCommandUtils({PRODUCT, veltro::CommandUtils::MANAGER_ID}));
    install<veltro::CommandManager>();
    install<veltro::ChangeManager>();
    install<veltro::ThreadManager>();
    install<veltro::LogManager>();
    // The pointer is kept because openProject() switches the project between open and closed by
    // setting this manager's tree.
    windows = new MediaWindowManager({PRODUCT, MediaWindowManager::MANAGER_ID});
    install(windows);
    auto* controllers = new veltro::ControllerManager({PRODUCT, veltro::ControllerManager::MANAGER_ID});
    controllers->appendController(new tarnel::DesignImageController(PRODUCT));
    install(controllers);

    frame = new RequestFrame;
    ASSERT_TRUE(frame->Create(nullptr, "Pelnaアシスト", WS_OVERLAPPEDWINDOW, RECT{0, 0, 600, 400}));
    app.m_pMainWnd = frame;

    PelnaTypeMasterInitializer initializer(PRODUCT);
    // Selects the guideline version per folder. The object-type master made from it is what
    // buildProject() reads, so both steps come before it.
    ASSERT_TRUE(initializer.initData({{0, "DEFAULT"}, {INDEX_FOLDER, INDEX_100}, {REPORT_FOLDER, REPORT_100}}));
    ASSERT_NE(initializer.makePelnaTypeMaster(), nullptr);
    buildProject();
}

void MediaFixture::TearDown()
{
    // The project goes first, while the managers that hold it are still registered.
    removeProject();
    app.m_pMainWnd = nullptr;
    // GoogleTest runs TearDown even after a fatal failure in SetUp, so the frame may never have
    // been made.
    if (frame) {
        frame->DestroyWindow();
        delete frame;
    }
    for (unsigned id : {109u, 108u, 105u, 104u, 103u, 102u, 101u, 1u, 2u, 9u, 8u, 7u, 6u, 5u, 4u, 3u})
        CoreMain::appendManager({PRODUCT, id}, nullptr);
    std::error_code ignored;
    fs::remove_all(root, ignored);
}

void MediaFixture::removeProject()
{
    // The tree is emptied before the objects because its nodes refer to them.
    CoreMain::getHierarchyManager(PRODUCT)->removeAll();
    CoreMain::getObjectManager(PRODUCT)->removeAll();
}

void MediaFixture::buildProject()
{
    auto master = types();
    // The master counts its entries from 1 to getCount() inclusive.
    for (unsigned i = 1; i <= master->getCount(); ++i) {
        const unsigned id = master->indexOf(i).getParam(PelnaTypeMasterOperator::PRT_PELNAID).toUInt();
        // Only types with create type 1 belong to a new project; report files, for instance,
        // arrive later through fillProject().
        if (master->getCreateType(id) != 1)
            continue;
        if (id == 0) {
            create(0, nullptr);
            continue;
        }
        // The parent is searched in the tree built so far, so the master has to list a parent
        // ahead of its children; otherwise the assertion stops the build.
        IPelna* parent = first(master->getParentID(id));
        ASSERT_NE(parent, nullptr) << id;
        create(id, parent->getTreeMainRef());
    }
}

void MediaFixture::fillProject()
{
    for (const char* name : {"a.pdf", "b.pdf"}) {
        const fs::path file = root / "source" / name;
        writeFile(file, pdfText(2048));
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        // The target is the runtime id of the folder object, not its type id 2000.
        bag->setTarget(new unsigned(first(REPORT_FOLDER)->getID()));
        ASSERT_TRUE(veltro::processCommandWithParameter(24682, bag)) << name;
    }
    const std::vector<IPelna*> reports = all(REPORT_FILE);
    ASSERT_EQ(reports.size(), 2u);
    // 報告書ファイル名 is not set here: registering the file has already filled it, for example with
    // REPORT01.PDF.
    recordOf(reports[0]).setData("報告書名", "第1編 設計報告書");
    recordOf(reports[0]).setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    recordOf(reports[0]).setData("受注者説明文", "説明");
    recordOf(reports[1]).setData("報告書名", "第2編 資料");
    recordOf(reports[1]).setData("報告書ファイル作成ソフトウェア名", "Writer 2.0");
    PelnaXmlData& index = recordOf(first(INDEX_FOLDER));
    index.setData("業務名称", "○○川流域治水計画業務");
    index.setData("主な業務の内容", "1");
    index.setData("西側境界座標経度", "1394516");
    index.setData("受注者名", "○○建設コンサルタント");
}

// A small mediaSize spreads the image over DISK01, DISK02 and so on beside each other under out;
// the first is returned. Creation is checked with EXPECT, so the path comes back even after a
// failure.
fs::path MediaFixture::writeImage(long long mediaSize)
{
    IMAGE_INFO image;
    image.outputFolder = (root / "out").string();
    image.mediaSize = mediaSize;
    image.charCode = 1;
    image.specIDs = {INDEX_FOLDER, REPORT_FOLDER};
    image.optionIDs = {1, 2};
    ImageResultList written;
    pelna::ScriptedMessageBox boxes;
    EXPECT_TRUE(ImageOperator(PRODUCT).createImage(&image, written));
    return root / "out" / "DISK01";
}

ProjectSnapshot MediaFixture::snapshot()
{
    ProjectSnapshot shot;
    TreeNode* top = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    if (!top)
        return shot;
    shot.types.push_back(top->getReference()->getType().pelnaID);
    NodeIterator walk(top, true, nullptr);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        // The root was recorded before the walk, so it is skipped here and counted once even if
        // the walk yields it too.
        if (node != top)
            shot.types.push_back(node->getReference()->getType().pelnaID);
    }
    for (IPelna* report : all(REPORT_FILE)) {
        std::vector<std::string> values;
        for (const char* name : REPORT_FIELDS)
            values.push_back(recordOf(report).getData(name));
        shot.reports.push_back(values);
    }
    if (IPelna* index = first(INDEX_FOLDER)) {
        for (const char* name : INDEX_FIELDS)
            shot.index.push_back(recordOf(index).getData(name));
    }
    return shot;
}

std::vector<IPelna*> MediaFixture::all(unsigned pelnaId)
{
    std::vector<IPelna*> found;
    TreeNode* top = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    if (!top)
        return found;
    PelnaIDFilter filter(pelnaId, true);
    NodeIterator walk(top, true, &filter);
    for (TreeNode* node = walk.getNext(); node; node = walk.getNext())
        found.push_back(node->getReference());
    return found;
}

IPelna* MediaFixture::first(unsigned pelnaId)
{
    TreeNode* top = CoreMain::getHierarchyManager(PRODUCT)->getRoot();
    if (!top)
        return nullptr;
    // The root is checked on its own first, so a search for type 0 finds it whether or not the
    // walk yields it. buildProject() needs this for the root's direct children.
    if (top->getReference() && top->getReference()->getType().pelnaID == pelnaId)
        return top->getReference();
    const std::vector<IPelna*> found = all(pelnaId);
    return found.empty() ? nullptr : found.front();
}

LRESULT MediaFixture::request(unsigned id, const void* extra)
{
    // SendMessage returns only after the request has been handled, so the result is the target's
    // answer and extra needs to live no longer than this call. A bag on the caller's stack is fine
    // except with id 32793, whose bag the frame deletes.
    return ::SendMessage(frame->GetSafeHwnd(), WM_USER, id, reinterpret_cast<LPARAM>(extra));
}

}  // namespace mediatest
