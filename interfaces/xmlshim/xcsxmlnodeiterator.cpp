/*
 * Runs a Xerces DOMNodeIterator behind the wrapper's handles. The constructor builds a Walk with
 * the document, an optional FilterAdapter and the iterator; nextNode() advances it, and Xerces
 * asks the adapter, which passes the node to the caller's filter as an XcsXmlNode. A null root
 * leaves the iterator unset, and nextNode() then answers a null node.
 */
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMException.hpp>
#include <xercesc/dom/DOMNodeFilter.hpp>
#include <xercesc/dom/DOMNodeIterator.hpp>

#include "interfaces/xmlshim/detail/access.h"
#include "interfaces/xmlshim/detail/domerror.h"
#include "interfaces/xmlshim/xcsxmlfilter.h"

using xmlshim::detail::Access;
using xmlshim::detail::DocumentData;

namespace {

// Lets a wrapper filter judge the nodes of a Xerces iterator.
class FilterAdapter : public xercesc::DOMNodeFilter
{
public:
    FilterAdapter(XcsXmlFilter* filter, std::shared_ptr<DocumentData> document)
        : m_filter(filter)
        , m_document(std::move(document))
    {
    }

    FilterAction acceptNode(const xercesc::DOMNode* node) const override
    {
        // Xerces passes a const node, but a handle stores a non-const pointer, hence the cast.
        short verdict = m_filter->acceptNode(Access::node(m_document, const_cast<xercesc::DOMNode*>(node)));
        // Any verdict other than FILTER_ACCEPT, such as 0 or 2, is turned into a skip.
        return verdict == XcsXmlFilter::FILTER_ACCEPT ? FILTER_ACCEPT : FILTER_SKIP;
    }

private:
    // Borrowed from the caller and not deleted here.
    XcsXmlFilter* m_filter;
    std::shared_ptr<DocumentData> m_document;
};

} // namespace

struct XcsXmlNodeIterator::Walk
{
    // Xerces' own iterator keeps its place when nodes are removed under it.
    std::shared_ptr<DocumentData> document;
    std::unique_ptr<FilterAdapter> filter;
    xercesc::DOMNodeIterator* iterator = nullptr;

    // This body runs before the members are destroyed, so the iterator is released while its
    // filter and document still exist.
    ~Walk()
    {
        if (iterator)
            iterator->release();
    }
};

XcsXmlNodeIterator::XcsXmlNodeIterator(const XcsXmlNode& root, XcsXmlFilter* filter, unsigned long whatToShow)
    : m_walk(std::make_unique<Walk>())
{
    xercesc::DOMNode* start = Access::target(root);
    if (!start)
        return;
    // Sharing the data keeps the document alive even when the root handle goes before the
    // iterator.
    m_walk->document = Access::data(root);
    if (filter)
        m_walk->filter = std::make_unique<FilterAdapter>(filter, m_walk->document);
    try {
        m_walk->iterator = m_walk->document->document->createNodeIterator(
            start, static_cast<xercesc::DOMNodeFilter::ShowType>(whatToShow), m_walk->filter.get(), false);
    } catch (const xercesc::DOMException& error) {
        xmlshim::detail::raiseDomError("XcsXmlNodeIterator", error);
    }
}

// Defaulted here because unique_ptr needs the complete Walk type to delete it.
XcsXmlNodeIterator::~XcsXmlNodeIterator() = default;

XcsXmlNode XcsXmlNodeIterator::nextNode()
{
    if (!m_walk->iterator)
        return XcsXmlNode();
    return Access::node(m_walk->document, m_walk->iterator->nextNode());
}
