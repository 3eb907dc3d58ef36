#pragma once

#include <memory>
#include <string>

#include <xercesc/dom/DOMDocument.hpp>

#include "interfaces/xmlshim/detail/documentmemory.h"
#include "interfaces/xmlshim/detail/xercesruntime.h"

namespace xmlshim::detail {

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

    // Declared first so that Xerces outlives the document's release.
    std::shared_ptr<XercesRuntime> runtime;
    // Outlives the document, which a copy shares.
    std::shared_ptr<DocumentMemory> memory;
    xercesc::DOMDocument* document;
    // The encoding the document was read with; "" for a built document.
    std::string encoding;
    bool standalone;
};

} // namespace xmlshim::detail
