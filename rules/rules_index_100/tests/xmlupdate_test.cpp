// Command 32771 on the records of a project built from the shipped masters:
// the value is written with an undo record, a delivery-name element keeps its
// extension, and undo gives the old value back.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "design/tests/recordingmainwindow.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/icommand.h"
#include "framework/kernel/logmanager.h"
#include "framework/kernel/threadmanager.h"
#include "framework/tests/kernelfixture.h"
#include "indexfixture.h"

namespace fs = std::filesystem;
using namespace brisco;
using namespace indextest;

namespace {

class XmlUpdate : public IndexModule {
protected:
    void SetUp() override
    {
        IndexModule::SetUp();
        utils = install<veltro::CommandUtils>();
        stack = install<veltro::CommandManager>();
        install<veltro::ChangeManager>();
        install<veltro::LogManager>();
        folder = create(2000, project->getTreeMainRef());
    }

    void TearDown() override
    {
        for (auto it = installed.rbegin(); it != installed.rend(); ++it)
            CoreMain::appendManager({PRODUCT, *it}, nullptr);
        IndexModule::TearDown();
    }

    template <typename T>
    T* install()
    {
        auto* manager = new T({PRODUCT, T::MANAGER_ID});
        CoreMain::appendManager({PRODUCT, T::MANAGER_ID}, manager);
        installed.push_back(T::MANAGER_ID);
        return manager;
    }

    // Runs 32771 on the object; `kept` receives the bag's "ElementData" afterwards.
    bool update(IPelna* object, const std::string& element, const std::string& value, std::string* kept = nullptr)
    {
        veltro::ICommand* command = utils->createCommand(32771);
        EXPECT_NE(command, nullptr);
        auto* bag = new veltro::CommandParameter(command->getType());
        command->setParameter(bag);
        bag->setTarget(new unsigned(object->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        if (kept) {
            const bool done = utils->inProcessCommand(command);
            *kept = *static_cast<std::string*>(bag->getParameter("ElementData")->front());
            EXPECT_EQ(bag->getParameter("BeforeElementData"), nullptr);
            delete command;
            return done;
        }
        return utils->processCommand(command);
    }

    // A report record made by hand, without registration.
    IPelna* makeReport() { return report = create(2003, folder->getTreeMainRef()); }

    veltro::ICommand* createWith(unsigned id, veltro::CommandParameter* bag)
    {
        veltro::ICommand* command = utils->createCommand(id);
        EXPECT_NE(command, nullptr) << id;
        command->setParameter(bag);
        return command;
    }

    CWinApp app;
    designtest::RecordingMainWindow main;
    veltro::CommandUtils* utils = nullptr;
    veltro::CommandManager* stack = nullptr;
    IPelna* folder = nullptr;
    IPelna* report = nullptr;
    std::vector<unsigned> installed;
};

TEST_F(XmlUpdate, anIndexElementChangesAndUndoRestoresIt)
{
    record().setData("業務名称", "旧業務");
    ASSERT_TRUE(update(index, "業務名称", "新業務"));
    EXPECT_EQ(record().getData("業務名称"), "新業務");
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(record().getData("業務名称"), "旧業務");
    ASSERT_TRUE(stack->redo());
    EXPECT_EQ(record().getData("業務名称"), "新業務");
    EXPECT_TRUE(main.log.empty());
}

TEST_F(XmlUpdate, theValueTheRecordHoldsStillLeavesAnUndoRecordAndIsAnnounced)
{
    std::vector<unsigned> notified;
    auto* changes = dynamic_cast<veltro::ChangeManager*>(CoreMain::getManager({PRODUCT, veltro::ChangeManager::MANAGER_ID}));
    changes->appendSubject(new fwtest::RecordingSubject({32771}, &notified));
    record().setData("業務名称", "同じ");
    ASSERT_TRUE(update(index, "業務名称", "同じ"));
    EXPECT_EQ(std::count(notified.begin(), notified.end(), 32771u), 1);
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(record().getData("業務名称"), "同じ");
}

TEST_F(XmlUpdate, aReportElementChangesAndUndoRestoresIt)
{
    makeReport();
    recordOf(report).setData("報告書名", "第1編");
    ASSERT_TRUE(update(report, "報告書名", "第2編"));
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第2編");
    ASSERT_TRUE(stack->undo());
    EXPECT_EQ(recordOf(report).getData("報告書名"), "第1編");
}

// 24682 as the user registers files into REPORT, then an edit of the delivery name.
TEST_F(XmlUpdate, aRegisteredReportFileIsNamedAndKeepsTheExtensionOfItsDeliveryName)
{
    install<veltro::ThreadManager>();
    std::vector<IPelna*> registered;
    for (const char* name : {"a.pdf", "b.pdf"}) {
        const fs::path file = root / "source" / name;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "%PDF-1.4\n";
        auto* bag = new veltro::CommandParameter({PRODUCT, 24682, 1});
        bag->setParameter("Path", new std::string(file.string()), nullptr);
        bag->setTarget(new unsigned(folder->getID()));
        ASSERT_TRUE(utils->processCommand(createWith(24682, bag))) << name;
    }
    for (TreeNode* node = folder->getTreeMainRef()->getFirstChild(); node; node = node->getNextSibling()) {
        IPelna* object = node->getReference();
        if (object->getType().pelnaID == 2003)
            registered.push_back(object);
    }
    ASSERT_EQ(registered.size(), 2u);
    EXPECT_EQ(recordOf(registered[0]).getData("報告書ファイル名"), "REPORT01.PDF");
    EXPECT_EQ(recordOf(registered[1]).getData("報告書ファイル名"), "REPORT02.PDF");

    main.log.clear();
    ASSERT_TRUE(update(registered[0], "報告書ファイル名", "REPORT01.DOC"));
    EXPECT_EQ(recordOf(registered[0]).getData("報告書ファイル名"), "REPORT01.PDF");
    EXPECT_EQ(registered[0]->getImageName(), "REPORT01.PDF");
    ASSERT_EQ(main.log.size(), 1u);
    EXPECT_EQ(main.log[0].content, "拡張子を変更することはできません。");
}

TEST_F(XmlUpdate, anEmptyElementNameWithAnEmptyValueChangesNothing)
{
    record().setData("業務名称", "旧業務");
    EXPECT_FALSE(update(index, "", ""));
    EXPECT_EQ(record().getData("業務名称"), "旧業務");
    EXPECT_FALSE(stack->undo());
}

struct NameCase {
    const char* before;
    const char* edited;
    const char* kept;
    bool refused;
};

class DeliveryNameElement : public XmlUpdate, public ::testing::WithParamInterface<NameCase> {};

TEST_P(DeliveryNameElement, keepsItsExtension)
{
    const NameCase& c = GetParam();
    makeReport();
    recordOf(report).setData("報告書ファイル名", c.before);
    std::string kept;
    EXPECT_TRUE(update(report, "報告書ファイル名", c.edited, &kept));
    EXPECT_EQ(recordOf(report).getData("報告書ファイル名"), c.kept);
    EXPECT_EQ(kept, c.kept);
    if (c.refused) {
        ASSERT_EQ(main.log.size(), 1u);
        EXPECT_EQ(main.log[0].title, "報告書ファイル名");
        EXPECT_EQ(main.log[0].content, "拡張子を変更することはできません。");
    } else {
        EXPECT_TRUE(main.log.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DeliveryNameElement,
                         ::testing::Values(NameCase{"A.PDF", "B.PDF", "B.PDF", false},
                                           NameCase{"A.PDF", "A.DOC", "A.PDF", true},
                                           NameCase{"", "A.DOC", "A.DOC", false}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             return "case" + std::to_string(info.index);
                         });

}  // namespace
