/*
 * Parses a DTD by itself and keeps its grammar in a process-wide list, keyed by the validate flag
 * and the DTD's full bytes. keep builds each grammar in a pool and memory of its own, drops it if
 * the witness met an error or a request for another file, makes the lazy parts and only then
 * publishes the entry. serve looks one up and counts the hit; declareTo replays its declarations
 * to a handler. One mutex guards the list, and parsing runs outside it.
 */
#include "interfaces/xmlshim/detail/dtdgrammarcache.h"

#include <atomic>
#include <list>
#include <utility>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/ErrorHandler.hpp>
#include <xercesc/util/XMLEntityResolver.hpp>
#include <xercesc/validators/DTD/DTDAttDef.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>

#include "interfaces/xmlshim/detail/documentloader.h"
#include "interfaces/xmlshim/detail/utf16.h"

namespace xmlshim::detail {

namespace {

// What reading a DTD alone met: a problem, or a file it asked for beside itself.
class Witness : public xercesc::ErrorHandler, public xercesc::XMLEntityResolver
{
public:
    void warning(const xercesc::SAXParseException&) override {}
    void error(const xercesc::SAXParseException&) override { clean = false; }
    void fatalError(const xercesc::SAXParseException&) override { clean = false; }
    void resetErrors() override {}
    xercesc::InputSource* resolveEntity(xercesc::XMLResourceIdentifier*) override
    {
        clean = false;
        static const XMLByte nothing[] = {0};
        // Null would let Xerces open the file itself, so an empty source stands in. The caller
        // takes over the source; the buffer is static because the source only points at it.
        return new xercesc::MemBufInputSource(nothing, 0, u"", false);
    }

    bool clean = true;
};

// The validate flag is part of the key because it configures the parser that builds the grammar,
// so the same bytes can be kept twice.
struct Kept
{
    bool validate;
    std::string bytes;
    std::shared_ptr<const DtdGrammarCache::Entry> entry;
};

// Never destroyed: the runtime empties them before Xerces ends, which may be after the
// statics of this file are gone.
std::mutex& keptMutex()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}

std::list<Kept>& kept()
{
    static auto* entries = new std::list<Kept>;
    return *entries;
}

std::atomic<std::size_t> servedLoads{0};

// The caller holds keptMutex: keep calls this under its own lock, where find would lock it a
// second time. Whole bytes are compared, so different DTDs never share an entry.
std::shared_ptr<const DtdGrammarCache::Entry> findLocked(bool validate, const std::string& bytes)
{
    for (const Kept& one : kept()) {
        if (one.validate == validate && one.bytes == bytes)
            return one.entry;
    }
    return nullptr;
}

// The parts of a declaration that Xerces makes on first use: made here, so that loads on
// several threads only read them.
void settle(xercesc::DTDGrammar& grammar)
{
    xercesc::NameIdPoolEnumerator<xercesc::DTDElementDecl> elements = grammar.getElemEnumerator();
    while (elements.hasMoreElements()) {
        xercesc::DTDElementDecl& element = elements.nextElement();
        if (element.getCreateReason() == xercesc::XMLElementDecl::Declared) {
            // An empty or any element has no model to make.
            const auto type = element.getModelType();
            if (type == xercesc::DTDElementDecl::Mixed_Simple || type == xercesc::DTDElementDecl::Children)
                element.getContentModel();
            element.getFormattedContentModel();
        }
        element.getAttDefList();
    }
}

} // namespace

// The grammar stays a plain pointer because the pool owns it. Members are destroyed in reverse
// order of declaration, so the pool gives its blocks back before the memory they came from goes.
DtdGrammarCache::Entry::Entry(std::unique_ptr<DocumentMemory> memory, std::unique_ptr<xercesc::XMLGrammarPoolImpl> pool,
                              xercesc::DTDGrammar* grammar)
    : m_memory(std::move(memory)), m_pool(std::move(pool)), m_grammar(grammar)
{
}

DtdGrammarCache::Entry::~Entry() = default;

void DtdGrammarCache::Entry::declareTo(xercesc::DocTypeHandler& handler) const
{
    const std::lock_guard lock(m_declaring);
    xercesc::NameIdPoolEnumerator<xercesc::DTDElementDecl> elements = m_grammar->getElemEnumerator();
    while (elements.hasMoreElements()) {
        const xercesc::DTDElementDecl& element = elements.nextElement();
        if (element.getCreateReason() == xercesc::XMLElementDecl::Declared)
            handler.elementDecl(element, false);
        // Outside the test above: an element known only from an attribute list has no declaration
        // to report, but its attributes still count.
        if (element.hasAttDefs()) {
            xercesc::XMLAttDefList& attributes = element.getAttDefList();
            for (XMLSize_t i = 0; i < attributes.getAttDefCount(); ++i)
                handler.attDef(element, static_cast<const xercesc::DTDAttDef&>(attributes.getAttDef(i)), false);
            handler.endAttList(element);
        }
    }
    xercesc::NameIdPoolEnumerator<xercesc::DTDEntityDecl> entities = m_grammar->getEntityEnumerator();
    while (entities.hasMoreElements()) {
        const xercesc::DTDEntityDecl& entity = entities.nextElement();
        // The five the language defines are no declaration of the DTD's.
        if (!entity.getIsSpecialChar())
            handler.entityDecl(entity, false, false);
    }
    xercesc::NameIdPoolEnumerator<xercesc::XMLNotationDecl> notations = m_grammar->getNotationEnumerator();
    while (notations.hasMoreElements())
        handler.notationDecl(notations.nextElement(), false);
}

std::shared_ptr<const DtdGrammarCache::Entry> DtdGrammarCache::find(bool validate, const std::string& bytes)
{
    const std::lock_guard lock(keptMutex());
    return findLocked(validate, bytes);
}

std::shared_ptr<const DtdGrammarCache::Entry> DtdGrammarCache::serve(bool validate, const std::string& bytes)
{
    std::shared_ptr<const Entry> entry = find(validate, bytes);
    if (entry)
        ++servedLoads;
    return entry;
}

std::size_t DtdGrammarCache::served() { return servedLoads; }

void DtdGrammarCache::keep(bool validate, const std::string& bytes, const std::u16string& systemId)
{
    // Uses find, not serve, so that this check is not counted as a load.
    if (find(validate, bytes))
        return;
    auto memory = std::make_unique<DocumentMemory>();
    auto pool = std::make_unique<xercesc::XMLGrammarPoolImpl>(memory.get());
    xercesc::Grammar* grammar = nullptr;
    {
        // Declared after the pool and the memory, so the parser goes before them on each way out,
        // and the witness outlives the parser that points to it.
        Witness witness;
        xercesc::XercesDOMParser parser(nullptr, memory.get(), pool.get());
        configureParser(parser, validate);
        parser.setXMLEntityResolver(&witness);
        parser.setErrorHandler(&witness);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(),
                                          xmlChars(systemId), false);
        try {
            // The last argument caches the grammar in the pool, which keeps it alive once the
            // parser is gone.
            grammar = parser.loadGrammar(source, xercesc::Grammar::DTDGrammarType, true);
        } catch (...) {
            // Not kept: the loads go on reading it afresh.
            return;
        }
        if (!witness.clean || !grammar || grammar->getGrammarType() != xercesc::Grammar::DTDGrammarType)
            return;
    }
    auto* dtd = static_cast<xercesc::DTDGrammar*>(grammar);
    settle(*dtd);
    pool->lockPool();
    auto entry = std::make_shared<const Entry>(std::move(memory), std::move(pool), dtd);

    const std::lock_guard lock(keptMutex());
    // Another thread may have kept the same DTD while this one parsed without the lock; the first
    // entry stays and this one is dropped.
    if (findLocked(validate, bytes))
        return;
    // With 64 kept, the 65th pushes out the first added; lookups do not change the order. A load
    // still holding the dropped entry keeps it alive.
    if (kept().size() >= CAPACITY)
        kept().pop_front();
    kept().push_back(Kept{validate, bytes, std::move(entry)});
}

void DtdGrammarCache::clear()
{
    // Declared outside the locked block, so the list's hold on the grammars ends after the mutex
    // is released and other threads need not wait for the freeing.
    std::list<Kept> gone;
    {
        const std::lock_guard lock(keptMutex());
        gone.swap(kept());
    }
}

} // namespace xmlshim::detail
