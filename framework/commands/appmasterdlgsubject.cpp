#include "framework/commands/appmasterdlgsubject.h"

#include "framework/kernel/commandmanager.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandstack.h"
#include "framework/kernel/helpers.h"

namespace veltro {

namespace {

constexpr unsigned DIALOG_CANCELLED = 32834;
constexpr unsigned NO_LIMIT = 0xFFFFFFFF;

}  // namespace

AppMasterDlgSubject::~AppMasterDlgSubject()
{
    if (m_previous) {
        if (auto* commands = dynamic_cast<CommandManager*>(brisco::CoreMain::getManager(
                {brisco::CoreMain::getActiveProductID(), CommandManager::MANAGER_ID})))
            commands->setActiveStack(m_previous);
    }
    if (m_ownsStack)
        delete m_stack;
}

bool AppMasterDlgSubject::initUpdate()
{
    auto* commands = getManagerAs<CommandManager>();
    delete m_stack;
    m_stack = new CommandStack(NO_LIMIT);
    CommandStack* previous = commands->setActiveStack(m_stack);
    if (!m_previous)
        m_previous = previous;
    return Subject::initUpdate();
}

bool AppMasterDlgSubject::update(CommandParameter* bag)
{
    if (bag && bag->getType().commandId == DIALOG_CANCELLED)
        return stackCancel();
    return Subject::update(bag);
}

SubjectFilter* AppMasterDlgSubject::createFilter()
{
    return new AppMasterDlgSubjectFilter(this);
}

bool AppMasterDlgSubject::stackCancel()
{
    try {
        auto* commands = getManagerAs<CommandManager>();
        while (m_stack && !m_stack->empty()) {
            const std::size_t before = m_stack->undoSide().size();
            commands->undo();
            // Another stack was made active meanwhile: nothing here can be undone.
            if (m_stack->undoSide().size() == before)
                return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace veltro
