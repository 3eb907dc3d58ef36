#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <string>

#include <xercesc/framework/XMLGrammarPoolImpl.hpp>
#include <xercesc/validators/DTD/DTDGrammar.hpp>
#include <xercesc/validators/DTD/DocTypeHandler.hpp>

#include "interfaces/xmlshim/detail/documentmemory.h"

namespace xmlshim::detail {

// The grammars of external DTDs, read once and shared by every load that names a DTD of the
// same bytes: the guidelines' DTDs run to tens of kilobytes, and reading one again costs more
// than most documents that name it. A grammar is only ever read, from any thread, once kept.
class DtdGrammarCache
{
public:
    // One DTD's grammar, in a locked pool of its own.
    class Entry
    {
    public:
        Entry(std::unique_ptr<DocumentMemory> memory, std::unique_ptr<xercesc::XMLGrammarPoolImpl> pool,
              xercesc::DTDGrammar* grammar);
        ~Entry();
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        xercesc::DTDGrammar* grammar() const { return m_grammar; }
        // Gives the DOM builder the declarations a fresh read of the DTD would have given it
        // (entities, notations, attribute lists), which a parse on a kept grammar skips.
        void declareTo(xercesc::DocTypeHandler& handler) const;

    private:
        // Holds the grammar's blocks and what reading the DTD leaves behind.
        std::unique_ptr<DocumentMemory> m_memory;
        std::unique_ptr<xercesc::XMLGrammarPoolImpl> m_pool;
        xercesc::DTDGrammar* m_grammar;
        // The builder walks the attribute lists through state they keep.
        mutable std::mutex m_declaring;
    };

    // The grammar kept for a DTD of these bytes, read with validation or without; null if none.
    static std::shared_ptr<const Entry> find(bool validate, const std::string& bytes);
    // As find, for a load that parses on it: counted.
    static std::shared_ptr<const Entry> serve(bool validate, const std::string& bytes);
    // How many loads were served a kept grammar in the process.
    static std::size_t served();
    // Reads a DTD of these bytes, which a load has just read cleanly and with nothing else
    // beside it, and keeps its grammar. A DTD that reads with a problem or asks for another
    // file is not kept.
    static void keep(bool validate, const std::string& bytes, const std::u16string& systemId);
    // Forgets every grammar: before the parser's runtime ends.
    static void clear();

    // The most DTDs kept; the oldest goes first.
    static constexpr std::size_t CAPACITY = 64;
};

} // namespace xmlshim::detail
