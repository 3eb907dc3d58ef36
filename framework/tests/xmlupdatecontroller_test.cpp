// Element edits sent to the main window as 32771: a plain element becomes one
// undoable update; an element marked for propagation asks the rule module and
// renumbers the following report files as one undo step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <list>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "core/runtime/treenode.h"
#include "framework/controllers/xmlupdatecontroller.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/tests/testids.h"
#include "platform/win/scriptedmessagebox.h"
#include "registrationfixture.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::IPelna;

using frameworktest::XML_UPDATE;
using frameworktest::UNDO;
const char* const PLAIN_ITEM = "報告書名";
const char* const PROPAGATED = "報告書ファイル日本語名";
using frameworktest::FILE_NAME;
const char* const ORIGINAL_FILE_NAME = "報告書オリジナルファイル名";

class XMLUpdateControllerTest : public RegistrationFixture {
protected:
    // The Japanese name and the file name of a report file are carried on to
    // the files after it.
    void editMasters(const fs::path& user) override
    {
        addSpecialCode(user, PROPAGATED, 14, 24);
        addSpecialCode(user, FILE_NAME, 1, 24);
    }

    void SetUp() override
    {
        RegistrationFixture::SetUp();
        if (HasFatalFailure())
            return;
        for (const char* name : {"a.pdf", "b.pdf", "c.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
        stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    }

    static brisco::PelnaXmlData& record(IPelna* file)
    {
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }

    void setValues(const char* element, const std::vector<std::string>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            record(files[i]).setData(element, values[i]);
    }

    std::vector<std::string> values(const char* element)
    {
        std::vector<std::string> found;
        for (IPelna* file : files)
            found.push_back(record(file).getData(element));
        return found;
    }

    // Sends the edit as the input grid does; the bag may carry more keys.
    LRESULT sendEdit(IPelna* file, const std::string& element, const std::string& value,
                     veltro::CommandParameter* bag = nullptr)
    {
        if (!bag)
            bag = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 1});
        bag->setTarget(new unsigned(file->getID()));
        bag->setParameter("ElementName", new std::string(element), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        return ::SendMessage(frameHandle, WM_USER, XML_UPDATE, reinterpret_cast<LPARAM>(bag));
    }

    std::vector<IPelna*> files;
    veltro::CommandManager* stack = nullptr;
};

TEST_F(XMLUpdateControllerTest, aPlainEditIsOneUndoableUpdateThatKeepsTheSendersBag)
{
    const std::vector<std::string> before = values(PLAIN_ITEM);
    const unsigned undoBefore = stack->getUndoListCount();
    auto* bag = new veltro::CommandParameter({PRODUCT, XML_UPDATE, 1});
    bag->setParameter("CheckElement", new bool(false), nullptr);
    EXPECT_EQ(sendEdit(files[0], PLAIN_ITEM, "NEW.PDF", bag), 1);
    EXPECT_EQ(record(files[0]).getData(PLAIN_ITEM), "NEW.PDF");
    EXPECT_EQ(values(PLAIN_ITEM)[1], before[1]);
    EXPECT_EQ(stack->getUndoListCount(), undoBefore + 1);
    // The bag travels on as the command's own, with the sender's other keys.
    EXPECT_NE(bag->getCommand(), nullptr);
    EXPECT_TRUE(bag->isExistParameter("CheckElement"));
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    EXPECT_EQ(values(PLAIN_ITEM), before);
}

TEST_F(XMLUpdateControllerTest, aPropagatedEditWithoutAnEditCheckInTheGuidelineChangesNothing)
{
    setValues(PROPAGATED, {"A001.PDF", "A002.PDF", "A003.PDF"});
    const unsigned undoBefore = stack->getUndoListCount();
    EXPECT_EQ(sendEdit(files[0], PROPAGATED, "A005.PDF"), 1);
    EXPECT_EQ(values(PROPAGATED), (std::vector<std::string>{"A001.PDF", "A002.PDF", "A003.PDF"}));
    EXPECT_EQ(stack->getUndoListCount(), undoBefore);
}

TEST_F(XMLUpdateControllerTest, aRefusedPropagatedEditChangesNothing)
{
    ::setenv("FIXTURE_EDIT_CHECK", "no", 1);
    setValues(PROPAGATED, {"A001.PDF", "A002.PDF", "A003.PDF"});
    EXPECT_EQ(sendEdit(files[0], PROPAGATED, "A005.PDF"), 1);
    EXPECT_EQ(values(PROPAGATED), (std::vector<std::string>{"A001.PDF", "A002.PDF", "A003.PDF"}));
}

TEST_F(XMLUpdateControllerTest, anApprovedEditRenumbersTheFollowingFilesAsOneUndoStep)
{
    struct Case {
        const char* what;
        std::vector<std::string> start;
        std::string edit;
        std::vector<int> answers;
        std::vector<std::string> expected;
        std::size_t questions;
    };
    const std::vector<Case> cases = {
        {"higher number, no question", {"A001.PDF", "A002.PDF", "A003.PDF"}, "A005.PDF", {},
         {"A005.PDF", "A006.PDF", "A007.PDF"}, 0},
        {"lower number declined", {"A001.PDF", "A002.PDF", "A003.PDF"}, "A000.PDF", {IDNO},
         {"A000.PDF", "A002.PDF", "A003.PDF"}, 1},
        {"lower number accepted", {"A001.PDF", "A002.PDF", "A003.PDF"}, "A000.PDF", {IDYES},
         {"A000.PDF", "A001.PDF", "A002.PDF"}, 1},
        {"other prefix skipped", {"A001.PDF", "X002.PDF", "A003.PDF"}, "A005.PDF", {},
         {"A005.PDF", "X002.PDF", "A006.PDF"}, 0},
        {"number outgrows its width", {"B99", "B10", "B11"}, "B99", {}, {"B99", "B100", "B11"}, 0},
        {"empty value stays on the edited file", {"A001.PDF", "A002.PDF", "A003.PDF"}, "", {},
         {"", "A002.PDF", "A003.PDF"}, 0},
    };
    ::setenv("FIXTURE_EDIT_CHECK", "yes", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setValues(PROPAGATED, c.start);
        const unsigned undoBefore = stack->getUndoListCount();
        pelna::ScriptedMessageBox boxes(c.answers);
        EXPECT_EQ(sendEdit(files[0], PROPAGATED, c.edit), 1);
        EXPECT_EQ(values(PROPAGATED), c.expected);
        ASSERT_EQ(boxes.shown().size(), c.questions);
        if (c.questions) {
            EXPECT_EQ(boxes.shown()[0].text, std::string("以降のファイルの") + PROPAGATED + "を連番で振り直しますか？");
        }
        EXPECT_EQ(stack->getUndoListCount(), undoBefore + 1);
        std::list<std::string> names;
        stack->getUndoList(names);
        EXPECT_EQ(names.front(), "データ更新");
        EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
        EXPECT_EQ(values(PROPAGATED), c.start);
    }
}

TEST_F(XMLUpdateControllerTest, aRenamedFileGivesItsRelatedOriginalsTheirDeliveryNameInTheSameUndoStep)
{
    ASSERT_TRUE(registerFile(makeFile("orig.doc"), org->getID()));
    IPelna* original = org->getTreeMainRef()->getFirstChild()->getReference();
    ASSERT_TRUE(original->hasRole(brisco::ROLE_XMLDATA));
    ASSERT_TRUE(dynamic_cast<brisco::PelnaRelate&>(files[0]->getRole(brisco::ROLE_RELATE)).addRelate(original));
    record(original).setData(ORIGINAL_FILE_NAME, "OLD.DOC");
    ASSERT_NE(original->getImageName(), "OLD.DOC");
    setValues(FILE_NAME, {"A001.PDF", "A002.PDF", "A003.PDF"});
    ::setenv("FIXTURE_EDIT_CHECK", "yes", 1);

    EXPECT_EQ(sendEdit(files[0], FILE_NAME, "A005.PDF"), 1);
    EXPECT_EQ(values(FILE_NAME), (std::vector<std::string>{"A005.PDF", "A006.PDF", "A007.PDF"}));
    EXPECT_EQ(record(original).getData(ORIGINAL_FILE_NAME), original->getImageName());
    EXPECT_EQ(::SendMessage(frameHandle, WM_USER, UNDO, 0), 1);
    EXPECT_EQ(values(FILE_NAME), (std::vector<std::string>{"A001.PDF", "A002.PDF", "A003.PDF"}));
    EXPECT_EQ(record(original).getData(ORIGINAL_FILE_NAME), "OLD.DOC");
}

TEST(XMLUpdateControllerNames, aNameSplitsIntoPrefixTrailingDigitsAndExtension)
{
    struct Case {
        std::string text, prefix, digits, ext;
    };
    const std::vector<Case> cases = {
        {"A001.PDF", "A", "001", ".PDF"}, {"123", "", "123", ""},      {"ABC", "ABC", "", ""},
        {"a.b.C12.txt", "a.b.C", "12", ".txt"}, {"", "", "", ""},     {"第1章02.jpg", "第1章", "02", ".jpg"},
    };
    veltro::XMLUpdateController controller(PRODUCT);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string prefix = "x", digits = "y";
        controller.devideName(c.text, prefix, digits);
        EXPECT_EQ(prefix, c.prefix);
        EXPECT_EQ(digits, c.digits);
        EXPECT_EQ(controller.getExt(c.text), c.ext);
    }
}

}  // namespace
