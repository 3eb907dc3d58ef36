#pragma once

#include <memory>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>

#include "interfaces/xmlshim/detail/dtdgrammarcache.h"

namespace xmlshim::detail {

class LocalEntityResolver;

// The grammar pool of one load. The DTD the load reads is looked up, by the bytes the
// resolver read for it, among the kept grammars; every other grammar, and the load's own
// reading of a DTD not kept, lives in a pool of this load alone, as without a cache.
class LoadGrammarPool : public xercesc::XMLGrammarPool
{
public:
    LoadGrammarPool(xercesc::MemoryManager* memory, const LocalEntityResolver& resolver, bool validate);

    // The kept grammar the load was given; null when it read its DTD itself.
    const DtdGrammarCache::Entry* keptGrammar() const { return m_kept.get(); }

    bool cacheGrammar(xercesc::Grammar* grammar) override;
    xercesc::Grammar* retrieveGrammar(xercesc::XMLGrammarDescription* description) override;
    xercesc::Grammar* orphanGrammar(const XMLCh* key) override;
    xercesc::RefHashTableOfEnumerator<xercesc::Grammar> getGrammarEnumerator() const override;
    bool clear() override;
    void lockPool() override;
    void unlockPool() override;
    xercesc::DTDGrammar* createDTDGrammar() override;
    xercesc::SchemaGrammar* createSchemaGrammar() override;
    xercesc::XMLDTDDescription* createDTDDescription(const XMLCh* systemId) override;
    xercesc::XMLSchemaDescription* createSchemaDescription(const XMLCh* targetNamespace) override;
    xercesc::XSModel* getXSModel(bool& changed) override;
    xercesc::XMLStringPool* getURIStringPool() override;
    void serializeGrammars(xercesc::BinOutputStream* out) override;
    void deserializeGrammars(xercesc::BinInputStream* in) override;

private:
    xercesc::XMLGrammarPoolImpl m_own;
    const LocalEntityResolver& m_resolver;
    bool m_validate;
    std::shared_ptr<const DtdGrammarCache::Entry> m_kept;
};

} // namespace xmlshim::detail
