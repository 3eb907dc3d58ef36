#pragma once
#include <cstddef>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/kernel/commandtype.h"

namespace brisco { class IPelna; }

namespace veltro {

class ICommand;

// The named bag of values handed to commands, receivers, undo records and
// notifications. Every value put in is owned by the bag; it is created with
// `new` of its type and released by the bag's one releasing rule when the bag
// is destroyed. `rollback` unlinks without releasing, and `deleteParameter`
// releases only what a delete function knows: a receiver that adds a value of
// its own after `transaction` releases it itself.
class CommandParameter {
public:
    // Releases one value of a key; true when it knew the key.
    using DeleteFunc = bool (*)(std::string key, void* value);

    explicit CommandParameter(COMMAND_TYPE type);
    virtual ~CommandParameter();
    CommandParameter(const CommandParameter&) = delete;
    CommandParameter& operator=(const CommandParameter&) = delete;

    void setParameter(const std::string& key, void* value, DeleteFunc func);
    std::list<void*>* getParameter(const std::string& key);
    bool isExistParameter(const std::string& key) const;
    void deleteParameter(const std::string& key);

    void setTarget(brisco::IPelna* object);
    void setTarget(unsigned* id);
    std::list<void*>* getTarget();

    void transaction();
    void rollback();

    COMMAND_TYPE getType() const { return m_type; }
    ICommand* getCommand() const { return m_command; }

    // Stamps the owning command and its type (ICommand::setParameter).
    void bindCommand(ICommand* command, COMMAND_TYPE type);

    static bool defaultDeleteFunc(std::string key, void* value);
    // Whether an untyped request argument is a bag that exists now (and not, say, a text).
    static bool isParameter(const void* address);

protected:
    virtual bool deleteData();
    virtual bool isStringParam(const std::string& key);
    virtual void appendDeleteFunc(DeleteFunc func);

private:
    void releaseValue(const std::string& key, void* value);
    bool offerToDeleteFuncs(const std::string& key, void* value);
    void releaseList(const std::string& key, std::list<void*>& values);

    std::map<std::string, std::unique_ptr<std::list<void*>>> m_parameters;
    std::list<DeleteFunc> m_deleteFuncs;
    COMMAND_TYPE m_type;
    ICommand* m_command = nullptr;
    // Each key's number of values at the last transaction, in key order as the bag.
    std::optional<std::vector<std::pair<std::string, std::size_t>>> m_snapshot;
};

}  // namespace veltro
