/*
 * Builds the core photo section of a project file from the objects it is given. The management
 * record supplies the frame and each later photo is copied into it, with its relation turned into
 * a path. The record has to come before the photos in the list, because photos met earlier are
 * passed over.
 */
#include "rules/rules_corephoto_100/assistfilecreater.h"

#include <memory>
#include <string>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnacoreexception.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "rules/rules_corephoto_100/assistfilereader.h"
#include "rules/rules_corephoto_100/corephototypes.h"

namespace rules_corephoto_100 {

using brisco::IPelna;

namespace {

// The path of the exchange data file the photo is related to; "" when it has none.
std::string relatedBedPath(IPelna* photo)
{
    if (!photo->hasRole(brisco::ROLE_RELATE))
        return "";
    auto& relations = dynamic_cast<brisco::PelnaRelate&>(photo->getRole(brisco::ROLE_RELATE));
    // More than one relation is refused, since the record has room for one path; no relation is
    // normal and gives an empty path.
    if (relations.getRelateList().size() > 1)
        throw brisco::PelnaCoreException();
    if (relations.getRelateList().empty())
        return "";
    IPelna* bed = relations.getRelateList().front();
    if (!bed->hasRole(brisco::ROLE_REALFILE))
        throw brisco::PelnaCoreException();
    return dynamic_cast<brisco::PelnaRealFile&>(bed->getRole(brisco::ROLE_REALFILE)).getPath();
}

}  // namespace

AssistFileCreater::AssistFileCreater(brisco::IRule* rule) : IAssistFileCreater(rule) {}

AssistFileCreater::~AssistFileCreater() = default;

void AssistFileCreater::resetVersion(brisco::PelnaXmlData* record)
{
    resetAssistVersion(record);
}

XcsXmlNode AssistFileCreater::action(std::list<IPelna*> objects, unsigned)
{
    std::unique_ptr<XcsXmlDOMDocument> holder(XmlDocumentFactory::createDocument());
    XcsXmlDocument document = holder->createDocument("COREPICTURE");
    XcsXmlNode root = document.getDocumentElement();
    bool haveRecord = false;
    for (IPelna* object : objects) {
        const unsigned type = object->getType().pelnaID;
        if (type != PIC_RECORD && type != PIC_FILE)
            throw brisco::PelnaCoreException("不正なIPelnaが登録されています。: BORING_PIC");
        auto& data = dynamic_cast<brisco::PelnaXmlData&>(object->getRole(brisco::ROLE_XMLDATA));
        if (type == PIC_RECORD) {
            haveRecord = true;
            XcsXmlNode record = data.getXmlDocument()->getDocument().getDocumentElement();
            // The version attribute is taken before resetVersion runs, the children after it. The
            // reset works on the project's own record and not on a copy, so the copied children
            // show its effect.
            root.setAttribute("DTD_version", record.getAttribute("DTD_version"));
            resetVersion(&data);
            for (XcsXmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling())
                root.appendChild(document.importNode(child, true));
            continue;
        }
        // A photo listed before the management record has no place in the section.
        if (!haveRecord)
            continue;
        XcsXmlNode photo = document.importNode(data.getXmlDocument()->getDocument().getDocumentElement(), true);
        XcsXmlNode bedPath = picsection::firstNamed(photo, BED_PATH_ELEMENT);
        // Called even when the photo has no path element, so a bad relation still throws.
        const std::string path = relatedBedPath(object);
        if (!bedPath.isNull()) {
            // Everything in the element is removed first, so that a stored path cannot stand
            // beside the new one. An unrelated photo ends with an empty text.
            while (!bedPath.getFirstChild().isNull())
                bedPath.removeChild(bedPath.getFirstChild());
            bedPath.appendChild(document.createTextNode(path));
        }
        // Looked up again for each photo, which keeps them in list order: children A and コメント with
        // photos P1 and P2 become A, P1, P2, コメント.
        const XcsXmlNode comment = picsection::firstNamed(root, "コメント");
        if (comment.isNull())
            root.appendChild(photo);
        else
            root.insertBefore(photo, comment);
    }
    return root;
}

}  // namespace rules_corephoto_100
