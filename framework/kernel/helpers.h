/*
 * Wraps the usual life of a command: a manager lookup finds CommandUtils, which creates the
 * command, a helper attaches the bag, and processCommand or inProcessCommand runs it. The two run
 * paths differ in ownership: the in-process one deletes the command after the run, while the other
 * does not delete it here. The text helpers supply command names, which are cut out of a module's
 * string table.
 */
#pragma once
// Small helpers compiled into every module of the user-interface side, the
// rule modules and the add-ins. All of them work on the active product.

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <list>
#include <new>
#include <string>

#include "core/runtime/coremain.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/msgloader.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/commandutils.h"
#include "framework/kernel/defaultcommand.h"
#include "framework/kernel/icommand.h"

namespace veltro {

// The manager of the active product, checked for its class.
template <typename T>
T* getManagerAs(unsigned managerId)
{
    return brisco::fetchActiveManager<T>(managerId);
}

// T names its own id, so getManagerAs<LogManager>() asks for manager 109.
template <typename T>
T* getManagerAs()
{
    return getManagerAs<T>(T::MANAGER_ID);
}

// The first value of a key; null when the key is absent or holds no value.
template <typename T>
T* getFirstParameter(CommandParameter* bag, std::string key)
{
    if (!bag)
        return nullptr;
    std::list<void*>* values = bag->getParameter(key);
    if (!values || values->empty())
        return nullptr;
    // The bag holds untyped pointers and this cast checks nothing, so T must be the type the value
    // was stored as.
    return static_cast<T*>(values->front());
}

// Line `index` (from 0) of a text; a carriage return before a line feed stays.
inline std::string extractLine(const std::string& text, unsigned index)
{
    if (text.empty())
        return {};
    std::string::size_type pos = 0;
    // Each round skips one line: for "a\nb\nc" and index 1, pos moves to 2 and the result is "b".
    // An index past the last line gives an empty text.
    for (unsigned i = 0; i < index; ++i) {
        const std::string::size_type feed = text.find('\n', pos);
        if (feed == std::string::npos)
            return {};
        pos = feed + 1;
    }
    const std::string::size_type feed = text.find('\n', pos);
    return text.substr(pos, feed == std::string::npos ? std::string::npos : feed - pos);
}

inline std::string formatString(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

inline std::string formatString(const char* format, ...)
{
    // The buffer doubles until the text and its closing zero fit: 63 characters fit in the first
    // round, 64 need a second one with 128 bytes.
    std::size_t size = 64;
    for (;;) {
        char* buffer = static_cast<char*>(std::malloc(size + 1));
        if (!buffer)
            throw std::bad_alloc();
        buffer[size] = 0;
        va_list arguments;
        // vsnprintf uses up the argument list, so each round has to start it anew.
        va_start(arguments, format);
        const int written = std::vsnprintf(buffer, size, format, arguments);
        va_end(arguments);
        if (written >= 0 && static_cast<std::size_t>(written) < size) {
            std::string text(buffer);
            std::free(buffer);
            return text;
        }
        std::free(buffer);
        if (written < 0)
            return {};
        size *= 2;
    }
}

// The short name of a command: line 2 of its string in the given module.
inline std::string loadShortName(unsigned stringId, const std::string& moduleName)
{
    HINSTANCE module = brisco::CoreMain::getLibraryHandle(moduleName);
    if (!module)
        return {};
    std::string text;
    brisco::MsgLoader(module).loadMsg(stringId, text);
    // A string of a single line yields an empty name, since index 1 is then past its end.
    return extractLine(text, 1);
}

inline bool setCommandName(ICommand* command, const std::string& moduleName, unsigned stringId)
{
    command->setName(loadShortName(stringId, moduleName));
    return true;
}

inline ICommand* createCommandWithParameter(unsigned id, CommandParameter* bag)
{
    ICommand* command = getManagerAs<CommandUtils>()->createCommand(id);
    if (!command)
        return nullptr;
    // No one else holds the command yet, so it is deleted before the exception goes on.
    try {
        command->setParameter(bag);
    } catch (...) {
        delete command;
        throw;
    }
    return command;
}

inline MacroCommand* createMacroCommandWithParameter(unsigned id, bool undo)
{
    MacroCommand* macro = getManagerAs<CommandUtils>()->createMacroCommand(id, undo);
    if (macro)
        macro->setParameter(new CommandParameter(macro->getType()));
    return macro;
}

inline bool runProcessCommand(ICommand* command)
{
    return getManagerAs<CommandUtils>()->processCommand(command);
}

inline bool runInProcessCommand(ICommand* command)
{
    return getManagerAs<CommandUtils>()->inProcessCommand(command);
}

inline bool processCommandWithParameter(unsigned id, CommandParameter* bag)
{
    return runProcessCommand(createCommandWithParameter(id, bag));
}

// The command lives just for this run: it is deleted on the normal and on the throwing path, and
// its bag and undo records go with it.
inline bool inProcessCommandWithParameter(unsigned id, CommandParameter* bag)
{
    ICommand* command = createCommandWithParameter(id, bag);
    if (!command)
        return false;
    bool done = false;
    try {
        done = runInProcessCommand(command);
    } catch (...) {
        delete command;
        throw;
    }
    delete command;
    return done;
}

// Gives a DefaultCommand the identity of another command. If the manager creates some other class
// for COMMAND_ID, that object is deleted and the result is null.
inline ICommand* createChangeCommand(unsigned productId, unsigned commandId, unsigned flags, CommandParameter* bag)
{
    ICommand* command = getManagerAs<CommandUtils>()->createCommand(DefaultCommand::COMMAND_ID);
    auto* change = dynamic_cast<DefaultCommand*>(command);
    if (!change) {
        delete command;
        return nullptr;
    }
    // ICommand::setParameter passes the command's type on to the bag, so the triple is set before
    // the bag is attached.
    change->setCmdType({productId, commandId, flags});
    change->setParameter(bag);
    return change;
}

}  // namespace veltro
