#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <xercesc/dom/DOMDocument.hpp>

#include "interfaces/xmlshim/detail/documentmemory.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"

namespace xmlshim::detail {

// A new number of one sequence for the whole process: each change that a
// holder or a document notes takes the next one, so that no two contents ever
// bear the same.
unsigned long long nextEditStamp();

// One Xerces document, shared by every handle into it.
struct DocumentData
{
    // memory: what the document was allocated from; null for Xerces' own.
    DocumentData(std::shared_ptr<DocumentMemory> memory, xercesc::DOMDocument* document, std::string encoding,
                 bool standalone);
    ~DocumentData();
    DocumentData(const DocumentData&) = delete;
    DocumentData& operator=(const DocumentData&) = delete;

    // A new document without content.
    static std::shared_ptr<DocumentData> createEmpty();
    // A deep copy (DOCTYPE, instructions and all).
    std::shared_ptr<DocumentData> clone() const;

    // A change to the document's tree; edited is then a number not seen before.
    void noteEdit() { edited.store(nextEditStamp(), std::memory_order_relaxed); }
    // After a change below `changed`. Nodes not yet placed, or taken out, are no
    // part of what the document holds; a document whose stamp nobody reads takes
    // every change as one to its tree rather than walk up for each.
    bool watchedAndLoose(const xercesc::DOMNode* changed) const;
    void noteChange(const xercesc::DOMNode* changed);

    // Declared first so that Xerces outlives the document's release.
    std::shared_ptr<XercesRuntime> runtime;
    // Outlives the document, which a copy shares.
    std::shared_ptr<DocumentMemory> memory;
    xercesc::DOMDocument* document;
    // The encoding the document was read with; "" for a built document.
    std::string encoding;
    bool standalone;
    // 0 until its tree is first changed after it was made.
    std::atomic<unsigned long long> edited{0};
    // Whether a holder's stamp was asked for: only then is it worth telling a
    // change to the tree from one to nodes not placed in it.
    std::atomic<bool> watched{false};
};

} // namespace xmlshim::detail
