/*
 * Drives command routing from the controller manager to its controllers, and the way views come by
 * controllers of their own. Controllers log their name in a shared list when asked to run a
 * command, so a test can check who was asked and in what order. Prototypes go into the factory by
 * view type; a view's initUpdate() clones the matching ones, and the clones then answer through
 * the manager. SetUp() empties the log and installs both services, which has to happen before a
 * view is initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/controller.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "framework/kernel/observer.h"
#include "kernelfixture.h"
#include "platform/mfc/ccmdtarget.h"

namespace {

// Names in the order in which OnCommand() was called, including controllers that declined. It is
// global, so it has to be cleared between tests.
std::vector<std::string> asked;

// Claims one id; a prototype answers copies of itself.
class NamedController : public veltro::Controller {
public:
    // With `clones` false the object stands for a prototype that has no copy to give.
    NamedController(std::string name, unsigned claimed, bool clones = true)
        : Controller(fwtest::PRODUCT), m_name(std::move(name)), m_claimed(claimed), m_clones(clones)
    {
    }
    int OnCommand(unsigned id, void*) override
    {
        asked.push_back(m_name);
        return id == m_claimed;
    }
    // Does not log, so `asked` stays empty when an update query is answered.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override { return cmdUI->m_nID == m_claimed; }
    veltro::Controller* clone() override
    {
        // The added "'" lets a test tell a copy from its prototype.
        return m_clones ? new NamedController(m_name + "'", m_claimed) : nullptr;
    }
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    unsigned m_claimed;
    bool m_clones;
};

// A view whose type number decides which prototypes it gets. The using declaration makes
// getControllers() callable from the tests.
class ViewObserver : public veltro::Observer {
public:
    explicit ViewObserver(unsigned type) : m_type(type) {}
    bool update(veltro::CommandParameter*) override { return true; }
    unsigned getType() override { return m_type; }
    using Observer::getControllers;

private:
    unsigned m_type;
};

class Composite : public veltro::ObserverComposite {
public:
    bool update(veltro::CommandParameter*) override { return true; }
    using Observer::getControllers;
};

class ControllerManagerTest : public fwtest::KernelFixture {
protected:
    void SetUp() override
    {
        KernelFixture::SetUp();
        asked.clear();
        controllers = install<veltro::ControllerManager>();
        factory = install<veltro::ControllerFactory>();
    }
    // Code 273 with no extra data and no handler info is the form that makes controllers run the
    // command.
    BOOL command(unsigned id) { return controllers->OnCmdMsg(id, 273, nullptr, nullptr); }

    veltro::ControllerManager* controllers = nullptr;
    veltro::ControllerFactory* factory = nullptr;
};

// "addin" was appended last, so it is asked first, and its claim ends the search before
// "application". Nobody claims 40000, so both are asked, the latest first, and the result is
// FALSE.
TEST_F(ControllerManagerTest, theLatestControllerIsAskedFirstAndTheFirstClaimWins)
{
    controllers->appendController(new NamedController("application", 24682));
    controllers->appendController(new NamedController("addin", 24682));
    EXPECT_TRUE(command(24682));
    EXPECT_EQ(asked, (std::vector<std::string>{"addin"}));
    asked.clear();
    EXPECT_FALSE(command(40000));
    EXPECT_EQ(asked, (std::vector<std::string>{"addin", "application"}));
}

// Code 0 is not routed at all. Code -1 is an update query and needs a CCmdUI to fill in: without
// one it is declined, with one the claiming controller answers through OnUpdateCmdUI().
TEST_F(ControllerManagerTest, onlyCommandsAndUpdateQueriesAreRouted)
{
    controllers->appendController(new NamedController("application", 24682));
    EXPECT_FALSE(controllers->OnCmdMsg(24682, 0, nullptr, nullptr));
    EXPECT_FALSE(controllers->OnCmdMsg(24682, -1, nullptr, nullptr));
    CCmdUI state;
    state.m_nID = 24682;
    EXPECT_TRUE(controllers->OnCmdMsg(24682, -1, &state, nullptr));
    EXPECT_TRUE(asked.empty());
}

TEST_F(ControllerManagerTest, aHandlerQueryIsAnsweredWithoutRunningAController)
{
    controllers->appendController(new NamedController("application", 24682));
    CCmdUI state;
    state.m_nID = 24682;
    for (int code : {273, -1}) {
        // Made anew in each round, so that the target set for 273 cannot be mistaken for an answer
        // to -1.
        AFX_CMDHANDLERINFO info{nullptr};
        const bool command = code == 273;
        EXPECT_EQ(controllers->OnCmdMsg(24682, code, &state, &info) != FALSE, command) << code;
        // The manager names itself as the target, not the controller that would take the command.
        EXPECT_EQ(info.pTarget, command ? controllers : nullptr) << code;
    }
    EXPECT_TRUE(asked.empty());
}

// A second append of the same pointer is refused, and a second removal gives null. Once removed,
// the controller gets no more commands and belongs to the caller, who has to delete it.
TEST_F(ControllerManagerTest, aControllerIsListedOnceAndRemovingItLeavesItToTheCaller)
{
    auto* controller = new NamedController("view", 24780);
    EXPECT_TRUE(controllers->appendController(controller));
    EXPECT_FALSE(controllers->appendController(controller));
    EXPECT_EQ(controllers->removeController(controller), controller);
    EXPECT_EQ(controllers->removeController(controller), nullptr);
    EXPECT_FALSE(command(24780));
    delete controller;
}

// Three prototypes are filed under type 3 and one under type 1. The view of type 3 gets "move'"
// and "sort'" in the order of filing: "silent" gives a null clone and is skipped, and "tree"
// belongs to the other type.
TEST_F(ControllerManagerTest, eachNewViewGetsClonesOfThePrototypesOfItsTypeInOrder)
{
    factory->appendController(3, new NamedController("move", 32803));
    factory->appendController(3, new NamedController("silent", 1, false));
    factory->appendController(3, new NamedController("sort", 32801));
    factory->appendController(1, new NamedController("tree", 32792));

    std::vector<unsigned> seen;
    auto* subject = new fwtest::RecordingSubject({}, &seen);
    auto* view = new ViewObserver(3);
    subject->attachObserver(view);
    EXPECT_TRUE(view->initUpdate());
    std::vector<std::string> names;
    for (veltro::Controller* controller : view->getControllers()) {
        names.push_back(static_cast<NamedController*>(controller)->name());
        EXPECT_EQ(controller->getTargetObserver(), view);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"move'", "sort'"}));
    // The view's clone answers here; the factory's prototype was never appended to the manager by
    // the test.
    EXPECT_TRUE(command(32801));
    // The view deletes its controllers and takes them off the manager.
    delete subject;
    EXPECT_FALSE(command(32801));
}

TEST_F(ControllerManagerTest, anObserverInACompositeRegistersAtTheTopButServesTheInnerView)
{
    std::vector<unsigned> seen;
    auto* subject = new fwtest::RecordingSubject({}, &seen);
    auto* top = new Composite;
    auto* inner = new ViewObserver(8);
    subject->attachObserver(top);
    subject->attachObserver(inner);
    // Comes before the controller is appended, so that `inner` already has a parent to pass it up
    // to.
    top->append(inner);
    auto* controller = new NamedController("result", 32849);
    inner->appendController(controller);
    EXPECT_TRUE(inner->getControllers().empty());
    ASSERT_EQ(top->getControllers().size(), 1u);
    // Although the composite lists the controller, its target remains the view it was appended to.
    EXPECT_EQ(controller->getTargetObserver(), inner);
    EXPECT_EQ(top->indexOf(0), inner);
    EXPECT_EQ(top->indexOf(1), nullptr);
    EXPECT_EQ(top->getCount(), 1u);
    delete subject;
}

// The controller is on the stack and is given to neither a manager nor a view, so it has no target
// observer.
TEST_F(ControllerManagerTest, aControllerWithoutAViewIsNeverActive)
{
    NamedController controller("application", 24682);
    EXPECT_FALSE(controller.isActive());
}

TEST_F(ControllerManagerTest, perViewControllersOfIdsWithoutAClassAreNull)
{
    // An id without a class gives null, so a caller has to check the result.
    EXPECT_EQ(controllers->createController(24782, fwtest::PRODUCT), nullptr);
}

}  // namespace
