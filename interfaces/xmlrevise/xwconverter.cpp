/*
 * Loads the rules once, on construction, and then runs them over a fresh copy of each document
 * passed to convert. Every finished copy is kept in a list that lives as long as the converter.
 */
#include "interfaces/xmlrevise/xwconverter.h"

#include <utility>
#include <vector>

#include "interfaces/xmlrevise/xwconversionfile.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

struct XWConverter::Private
{
    bool ready = false;
    xmlrevise::XWRuleList rules;
    std::vector<std::unique_ptr<XmlDOMDocument<>>> results;
};

XWConverter::XWConverter(std::string path)
    : d(std::make_unique<Private>())
{
    d->ready = xmlrevise::readConversionFile(path, d->rules);
}

XWConverter::~XWConverter() = default;

bool XWConverter::isReady() const
{
    return d->ready;
}

XmlDOMDocument<>* XWConverter::convert(XmlDOMDocument<>& document, bool toLower)
{
    if (!d->ready)
        return nullptr;
    std::unique_ptr<XmlDOMDocument<>> result(XmlDocumentFactory::createDocument());
    *result = document;
    XcsXmlDocument dom = result->getDocument();
    if (!dom.isNull()) {
        if (toLower) {
            // Later rules may build on earlier ones: after A to B and then B to C, going down must
            // turn C into B before B into A.
            for (auto rule = d->rules.rbegin(); rule != d->rules.rend(); ++rule)
                (*rule)->apply(dom, true);
        } else {
            for (const auto& rule : d->rules)
                rule->apply(dom, false);
        }
    }
    // The list holds pointers, so its growth does not move documents already handed out. If a rule
    // throws, the unfinished copy is dropped before it gets here.
    d->results.push_back(std::move(result));
    return d->results.back().get();
}
