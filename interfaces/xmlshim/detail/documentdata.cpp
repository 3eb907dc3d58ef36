/*
 * Ties one Xerces document to the memory and runtime it needs and stamps changes to it. A change
 * reaches noteChange, which takes a new number from the process-wide counter unless the document
 * is watched and the changed node hangs outside its tree. Documents made here come from
 * createEmpty or clone, and each holder releases its own document when the last shared pointer
 * goes.
 */
#include "interfaces/xmlshim/detail/documentdata.h"

#include <xercesc/dom/DOMImplementation.hpp>
#include <xercesc/dom/DOMImplementationRegistry.hpp>
#include <xercesc/util/PlatformUtils.hpp>

#include "interfaces/xmlshim/detail/documentcopy.h"
#include "interfaces/xmlshim/detail/keptblocks.h"

namespace xmlshim::detail {

unsigned long long nextEditStamp()
{
    static std::atomic<unsigned long long> last{0};
    // fetch_add answers the old value, so the first stamp is 1 and 0 stays free for a document not
    // yet changed. Relaxed order is enough for numbers that need only be distinct.
    return last.fetch_add(1, std::memory_order_relaxed) + 1;
}

namespace {

// A node that stands in its document's tree: its topmost ancestor is the document.
bool inTree(const xercesc::DOMNode* node)
{
    while (const xercesc::DOMNode* parent = node->getParentNode())
        node = parent;
    return node->getNodeType() == xercesc::DOMNode::DOCUMENT_NODE;
}

} // namespace

bool DocumentData::watchedAndLoose(const xercesc::DOMNode* changed) const
{
    // The flag is tested first, so an unwatched document never pays for the walk to the root.
    return watched.load(std::memory_order_relaxed) && !inTree(changed);
}

void DocumentData::noteChange(const xercesc::DOMNode* changed)
{
    if (!watchedAndLoose(changed))
        noteEdit();
}

DocumentData::DocumentData(std::shared_ptr<DocumentMemory> memory, xercesc::DOMDocument* document,
                           std::string encoding, bool standalone)
    : runtime(XercesRuntime::acquire())
    , memory(std::move(memory))
    , document(document)
    , encoding(std::move(encoding))
    , standalone(standalone)
{
}

DocumentData::~DocumentData()
{
    // The members are destroyed after this body, so the memory and the runtime still stand during
    // the release.
    document->release();
}

std::shared_ptr<DocumentData> DocumentData::createEmpty()
{
    // Held here because Xerces must be running before the DocumentData, which acquires the runtime
    // for itself, exists.
    std::shared_ptr<XercesRuntime> runtime = XercesRuntime::acquire();
    static const XMLCh core[] = u"Core";
    xercesc::DOMImplementation* implementation =
        xercesc::DOMImplementationRegistry::getDOMImplementation(core);
    return std::make_shared<DocumentData>(nullptr, implementation->createDocument(&KeptBlocks::instance()),
                                          std::string(), false);
}

std::shared_ptr<DocumentData> DocumentData::clone() const
{
    xercesc::DOMDocument* copy =
        copyDocument(*document, memory ? memory.get() : xercesc::XMLPlatformUtils::fgMemoryManager);
    // The copy shares the memory but starts with its own stamp of 0, unwatched.
    return std::make_shared<DocumentData>(memory, copy, encoding, standalone);
}

} // namespace xmlshim::detail
