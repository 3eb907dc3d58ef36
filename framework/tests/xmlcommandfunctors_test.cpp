// The per-cell builders of cut, paste and attribute copy: the commands and
// keys each appends to its macro, and the macro run as one undo step.

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/helpers.h"
#include "framework/kernel/icommand.h"
#include "framework/xmlinput/xmlcommandfunctors.h"
#include "registrationfixture.h"
#include "schemaedit.h"
#include "framework/tests/testids.h"

namespace {

namespace fs = std::filesystem;
using namespace regtest;
using brisco::IPelna;
using Values = std::list<std::string>;

const char* const PLAIN = "報告書名";
using frameworktest::PARENT;
using frameworktest::REPEATED;

// A cell as the grid's selection gives it: object, element and text only.
veltro::ElementDataInfo cell(unsigned id, const std::string& name, const std::string& data)
{
    // The fields not set here keep their defaults, so a functor that needs the occurrence has to
    // find it from the text.
    veltro::ElementDataInfo info;
    info.objectId = id;
    info.elementName = name;
    info.elementData = data;
    return info;
}

// What one built command carries.
struct Built {
    unsigned id;
    unsigned target;
    std::string name, data;
    // Null when the command names no occurrence. This and the bag point into the macro's commands,
    // so tests read them before the macro is run.
    const int* generalInt;
    veltro::CommandParameter* bag;
};

class XmlCommandFunctorsTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // A failed ASSERT in the base setup returns from that function alone; without this check
        // the lines below would go on with a report that may not exist.
        if (HasFatalFailure())
            return;
        for (const char* name : {"a.pdf", "b.pdf"}) {
            ASSERT_TRUE(registerFile(makeFile(name), report->getID()));
            files.push_back(lastRegistered(REPORT_FILE));
        }
        macro.reset(veltro::createMacroCommandWithParameter(24679, true));
        ASSERT_NE(macro, nullptr);
    }

    static brisco::PelnaXmlData& record(IPelna* file)
    {
        // A cast to a reference throws when the role is of another type, so a wrong role ends the
        // test here instead of giving a null pointer.
        return dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    }

    std::vector<Built> built()
    {
        std::list<veltro::ICommand*> commands;
        macro->getCommandList(commands);
        std::vector<Built> found;
        // The macro lists its commands newest first; walking backwards makes found[0] the first
        // one appended, so tests can match commands to cells by index.
        for (auto it = commands.rbegin(); it != commands.rend(); ++it) {
            veltro::CommandParameter* bag = (*it)->getParameter();
            // Target, ElementName and ElementData are dereferenced at once, so a command must
            // carry all three to be listed. GeneralInt stays a pointer because its absence is
            // itself something to check.
            found.push_back({(*it)->getType().commandId, *veltro::getFirstParameter<unsigned>(bag, "Target"),
                             *veltro::getFirstParameter<std::string>(bag, "ElementName"),
                             *veltro::getFirstParameter<std::string>(bag, "ElementData"),
                             veltro::getFirstParameter<int>(bag, "GeneralInt"), bag});
        }
        return found;
    }

    std::vector<IPelna*> files;
    std::unique_ptr<veltro::MacroCommand> macro;
};

TEST_F(XmlCommandFunctorsTest, cuttingPlainCellsEmptiesThemWithoutAnOccurrenceAndRunsAsOneUndoStep)
{
    record(files[0]).setData(PLAIN, "一");
    record(files[1]).setData(PLAIN, "二");
    std::list<veltro::ElementDataInfo> cells{cell(files[0]->getID(), PLAIN, "一"), cell(files[1]->getID(), PLAIN, "二")};
    for (const veltro::ElementDataInfo& each : cells)
        veltro::XmlCutFunctor(macro.get())(each);
    const std::vector<Built> commands = built();
    ASSERT_EQ(commands.size(), 2u);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        EXPECT_EQ(commands[i].id, 32771u);
        EXPECT_EQ(commands[i].target, files[i]->getID());
        EXPECT_EQ(commands[i].data, "");
        // A plain element has one value, so there is no occurrence to name.
        EXPECT_EQ(commands[i].generalInt, nullptr);
    }

    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    // Compared as a difference, so steps left by the registrations in the setup do not matter.
    const unsigned before = stack->getUndoListCount();
    // release() hands the macro over to the run; the unique_ptr must not delete it as well.
    EXPECT_TRUE(veltro::runProcessCommand(macro.release()));
    EXPECT_EQ(record(files[0]).getData(PLAIN), "");
    EXPECT_EQ(record(files[1]).getData(PLAIN), "");
    EXPECT_EQ(stack->getUndoListCount(), before + 1);
    EXPECT_TRUE(stack->undo());
    EXPECT_EQ(record(files[0]).getData(PLAIN), "一");
    EXPECT_EQ(record(files[1]).getData(PLAIN), "二");
}

TEST_F(XmlCommandFunctorsTest, aCutRepeatedCellCarriesTheFirstOccurrenceEqualWithoutCaseAndAPasteNone)
{
    ASSERT_TRUE(record(files[0]).setData(REPEATED, Values{"x", "Y", "y"}));
    const unsigned id = files[0]->getID();
    struct Case {
        std::string text;
        int index;
    };
    // "y" finds "Y" at 1 before the exact "y" at 2, since case is ignored and the first match
    // wins. "yy" gives -1 because the whole text has to match.
    for (const Case& c : {Case{"y", 1}, Case{"X", 0}, Case{"z", -1}, Case{"yy", -1}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(veltro::findRepeatIndex(cell(id, REPEATED, c.text)), c.index);
    }
    // A plain element gives -1 whatever its text, and so does an object id that belongs to
    // nothing.
    EXPECT_EQ(veltro::findRepeatIndex(cell(id, PLAIN, "")), -1);
    EXPECT_EQ(veltro::findRepeatIndex(cell(99999, REPEATED, "x")), -1);

    // Both cells name the same repeated element, but the cut looks up its occurrence while the
    // paste leaves it out, even though its text "w" would match none anyway.
    veltro::XmlCutFunctor(macro.get())(cell(id, REPEATED, "y"));
    veltro::XmlPasteFunctor(macro.get())(cell(id, REPEATED, "w"));
    const std::vector<Built> commands = built();
    ASSERT_EQ(commands.size(), 2u);
    ASSERT_NE(commands[0].generalInt, nullptr);
    EXPECT_EQ(*commands[0].generalInt, 1);
    EXPECT_EQ(commands[1].data, "w");
    EXPECT_EQ(commands[1].generalInt, nullptr);

    EXPECT_TRUE(veltro::runProcessCommand(macro.release()));
    Values now;
    record(files[0]).getData(REPEATED, now);
    // Cutting an occurrence empties its text and keeps its place: the list still has three values
    // and the one at index 1 is "".
    EXPECT_EQ(now.size(), 3u);
    EXPECT_EQ(*std::next(now.begin()), "");
}

TEST_F(XmlCommandFunctorsTest, anAttributeCopyWritesPlainCellsAndSkipsRepeatedOnesAndRemovedTargets)
{
    const unsigned target = files[1]->getID();
    // The target is fixed when the functor is made. The cells passed to it belong to files[0] and
    // supply element and text; the commands go to files[1].
    veltro::XmlAttrEditFunctor copy(macro.get(), target);
    copy({files[0]->getID(), PLAIN, "写し", false, "", -1});
    copy({files[0]->getID(), REPEATED, "r", true, "", -1});
    const std::vector<Built> commands = built();
    // The second cell is marked as repeated but has no parent and index -1, so it adds no command
    // and the plain one stands alone.
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 32771u);
    EXPECT_EQ(commands[0].target, target);
    EXPECT_EQ(commands[0].data, "写し");
    // The parameter must be present and false; a missing one would not do, so the pointer is
    // checked before it is read.
    ASSERT_NE(veltro::getFirstParameter<bool>(commands[0].bag, "CheckElement"), nullptr);
    EXPECT_FALSE(*veltro::getFirstParameter<bool>(commands[0].bag, "CheckElement"));

    std::unique_ptr<veltro::MacroCommand> other(veltro::createMacroCommandWithParameter(24679, true));
    ASSERT_TRUE(registerFile(makeFile("c.pdf"), report->getID()));
    IPelna* removed = lastRegistered(REPORT_FILE);
    const unsigned removedId = removed->getID();
    auto* objects = brisco::fetchManager<brisco::ObjectManager>(PRODUCT, brisco::ObjectManager::MANAGER_ID);
    auto* bag = new veltro::CommandParameter({PRODUCT, 24684, 1});
    bag->setTarget(new unsigned(removedId));
    ASSERT_TRUE(veltro::processCommandWithParameter(24684, bag));
    // Makes sure that the id is stale before the functor gets it; otherwise an empty macro would
    // prove nothing about removed targets.
    ASSERT_EQ(objects->getIPelna(removedId), nullptr);
    veltro::XmlAttrEditFunctor(other.get(), removedId)({files[0]->getID(), PLAIN, "x", false, "", -1});
    EXPECT_EQ(other->getCount(), 0u);
}

// The comment lies in occurrences of a repeating parent.
class XmlAttrEditGroupTest : public XmlCommandFunctorsTest {
protected:
    void editMasters(const fs::path& user) override { setSchemaField(user, "受注者説明文", "スペシャル", "23"); }
};

TEST_F(XmlAttrEditGroupTest, aCellInTheThirdOccurrenceOfItsParentBecomesAListEditOfThatOccurrence)
{
    IPelna* target = files[1];
    brisco::PelnaXmlData& data = record(target);
    // The record may already have some occurrences, so they are added until index 2 exists. A
    // failed creation leaves the test, so the loop cannot run on without progress.
    while (data.getCompositeElementCount(PARENT) < 3)
        ASSERT_FALSE(data.createCompositeElement(PARENT, -1).isNull());
    ASSERT_TRUE(data.setData(PARENT, 2, "受注者説明文", "旧"));
    // This cell is marked as repeated too, but it names a parent and an occurrence. It is
    // therefore not skipped but becomes command 32815 in place of the plain 32771.
    veltro::XmlAttrEditFunctor(macro.get(), target->getID())({files[0]->getID(), "受注者説明文", "新", true, PARENT, 2});
    const std::vector<Built> commands = built();
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].id, 32815u);
    // The old text comes from the target's own third occurrence, not from the source cell, which
    // belongs to files[0].
    EXPECT_EQ(*veltro::getFirstParameter<std::string>(commands[0].bag, "BeforeElementData"), "旧");
    EXPECT_EQ(*veltro::getFirstParameter<std::string>(commands[0].bag, "RepeatParent"), PARENT);
    EXPECT_EQ(*veltro::getFirstParameter<int>(commands[0].bag, "ParentRepeatIndex"), 2);

    EXPECT_TRUE(veltro::runProcessCommand(macro.release()));
    EXPECT_EQ(data.getData(PARENT, 2, "受注者説明文"), "新");
    EXPECT_TRUE(veltro::getManagerAs<veltro::CommandManager>()->undo());
    EXPECT_EQ(data.getData(PARENT, 2, "受注者説明文"), "旧");
}

}  // namespace
