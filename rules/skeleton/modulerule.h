#pragma once
// The part of `brisco::IRule` that every rule module fills alike: each create operation answers
// a new operator of the class that the module's list names for that kind, constructed with the
// calling rule (so that the operator reports that rule and its product id for its whole life),
// or null when the list names none; allocation failure also gives null. The operations from
// `createRepeatParentElement` on keep the core's defaults unless the module overrides them.
//
// A module's rule, in the module's namespace:
//
//     class Rule : public rules_skeleton::ModuleRule<Operators> {
//         PELNA_RULE_SINGLETON(Rule)
//     };
//
// and its rule.cpp expands PELNA_RULE_MODULE(<namespace>::Rule) (ruleentry.h).

#include <new>
#include <type_traits>

#include "core/rules/irule.h"
#include "rules/skeleton/operators.h"
#include "rules/skeleton/ruleentry.h"

namespace rules_skeleton {

// A new operator of the class of `Ops` serving `Interface`, made for `rule`; null when none is listed.
template <class Interface, class Ops, class... Args>
Interface* makeOperator(brisco::IRule* rule, Args... args)
{
    using Op = typename Ops::template For<Interface>;
    if constexpr (std::is_void_v<Op>)
        return nullptr;
    else
        return new (std::nothrow) Op(rule, args...);
}

// The rule interface of most modules: `brisco::IRule` as the core declares it.
template <class Ops>
using CoreRule = brisco::IRule;

// The rule interface of the modules built with a read checker after `unload`. The core never
// calls it; a caller uses it only on a module known to have it.
template <class Ops>
class ReadCheckingRule : public brisco::IRule {
public:
    virtual brisco::IImageReadChecker* createImageReadChecker()
    {
        return makeOperator<brisco::IImageReadChecker, Ops>(this);
    }

protected:
    ReadCheckingRule() = default;
    ReadCheckingRule(const ReadCheckingRule&) = default;
    ReadCheckingRule& operator=(const ReadCheckingRule&) = default;
};

// `getModuleHandle` stays the module's own (PELNA_RULE_SINGLETON).
template <class Ops, template <class> class Interface = CoreRule>
class ModuleRule : public Interface<Ops> {
public:
    using Operators = Ops;

    brisco::INamingRule* createNamingRule() override { return create<brisco::INamingRule>(); }
    brisco::IRelate* createRelater(brisco::IPelna* object) override { return create<brisco::IRelate>(object); }
    brisco::IImageCreater* createImageCreater() override { return create<brisco::IImageCreater>(); }
    brisco::IImageReader* createImageReader() override { return create<brisco::IImageReader>(); }
    brisco::IDataChecker* createDataChecker() override { return create<brisco::IDataChecker>(); }
    brisco::IAssistFileCreater* createAssistFileCreater() override { return create<brisco::IAssistFileCreater>(); }
    brisco::IAssistFileReader* createAssistFileReader() override { return create<brisco::IAssistFileReader>(); }
    brisco::IComboSelectDataCreater* createComboSelectDataCreater() override
    {
        return create<brisco::IComboSelectDataCreater>();
    }
    brisco::IPelnaSequenceOperator* createPelnaSequenceOperator() override
    {
        return create<brisco::IPelnaSequenceOperator>();
    }
    brisco::IFileRegister* createFileRegister() override { return create<brisco::IFileRegister>(); }
    brisco::IFileRemover* createFileRemover() override { return create<brisco::IFileRemover>(); }
    brisco::IFileMover* createFileMover() override { return create<brisco::IFileMover>(); }
    brisco::IDataEditValidatation* createDataEditValidation() override
    {
        return create<brisco::IDataEditValidatation>();
    }
    brisco::IRepeatParentElement* createRepeatParentElement() override
    {
        if constexpr (std::is_void_v<typename Ops::template For<brisco::IRepeatParentElement>>)
            return Interface<Ops>::createRepeatParentElement();
        else
            return create<brisco::IRepeatParentElement>();
    }

protected:
    ModuleRule() = default;
    ModuleRule(const ModuleRule&) = default;
    ModuleRule& operator=(const ModuleRule&) = default;

    template <class Kind, class... Args>
    Kind* create(Args... args)
    {
        return makeOperator<Kind, Ops>(this, args...);
    }
};

}  // namespace rules_skeleton
