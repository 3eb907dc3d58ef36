#include <gtest/gtest.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/pelnaxmldata.h"
#include "framework/commands/editdatamement.h"
#include "framework/kernel/changemanager.h"
#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/helpers.h"
#include "registrationfixture.h"

namespace {

using namespace regtest;

// What a replayed edit command carried, as the views see it.
struct Replay {
    unsigned id = 0;
    std::vector<std::string> keys;  // "key=value" of the keys a record may set
};

class ReplaySubject : public veltro::Subject {
public:
    explicit ReplaySubject(std::vector<Replay>* seen) : Subject(PRODUCT), m_seen(seen) { setFilter(createFilter()); }
    veltro::SubjectFilter* createFilter() override { return nullptr; }
    bool update(veltro::CommandParameter* bag) override
    {
        const unsigned id = bag ? bag->getType().commandId : 0;
        if (id != 32771 && id != 32815 && id != 32880 && id != 32881)
            return false;
        Replay replay{id, {}};
        for (const char* key : {"ElementName", "ElementData", "BeforeElementData", "RepeatParent"}) {
            if (std::list<void*>* values = bag->getParameter(key))
                for (void* value : *values)
                    replay.keys.push_back(std::string(key) + "=" + *static_cast<std::string*>(value));
        }
        for (const char* key : {"GeneralInt", "ParentRepeatIndex"}) {
            if (const int* value = veltro::getFirstParameter<int>(bag, key))
                replay.keys.push_back(std::string(key) + "=" + std::to_string(*value));
        }
        if (const bool* value = veltro::getFirstParameter<bool>(bag, "GeneralBool"))
            replay.keys.push_back(std::string("GeneralBool=") + (*value ? "1" : "0"));
        m_seen->push_back(replay);
        return true;
    }

private:
    std::vector<Replay>* m_seen;
};

class EditDataMementTest : public RegistrationFixture {
protected:
    void SetUp() override
    {
        RegistrationFixture::SetUp();
        // The edit commands are the framework's own and notify the bag they were given.
        brisco::fetchManager<veltro::ChangeManager>(PRODUCT, veltro::ChangeManager::MANAGER_ID)
            ->appendSubject(new ReplaySubject(&replays));
        ASSERT_TRUE(registerFile(makeFile("edit.pdf"), report->getID()));
        file = lastRegistered(REPORT_FILE);
    }

    // The element set through the XML update as the grid sets it (on the stack).
    bool edit(const std::string& value)
    {
        auto* bag = new veltro::CommandParameter({PRODUCT, 32771, 1});
        bag->setTarget(new unsigned(file->getID()));
        bag->setParameter("ElementName", new std::string("報告書名"), nullptr);
        bag->setParameter("ElementData", new std::string(value), nullptr);
        return veltro::processCommandWithParameter(32771, bag);
    }

    brisco::IPelna* file = nullptr;
    std::vector<Replay> replays;
};

TEST_F(EditDataMementTest, eachRecordReplaysItsCommandWithTheValuesToRestore)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    ASSERT_TRUE(data.setData("報告書名", "今の名前"));
    const unsigned id = file->getID();
    const std::list<std::string> present{"今"};

    struct Case {
        std::unique_ptr<veltro::Mement> record;
        unsigned command;
        std::vector<std::string> keys;
    };
    auto plain = std::make_unique<veltro::EditDataMement>("報告書名", "前の名前", id);
    auto indexed = std::make_unique<veltro::EditDataMement>("報告書名", "前", id);
    indexed->setRepeatIndex(0);
    indexed->setRepeatParent("報告書ファイル情報", 0);
    auto repeated = std::make_unique<veltro::EditRepeatDataMement>("予備", std::list<std::string>{"一", "二"}, id);
    // Without values to restore the list edit has nothing to write.
    auto cleared = std::make_unique<veltro::EditRepeatDataMement>("予備", std::list<std::string>{}, id);
    std::vector<Case> cases;
    cases.push_back({std::move(plain), 32771, {"ElementName=報告書名", "ElementData=前の名前", "GeneralBool=1"}});
    cases.push_back({std::move(indexed), 32771,
                     {"ElementName=報告書名", "ElementData=前", "RepeatParent=報告書ファイル情報", "GeneralInt=0",
                      "ParentRepeatIndex=0", "GeneralBool=1"}});
    cases.push_back({std::move(repeated), 32815,
                     {"ElementName=予備", "ElementData=一", "ElementData=二", "BeforeElementData=今"}});
    cases.push_back({std::move(cleared), 0, {}});
    cases.push_back({std::make_unique<veltro::EditParentNodeAppendMement>("その他", 0, id), 32880,
                     {"RepeatParent=その他", "ParentRepeatIndex=0"}});
    // The removal of the occurrence just appended: its values are emptied first.
    cases.push_back({std::make_unique<veltro::EditParentNodeDeleteMement>("その他", -1, id), 32881,
                     {"RepeatParent=その他"}});
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A replayed update writes the record; each case starts from the same value.
        ASSERT_TRUE(data.setData("報告書名", "今の名前"));
        ASSERT_TRUE(data.setData("予備", present));
        replays.clear();
        EXPECT_TRUE(cases[i].record->action()) << i;
        if (!cases[i].command) {
            EXPECT_TRUE(replays.empty()) << i;
            continue;
        }
        ASSERT_EQ(replays.size(), cases[i].command == 32881 ? 3u : 1u) << i;
        EXPECT_EQ(replays.back().id, cases[i].command) << i;
        EXPECT_EQ(replays.back().keys, cases[i].keys) << i;
    }
}

TEST_F(EditDataMementTest, aRecordOfAnObjectThatIsGoneRunsNothing)
{
    const unsigned gone = 99999;
    veltro::EditDataMement edit("報告書名", "x", gone);
    veltro::EditRepeatDataMement repeat("報告書名", {"x"}, gone);
    veltro::EditParentNodeAppendMement append("報告書ファイル情報", 0, gone);
    EXPECT_FALSE(edit.action());
    EXPECT_FALSE(repeat.action());
    EXPECT_FALSE(append.action());
    EXPECT_TRUE(replays.empty());
}

// The guideline refuses every edit after its write, replays of the old value too: the failed
// edit's own undo is refused in turn, and that ends it. The record keeps its value and the
// stack is as it was.
TEST_F(EditDataMementTest, anEditRefusedAfterItsWriteIsTakenBackOnceAndEnds)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    ASSERT_TRUE(data.setData("報告書名", "今の名前"));
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    const unsigned undoable = stack->getUndoListCount();
    ::setenv("FIXTURE_EDIT_CHECK", "yes", 1);
    ::setenv("FIXTURE_EDIT_REFUSE", "update", 1);
    replays.clear();
    EXPECT_FALSE(edit("新しい名前"));
    EXPECT_EQ(data.getData("報告書名"), "今の名前");
    EXPECT_EQ(replays.size(), 2u) << "the edit and the one replay of the old value";
    EXPECT_EQ(stack->getUndoListCount(), undoable);
}

// An undo or a redo that the guideline refuses stops: the record keeps the value it had, the step
// stays on its side of the stack, and once the guideline lets it through it goes as usual.
TEST_F(EditDataMementTest, aRefusedUndoOrRedoOfAnEditLeavesTheRecordAndTheStackAsTheyWere)
{
    auto& data = dynamic_cast<brisco::PelnaXmlData&>(file->getRole(brisco::ROLE_XMLDATA));
    ASSERT_TRUE(data.setData("報告書名", "今の名前"));
    auto* stack = brisco::fetchManager<veltro::CommandManager>(PRODUCT, veltro::CommandManager::MANAGER_ID);
    ::setenv("FIXTURE_EDIT_CHECK", "yes", 1);
    ASSERT_TRUE(edit("新しい名前"));
    const unsigned undoable = stack->getUndoListCount();
    const unsigned redoable = stack->getRedoListCount();
    const struct {
        const char* step;
        bool (veltro::CommandManager::*run)();
        const char* held;
        unsigned undoSide;
        unsigned redoSide;
        const char* after;
    } cases[] = {
        {"undo", &veltro::CommandManager::undo, "新しい名前", undoable, redoable, "今の名前"},
        {"redo", &veltro::CommandManager::redo, "今の名前", undoable - 1, redoable + 1, "新しい名前"},
    };
    for (const auto& c : cases) {
        ::setenv("FIXTURE_EDIT_REFUSE", "update", 1);
        EXPECT_FALSE((stack->*c.run)()) << c.step;
        EXPECT_EQ(data.getData("報告書名"), c.held) << c.step;
        EXPECT_EQ(stack->getUndoListCount(), c.undoSide) << c.step;
        EXPECT_EQ(stack->getRedoListCount(), c.redoSide) << c.step;
        ::unsetenv("FIXTURE_EDIT_REFUSE");
        EXPECT_TRUE((stack->*c.run)()) << c.step;
        EXPECT_EQ(data.getData("報告書名"), c.after) << c.step;
    }
}

}  // namespace
