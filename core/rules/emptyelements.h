#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "interfaces/xmlshim/xcsxmlelementwalk.h"

class XcsXmlDOMDocument;

namespace brisco {

// Takes empty elements out of a document, name after name: the elements of
// the name (the document element among them) that have no child, or a first
// child that is an empty text. An element is looked at as it is then, so one
// emptied by an earlier name goes too; one inside an element already taken
// out is left alone. The elements are those of the document at construction,
// not those inside entity references.
class EmptyElements
{
public:
    explicit EmptyElements(XcsXmlDOMDocument& document);

    // Throws what the document throws, as for the document element asked
    // for again once taken out.
    void remove(const std::string& name);

private:
    // Document order, so that an element's descendants follow it as one run;
    // the parent is kept because the document pays a cast for every parent
    // it answers.
    XcsXmlElementTable m_entries;
    std::unordered_map<std::string, std::vector<std::size_t>> m_byName;
    // The entry of m_byName for each name key met: the text of a name is made once a key.
    std::unordered_map<const void*, std::vector<std::size_t>*> m_byKey;
    // Taken out, or inside an element taken out below the document element:
    // what hangs below a document element taken out still counts as in.
    std::vector<bool> m_out;
};

}  // namespace brisco
