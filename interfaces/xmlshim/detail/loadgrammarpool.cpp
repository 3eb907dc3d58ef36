/*
 * One lookup, retrieveGrammar, can answer with a grammar shared through DtdGrammarCache; the other
 * calls go straight to the load's own pool. The resolver has to read the DTD first, because its
 * bytes are what the cache is asked with.
 */
#include "interfaces/xmlshim/detail/loadgrammarpool.h"

#include <xercesc/framework/XMLDTDDescription.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>

#include "interfaces/xmlshim/detail/localentityresolver.h"


namespace xmlshim::detail {

// The resolver is held by reference and must outlive this pool.
LoadGrammarPool::LoadGrammarPool(xercesc::MemoryManager* memory, const LocalEntityResolver& resolver, bool validate)
    : xercesc::XMLGrammarPool(memory), m_own(memory), m_resolver(resolver), m_validate(validate)
{
}

bool LoadGrammarPool::cacheGrammar(xercesc::Grammar* grammar) { return m_own.cacheGrammar(grammar); }

// Bytes unknown to the resolver, or a DTD the cache does not serve, lead to the load's own pool,
// and so does a null description.
xercesc::Grammar* LoadGrammarPool::retrieveGrammar(xercesc::XMLGrammarDescription* description)
{
    // The parser asks for the external subset by the id the resolver gave its bytes under (in a
    // description of either kind); the other asks come before the DTD is read.
    if (description) {
        if (const std::string* bytes = m_resolver.bytesOf(description->getGrammarKey())) {
            // m_kept shares ownership of the entry, so the grammar returned from it lives at least
            // as long as this pool holds it.
            m_kept = DtdGrammarCache::serve(m_validate, *bytes);
            if (m_kept)
                return m_kept->grammar();
        }
    }
    return m_own.retrieveGrammar(description);
}

xercesc::Grammar* LoadGrammarPool::orphanGrammar(const XMLCh* key) { return m_own.orphanGrammar(key); }

xercesc::RefHashTableOfEnumerator<xercesc::Grammar> LoadGrammarPool::getGrammarEnumerator() const
{
    return m_own.getGrammarEnumerator();
}

// Empties the load's own pool alone; m_kept stays, and keptGrammar() still answers.
bool LoadGrammarPool::clear() { return m_own.clear(); }

void LoadGrammarPool::lockPool() { m_own.lockPool(); }

void LoadGrammarPool::unlockPool() { m_own.unlockPool(); }

xercesc::DTDGrammar* LoadGrammarPool::createDTDGrammar() { return m_own.createDTDGrammar(); }

xercesc::SchemaGrammar* LoadGrammarPool::createSchemaGrammar() { return m_own.createSchemaGrammar(); }

xercesc::XMLDTDDescription* LoadGrammarPool::createDTDDescription(const XMLCh* systemId)
{
    return m_own.createDTDDescription(systemId);
}

xercesc::XMLSchemaDescription* LoadGrammarPool::createSchemaDescription(const XMLCh* targetNamespace)
{
    return m_own.createSchemaDescription(targetNamespace);
}

xercesc::XSModel* LoadGrammarPool::getXSModel(bool& changed) { return m_own.getXSModel(changed); }

xercesc::XMLStringPool* LoadGrammarPool::getURIStringPool() { return m_own.getURIStringPool(); }

void LoadGrammarPool::serializeGrammars(xercesc::BinOutputStream* out) { m_own.serializeGrammars(out); }

void LoadGrammarPool::deserializeGrammars(xercesc::BinInputStream* in) { m_own.deserializeGrammars(in); }

} // namespace xmlshim::detail
