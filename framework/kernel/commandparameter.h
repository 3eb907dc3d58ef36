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
    // The key then holds this one value: its earlier values are released by the bag's releasing rule.
    void replaceParameter(const std::string& key, void* value);

    void setTarget(brisco::IPelna* object);
    void setTarget(unsigned* id);
    std::list<void*>* getTarget();
    // The target ids are the bag's own: released with the key, as when the bag goes.
    void deleteTarget();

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
    // Keys in byte-wise order, each with its values in the bag's entry.
    using Values = std::map<std::string, std::list<void*>>;

    bool offerToDeleteFuncs(const std::string& key, void* value);
    bool offerToAppendedFuncs(const std::string& key, void* value);
    void releaseList(const std::string& key, std::list<void*>& values);
    Values::iterator valuesOf(const std::string& key);

    Values m_parameters;
    // The functions appended, oldest first; the default function comes before them all.
    std::list<DeleteFunc> m_deleteFuncs;
    COMMAND_TYPE m_type;
    ICommand* m_command = nullptr;
    // Counts every key added to the bag or taken out of it.
    std::size_t m_keyChanges = 0;
    struct Snapshot {
        // Each key's number of values at the last transaction, in the bag's key order.
        std::vector<std::pair<std::string, std::size_t>> counts;
        // m_keyChanges then: while it stays, the bag has the snapshot's keys. Set by transaction.
        std::size_t keyChanges;
    };
    std::optional<Snapshot> m_snapshot;
};

}  // namespace veltro
