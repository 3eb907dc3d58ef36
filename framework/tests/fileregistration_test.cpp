#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/commandmanager.h"
#include "framework/commands/templaterequest.h"
#include "framework/controllers/templateapplycontroller.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/controller.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/helpers.h"
#include "registrationfixture.h"
#include "testcommands.h"

namespace {

using namespace regtest;
using brisco::IPelna;

class FileRegistrationTest : public RegistrationFixture {
protected:
    veltro::CommandManager* stack()
    {
        return brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }
    std::string pathOf(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaRealFile&>(file->getRole(brisco::ROLE_REALFILE)).getPath();
    }
    brisco::PelnaXmlData& dataOf(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }
};

TEST_F(FileRegistrationTest, aFileGoesBeforeTheFirstSubFolderWithItsAutomaticValues)
{
    const std::string path = makeFile("第1章.pdf");
    ASSERT_TRUE(registerFile(path, report->getID()));
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, REPORT_FILE, ORG_FOLDER}));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(pathOf(file), path);
    EXPECT_EQ(dataOf(file).getData("報告書ファイル日本語名"), "第1章.pdf");
    EXPECT_EQ(dataOf(file).getData("filepath"), path);
    EXPECT_EQ(seenIds, (std::vector<unsigned>{24682}));
    EXPECT_EQ(stack()->getUndoListCount(), 1u);
}

TEST_F(FileRegistrationTest, aRefusedFileLeavesOneLogEntryAndNoObject)
{
    struct Case {
        const char* name;
        bool intoReportXml;
        unsigned kind;
        std::string content;
        std::string remarks;
    };
    const std::string twice = makeFile("twice.pdf");
    ASSERT_TRUE(registerFile(twice, report->getID()));
    // Each entry names the file it refused; a refused extension is told the ones the folder takes.
    const Case cases[] = {
        {"twice.pdf", false, 0, "既に同じファイルが登録されています。" + twice, ""},
        {"memo.txt", false, 1, "登録されていない拡張子のため、ファイル登録に失敗。" + makeFile("memo.txt"),
         "このフォルダに登録できる拡張子: PDF"},
        {"inside.pdf", true, 1, "登録不可能な箇所に登録しようとしたため、ファイル登録の中止。" + makeFile("inside.pdf"),
         "登録先の確認。"},
    };
    IPelna* reportXml = report->getTreeMainRef()->getFirstChild()->getReference();
    for (const Case& c : cases) {
        seenItems.clear();
        const std::string path = c.name == std::string("twice.pdf") ? twice : makeFile(c.name);
        EXPECT_FALSE(registerFile(path, c.intoReportXml ? reportXml->getID() : report->getID())) << c.name;
        ASSERT_EQ(seenItems.size(), 1u) << c.name;
        EXPECT_EQ(seenItems[0].kind, c.kind) << c.name;
        EXPECT_EQ(seenItems[0].title, "ファイル登録") << c.name;
        EXPECT_EQ(seenItems[0].content, c.content) << c.name;
        EXPECT_EQ(seenItems[0].remarks, c.remarks) << c.name;
    }
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, REPORT_FILE, ORG_FOLDER}));
    EXPECT_EQ(stack()->getUndoListCount(), 1u);
}

TEST_F(FileRegistrationTest, theSamePathInAnotherFolderAndAnotherCaseIsAnotherFile)
{
    const std::string path = makeFile("report.pdf");
    ASSERT_TRUE(registerFile(path, report->getID()));
    EXPECT_TRUE(registerFile(path, org->getID()));
    EXPECT_TRUE(registerFile(makeFile("REPORT.pdf"), report->getID()));
    EXPECT_TRUE(logContents().empty());
}

TEST_F(FileRegistrationTest, theRegistrationMaximumRemovesTheExtraFile)
{
    for (unsigned i = 0; i < REPORT_LIMIT; ++i)
        ASSERT_TRUE(registerFile(makeFile("r" + std::to_string(i) + ".pdf"), report->getID()));
    EXPECT_FALSE(registerFile(makeFile("one-more.pdf"), report->getID()));
    EXPECT_EQ(logContents(), (std::vector<std::string>{"ファイルの登録数が上限を超えました。"}));
    EXPECT_EQ(seenItems.at(0).kind, 1u);
    EXPECT_EQ(childTypes(report).size(), 3u + REPORT_LIMIT);
}

TEST_F(FileRegistrationTest, undoRemovesTheFileAndRedoBringsBackTheSameObject)
{
    ASSERT_TRUE(registerFile(makeFile("undo.pdf"), report->getID()));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    const unsigned id = file->getID();

    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(lastRegistered(REPORT_FILE), nullptr);
    EXPECT_EQ(object(id), nullptr);
    EXPECT_EQ(seenIds, (std::vector<unsigned>{24682, 24684}));

    ASSERT_TRUE(stack()->redo());
    EXPECT_EQ(lastRegistered(REPORT_FILE), file);
    EXPECT_EQ(object(id), file);
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, REPORT_FILE, ORG_FOLDER}));
    EXPECT_EQ(stack()->getUndoListCount(), 1u);
}

TEST_F(FileRegistrationTest, aHookThatRefusesLeavesNoFileBehind)
{
    for (const char* hook : {"before", "action", "after"}) {
        ::setenv("FIXTURE_REGISTER_REFUSE", hook, 1);
        EXPECT_FALSE(registerFile(makeFile(std::string(hook) + ".pdf"), report->getID())) << hook;
        EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, ORG_FOLDER})) << hook;
    }
    EXPECT_EQ(stack()->getUndoListCount(), 0u);
}

TEST_F(FileRegistrationTest, undoOfARemovalPutsTheFileBackBeforeItsOldNextSibling)
{
    ASSERT_TRUE(registerFile(makeFile("first.pdf"), report->getID()));
    IPelna* first = lastRegistered(REPORT_FILE);
    ASSERT_TRUE(registerFile(makeFile("second.pdf"), report->getID()));
    IPelna* second = lastRegistered(REPORT_FILE);

    auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
    bag->setTarget(new unsigned(first->getID()));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
    EXPECT_EQ(object(first->getID()), nullptr);
    EXPECT_EQ(report->getTreeMainRef()->getFirstChild()->getNextSibling()->getNextSibling()->getReference(), second);

    ASSERT_TRUE(stack()->undo());
    brisco::TreeNode* third = report->getTreeMainRef()->getFirstChild()->getNextSibling()->getNextSibling();
    EXPECT_EQ(third->getReference(), first);
    EXPECT_EQ(third->getNextSibling()->getReference(), second);
}

// The undo of a removal brings back exactly the file that was removed: the registration's checks
// and automatic values do not run again, so nothing refuses it or overwrites what was typed.
TEST_F(FileRegistrationTest, undoOfARemovalBringsBackTheVeryFileWithItsRecord)
{
    struct Case {
        const char* what;
        std::function<IPelna*()> registered;
        const char* refusedHook;
    };
    const auto plain = [this](const std::string& name) {
        return [this, name]() -> IPelna* {
            return registerFile(makeFile(name), report->getID()) ? lastRegistered(REPORT_FILE) : nullptr;
        };
    };
    const Case cases[] = {
        {"a value typed into the record", plain("typed.pdf"), nullptr},
        {"an extension the master does not list, read from a medium",
         [this]() -> IPelna* {
             auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
             bag->setParameter("Path", new std::string(makeFile("read.txt")), nullptr);
             bag->setParameter("ReadImage", new bool(true), nullptr);
             bag->setTarget(new unsigned(report->getID()));
             return veltro::processCommandWithParameter(24682, bag) ? lastRegistered(REPORT_FILE) : nullptr;
         },
         nullptr},
        {"a guideline whose check before a registration now refuses", plain("refused.pdf"), "before"},
    };
    for (const Case& c : cases) {
        IPelna* file = c.registered();
        ASSERT_NE(file, nullptr) << c.what;
        const unsigned id = file->getID();
        const std::string path = pathOf(file);
        dataOf(file).setData("報告書ファイル日本語名", "typed by the user");
        brisco::TreeNode* next = file->getTreeMainRef()->getNextSibling();
        const unsigned undoSteps = stack()->getUndoListCount();

        auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(id));
        ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag)) << c.what;
        ASSERT_EQ(object(id), nullptr) << c.what;
        seenItems.clear();
        if (c.refusedHook)
            ::setenv("FIXTURE_REGISTER_REFUSE", c.refusedHook, 1);
        const bool undone = stack()->undo();
        ::unsetenv("FIXTURE_REGISTER_REFUSE");
        ASSERT_TRUE(undone) << c.what;

        ASSERT_EQ(object(id), file) << c.what;
        ASSERT_NE(file->getTreeMainRef(), nullptr) << c.what;
        EXPECT_EQ(file->getTreeMainRef()->getNextSibling(), next) << c.what;
        EXPECT_EQ(pathOf(file), path) << c.what;
        EXPECT_EQ(dataOf(file).getData("報告書ファイル日本語名"), "typed by the user") << c.what;
        EXPECT_TRUE(seenItems.empty()) << c.what;
        EXPECT_EQ(stack()->getUndoListCount(), undoSteps) << c.what;
    }
}

TEST_F(FileRegistrationTest, theDuplicateCheckAndThePlaceFollowUndoRedoAndRemoval)
{
    const std::string path = makeFile("again.pdf");
    auto removeLast = [this] {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
        bag->setTarget(new unsigned(lastRegistered(REPORT_FILE)->getID()));
        return veltro::processCommandWithParameter(24684, bag);
    };
    struct Step {
        const char* name;
        std::function<bool()> change;
        bool registers;
    };
    const Step steps[] = {
        {"first", [] { return true; }, true},
        {"twice", [] { return true; }, false},
        {"undone and redone", [this] { return stack()->undo() && stack()->redo(); }, false},
        {"undone", [this] { return stack()->undo(); }, true},
        {"removed", removeLast, true},
        {"that registration and the removal undone", [this] { return stack()->undo() && stack()->undo(); }, false},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(step.change()) << step.name;
        EXPECT_EQ(registerFile(path, report->getID()), step.registers) << step.name;
        const std::vector<unsigned> types = childTypes(report);
        EXPECT_EQ(std::count(types.begin(), types.end(), REPORT_FILE), 1) << step.name;
        EXPECT_EQ(types.back(), ORG_FOLDER) << step.name;
    }
}

TEST_F(FileRegistrationTest, aVirtualFileIsNamedAfterItsTypeAndRespectsItsMaximum)
{
    ASSERT_TRUE(registerVirtual(report->getID()));
    IPelna* memo = lastRegistered(VIRTUAL_FILE);
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->getName(), "新規報告書メモ");
    EXPECT_EQ(childTypes(report), (std::vector<unsigned>{2001, 2002, VIRTUAL_FILE, ORG_FOLDER}));

    EXPECT_FALSE(registerVirtual(report->getID()));
    ASSERT_EQ(seenItems.size(), 1u);
    EXPECT_EQ(seenItems[0].kind, 1u);
    EXPECT_EQ(seenItems[0].title, "ファイル登録");
    EXPECT_EQ(seenItems[0].content, "仮想ファイルの登録数が上限を超えました。");
    EXPECT_EQ(childTypes(report).size(), 4u);

    const unsigned id = memo->getID();
    ASSERT_TRUE(stack()->undo());
    EXPECT_EQ(lastRegistered(VIRTUAL_FILE), nullptr);
    ASSERT_TRUE(stack()->redo());
    EXPECT_EQ(object(id), memo);
}

}  // namespace

namespace {

using namespace regtest;

// Takes the template requests of new registrations, notes their targets and answers whether the
// template was applied (while `applies` is true).
class TemplateRequests : public veltro::Controller {
public:
    TemplateRequests(std::vector<unsigned>* targets, const bool* applies)
        : Controller(PRODUCT), m_targets(targets), m_applies(applies)
    {
    }
    int OnCommand(unsigned id, void* extra) override
    {
        if (id != 32826)
            return 0;
        std::unique_ptr<veltro::CommandParameter> bag(static_cast<veltro::CommandParameter*>(extra));
        m_targets->push_back(*veltro::getFirstParameter<unsigned>(bag.get(), "Target"));
        *veltro::getFirstParameter<bool>(bag.get(), veltro::TEMPLATE_ANSWER_KEY) = *m_applies;
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

private:
    std::vector<unsigned>* m_targets;
    const bool* m_applies;
};

class RegistrationRequestTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->appendController(new TemplateRequests(&templates, &applies));
    }
    bool registerWhileReading(const std::string& path)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(path), nullptr);
        bag->setParameter("ReadImage", new bool(true), nullptr);
        bag->setTarget(new unsigned(report->getID()));
        return veltro::processCommandWithParameter(24682, bag);
    }
    std::vector<unsigned> templates;
    bool applies = true;
};

TEST_F(RegistrationRequestTest, onlyAFreshRegistrationAsksForTheTemplate)
{
    ASSERT_TRUE(registerFile(makeFile("fresh.pdf"), report->getID()));
    const unsigned id = lastRegistered(REPORT_FILE)->getID();
    EXPECT_EQ(templates, (std::vector<unsigned>{id}));
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ASSERT_TRUE(stack->undo());
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(templates, (std::vector<unsigned>{id}));
}

// The template is applied inside the registration: when it cannot be, the registration fails,
// leaves no object and no step, and the log tab names the file and why.
TEST_F(RegistrationRequestTest, aRegistrationWhoseTemplateCannotBeAppliedFails)
{
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const std::vector<unsigned> children = childTypes(report);
    const std::string path = makeFile("refused.pdf");
    applies = false;
    EXPECT_FALSE(registerFile(path, report->getID()));
    EXPECT_EQ(templates.size(), 1u);
    EXPECT_EQ(childTypes(report), children);
    EXPECT_EQ(stack->getUndoListCount(), 0u);
    ASSERT_EQ(seenItems.size(), 1u);
    EXPECT_EQ(seenItems[0].kind, 0u);
    EXPECT_EQ(seenItems[0].title, "ファイル登録");
    EXPECT_EQ(seenItems[0].content, "テンプレートを適用できなかったため、ファイル登録に失敗。" + path);

    applies = true;
    EXPECT_TRUE(registerFile(path, report->getID()));
    EXPECT_EQ(stack->getUndoListCount(), 1u);
}

TEST_F(RegistrationRequestTest, aFileReadFromAMediumSkipsTheChecksTheValuesAndTheTemplate)
{
    const std::string text = makeFile("read.txt");
    ASSERT_TRUE(registerWhileReading(text));
    IPelna* file = lastRegistered(REPORT_FILE);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA)).getData("報告書ファイル日本語名"), "");
    EXPECT_FALSE(registerWhileReading(text));
    EXPECT_TRUE(templates.empty());
    EXPECT_TRUE(seenItems.empty());
}

}  // namespace

namespace {

using namespace regtest;

// A command that fails after one change whose undo record answers as it is told.
class FailingAfterAChange : public veltro::ICommand {
public:
    FailingAfterAChange(fwtest::Trace* trace, bool takesBack)
        : ICommand({PRODUCT, 24682, 1}), m_trace(trace), m_takesBack(takesBack)
    {
        setName("登録");
        setParameter(new veltro::CommandParameter(getType()));
    }
    veltro::Reciver* createReceiver() override { return new Receiver(this); }

private:
    class Receiver : public veltro::Reciver {
    public:
        explicit Receiver(FailingAfterAChange* command)
            : Reciver(command->getMement(), command->getParameter()), m_command(command)
        {
        }
        bool action() override
        {
            getMement()->appendMement(new fwtest::TraceMement(m_command->m_trace, "change", m_command->m_takesBack));
            return false;
        }

    private:
        FailingAfterAChange* m_command;
    };

    fwtest::Trace* m_trace;
    bool m_takesBack;
};

// A failed command is taken back; when that take-back refuses, part of the change stays: the
// project is marked modified and the log tab says so, at top level and nested alike. A take-back
// that works is a clean refusal: no entry, the project as it was.
TEST_F(FileRegistrationTest, aFailedCommandWhoseTakeBackRefusesIsNoCleanRefusal)
{
    auto* utils = brisco::fetchManager<veltro::CommandUtils>(PRODUCT, veltro::CommandUtils::MANAGER_ID);
    for (const bool nested : {false, true}) {
        for (const bool takesBack : {true, false}) {
            SCOPED_TRACE(std::string(nested ? "nested" : "top level") + (takesBack ? ", taken back" : ", refused"));
            fwtest::Trace trace;
            seenItems.clear();
            utils->modified(false);
            auto* command = new FailingAfterAChange(&trace, takesBack);
            if (nested) {
                EXPECT_FALSE(utils->inProcessCommand(command));
                delete command;
            } else {
                EXPECT_FALSE(utils->processCommand(command));
            }
            EXPECT_EQ(trace.events, (std::vector<std::string>{"undo change"}));
            EXPECT_EQ(utils->modified(), !takesBack);
            if (takesBack) {
                EXPECT_TRUE(seenItems.empty());
                continue;
            }
            ASSERT_EQ(seenItems.size(), 1u);
            EXPECT_EQ(seenItems[0].kind, 0u);
            EXPECT_EQ(seenItems[0].title, "登録");
            EXPECT_EQ(seenItems[0].content,
                      "処理に失敗しましたが、途中までの変更を元に戻すことができませんでした。プロジェクトの内容を確かめてください。");
        }
    }
    EXPECT_EQ(stack()->getUndoListCount(), 0u);
}

}  // namespace

namespace {

using namespace regtest;

// The program's own template controller answers the request it takes: a template applied (here
// none is set for the type, which is no failure) lets the registration go on.
class TemplateControllerTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        brisco::fetchManager<veltro::ControllerManager>(PRODUCT, veltro::ControllerManager::MANAGER_ID)
            ->appendController(new veltro::TemplateApplyController(PRODUCT));
    }
};

TEST_F(TemplateControllerTest, aTemplateStepThatSucceedsLetsTheRegistrationGoOn)
{
    ASSERT_TRUE(registerFile(makeFile("applied.pdf"), report->getID()));
    EXPECT_NE(lastRegistered(REPORT_FILE), nullptr);
    EXPECT_TRUE(seenItems.empty());
}

}  // namespace
