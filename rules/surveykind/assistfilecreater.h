#pragma once
// The kind's section of the project file (and the first form of its management file): the
// management record's elements, with one result entry and its result files before "その他" for
// every result (in the shape of 1.00 inside the container of results, with their counts).

#include <list>

#include "core/rules/iassistfilecreater.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDocument;

namespace surveykind {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned specId) override;

protected:
    // Where the result entries go: before the first "その他", or into the model's container of
    // results; none, and the section is the management record alone.
    virtual XcsXmlNode resultPlace(XcsXmlNode& section);
    // Places one result entry; answers it as placed.
    virtual XcsXmlNode placeResult(XcsXmlNode& place, const XcsXmlNode& result);
    // The last step of the section, after every result is in: the counts of a container.
    virtual void completeSection(XcsXmlDocument& document, XcsXmlNode& section);
    // Imports the object's record root deep as the parent's last child; answers that child.
    XcsXmlNode importNode(XcsXmlDocument& document, XcsXmlNode& parent, brisco::IPelna* object);
};

}  // namespace surveykind
