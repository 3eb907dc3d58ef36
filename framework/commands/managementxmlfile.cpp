/*
 * Writes the management XML of one guideline to a given path. It goes from the object handed in to
 * the guideline object, lets ImageOperator fill a new document for that guideline's type, has the
 * type's image creater complete it and saves it with the chosen options. A step that yields
 * nothing ends the write with false before saving.
 */
#include "framework/commands/managementxmlfile.h"

#include <memory>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/treenode.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"

namespace veltro {

namespace {

// The first two go into the character code, the last two into the option list, so the equal values
// do not clash.
constexpr unsigned SHIFT_JIS = 1;
constexpr unsigned UTF_16 = 0;
constexpr unsigned REFER_TO_STYLE_SHEET = 2;
constexpr unsigned REFER_TO_DTD = 1;

}  // namespace

// An index control file stands for itself; any other object gives the object of its direct tree
// parent. The result is null when there is no such parent.
brisco::IPelna* guidelineObjectOf(brisco::IPelna* object)
{
    if (!object)
        return nullptr;
    if (object->hasRole(brisco::ROLE_INDEXCONTROLFILE))
        return object;
    brisco::TreeNode* node = object->getTreeMainRef();
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

bool writeManagementXml(brisco::IPelna* object, const std::string& path, bool shiftJis, bool withStyleSheet,
                        bool withDtd)
{
    brisco::IPelna* guideline = guidelineObjectOf(object);
    if (!guideline)
        return false;
    const unsigned productId = brisco::CoreMain::getActiveProductID();
    auto* rules = brisco::fetchManager<brisco::RulesFactory>(productId, brisco::RulesFactory::MANAGER_ID);
    const unsigned type = guideline->getType().pelnaID;
    std::unique_ptr<XmlDOMDocument<XcsXmlDOMDocument, XcsXmlNode, XcsXmlDocument>> document(
        XmlDocumentFactory::createDocument());
    if (!document)
        return false;
    brisco::ImageOperator image(productId);
    if (!image.getXmlDOMData(type, document.get()))
        return false;
    std::unique_ptr<brisco::IImageCreater> creater(rules->createImageCreater(type));
    if (!creater)
        return false;
    // Both calls work on the same document, so they belong after getXmlDOMData() has filled it and
    // before it is saved.
    creater->createXMLData(document.get());
    creater->setMakerInfo(document.get(), type);
    brisco::IMAGE_INFO options;
    options.charCode = shiftJis ? SHIFT_JIS : UTF_16;
    if (withStyleSheet)
        options.optionIDs.push_back(REFER_TO_STYLE_SHEET);
    else
        document->setStyleSheet(std::string());  // the module's document may already refer to one
    if (withDtd)
        options.optionIDs.push_back(REFER_TO_DTD);
    // Set whatever the style sheet choice was. With both flags true the option list is 2, 1; with
    // both false it gets no entry here.
    options.previewStyleSheet = true;
    return creater->saveXMLFile(document.get(), path, &options);
}

}  // namespace veltro
