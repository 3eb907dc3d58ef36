/*
 * Turns a guideline's object-type id into one operator of its rule module. Each create method gets
 * the module's IRule from getIRule and passes it with a small lambda to forward, which makes the
 * call and turns a null rule or an exception into null. The factory stores neither rules nor
 * operators, so each request goes through the module lookup again. Callers have to test the answer
 * before they use it.
 */
#include "core/rules/rulesfactory.h"

#include "core/runtime/coremain.h"

namespace brisco {

namespace {

// Every module failure gives null: a guideline without the operator is skipped.
template <typename Call>
auto forward(IRule* rule, Call call) -> decltype(call(rule))
{
    // Lets the lambdas use their argument without a test. The declared return type is what allows
    // this null and the operator pointer to leave the same function.
    if (rule == nullptr)
        return nullptr;
    try {
        return call(rule);
    } catch (...) {
        return nullptr;
    }
}

}  // namespace

RulesFactory::RulesFactory(MANAGER_TYPE type) : PelnaManager(type) {}

RulesFactory::~RulesFactory() = default;

// Finds the module's entry function under this manager's own product id and calls it for the rule
// object. It catches exceptions itself because the create methods evaluate it as an argument,
// before forward enters its try block. An override changes where all the operators come from.
IRule* RulesFactory::getIRule(unsigned specType)
{
    try {
        // The cast checks nothing: the function found must really have the signature of
        // GetRulesFunc.
        auto getRules = reinterpret_cast<GetRulesFunc>(CoreMain::getSpecLibraryRules(getType().productID, specType));
        if (getRules == nullptr)
            return nullptr;
        return getRules();
    } catch (...) {
        return nullptr;
    }
}

INamingRule* RulesFactory::createNamingRule(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createNamingRule(); });
}

IRelate* RulesFactory::createRelater(unsigned specType, IPelna* object)
{
    return forward(getIRule(specType), [object](IRule* r) { return r->createRelater(object); });
}

IImageCreater* RulesFactory::createImageCreater(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createImageCreater(); });
}

IImageReader* RulesFactory::createImageReader(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createImageReader(); });
}

IDataChecker* RulesFactory::createDataChecker(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createDataChecker(); });
}

IAssistFileCreater* RulesFactory::createAssistFileCreater(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createAssistFileCreater(); });
}

IAssistFileReader* RulesFactory::createAssistFileReader(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createAssistFileReader(); });
}

IComboSelectDataCreater* RulesFactory::createComboSelectDataCreater(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createComboSelectDataCreater(); });
}

IPelnaSequenceOperator* RulesFactory::createPelnaSequenceOperator(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createPelnaSequenceOperator(); });
}

IFileRegister* RulesFactory::createFileRegister(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createFileRegister(); });
}

IFileRemover* RulesFactory::createFileRemover(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createFileRemover(); });
}

IFileMover* RulesFactory::createFileMover(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createFileMover(); });
}

IDataEditValidatation* RulesFactory::createDataEditValidation(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createDataEditValidation(); });
}

IRepeatParentElement* RulesFactory::createRepeatParentElement(unsigned specType)
{
    return forward(getIRule(specType), [](IRule* r) { return r->createRepeatParentElement(); });
}

// The answer carries no type, so the caller must know which one belongs to the `kind` it passes.
void* RulesFactory::createExtensionRule(unsigned specType, unsigned kind)
{
    return forward(getIRule(specType), [kind](IRule* r) { return r->createExtensionRule(kind); });
}

}  // namespace brisco
