#pragma once
// Decides whether a sender may be related to the acceptor, and makes or
// undoes the relation in both objects' relate roles.

#include <string>

#include "core/rules/iruleoperator.h"
#include "core/runtime/pelnatype.h"

namespace brisco {

class IPelna;
class PelnaRelate;

class IRelate : public IRuleOperator {
public:
    ~IRelate() override;

    virtual bool doRelate(IPelna* sender);
    virtual bool unRelate(IPelna* sender);
    virtual bool isEnableRelate(PelnaRelate& sender);
    virtual PelnaRelate& getAcceptor();
    virtual PelnaRelate& getSender(IPelna* sender);
    virtual bool checkCondition(IPelna* sender);
    virtual bool typeCheck(PELNA_TYPE type);
    // The related object before which the sender goes, so the list keeps tree order; null: at the end.
    virtual IPelna* getInsertPoint(IPelna* sender);
    virtual unsigned getRelateMaxCount(IPelna* sender);
    virtual bool afterRelateAction(IPelna* sender);
    virtual bool afterUnRelateAction(IPelna* sender);
    virtual bool action(unsigned kind);
    // The acceptor as the relate dialog lists it among the owners: its name, unless its guideline
    // names its kind otherwise.
    virtual std::string getAcceptorShownName();

protected:
    IRelate(IRule* rule, IPelna* acceptor);
    IPelna* acceptorObject() const { return m_acceptor; }

private:
    IPelna* m_acceptor;
};

// What getSender raises for a null sender: no type, no message.
struct RelateError {};

} // namespace brisco
