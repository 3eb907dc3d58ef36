#include "rules/rules_survey_100/benchmarks/checkfloor.h"

#include <sys/stat.h>

#include <memory>
#include <stdexcept>

#include "core/rules/iimagecreater.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/nodeiterator.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/treenode.h"
#include "core/tests/runprogram.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"

namespace testsupport {

std::vector<std::string> writeCheckFloor(unsigned product, unsigned specId, brisco::IImageCreater& creater,
                                         const std::filesystem::path& file)
{
    std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
    brisco::IMAGE_INFO info;
    info.charCode = 1;
    if (!brisco::ImageOperator(product).getXmlDOMData(specId, document.get()) || !creater.createXMLData(document.get())
        || !creater.saveXMLFile(document.get(), file.string(), &info))
        throw std::runtime_error("the management file was not written: " + file.string());
    std::vector<std::string> registered;
    auto* hierarchy = brisco::fetchActiveManager<brisco::HierarchyManager>(brisco::HierarchyManager::MANAGER_ID);
    brisco::NodeIterator walk(hierarchy->getRoot(), true, nullptr);
    for (brisco::TreeNode* node = walk.getNext(); node; node = walk.getNext()) {
        brisco::IPelna* object = node->getReference();
        if (object && object->hasRole(brisco::ROLE_REALFILE))
            registered.push_back(dynamic_cast<brisco::PelnaRealFile&>(object->getRole(brisco::ROLE_REALFILE)).getPath());
    }
    return registered;
}

std::string validateAndStat(const std::filesystem::path& file, const std::vector<std::string>& registered)
{
    if (runProgram({"xmllint", "--valid", "--noout", file.string()}) != 0)
        return "xmllint --valid failed";
    struct stat status {};
    for (const std::string& path : registered) {
        if (::stat(path.c_str(), &status) != 0)
            return "files missing";
    }
    return {};
}

}  // namespace testsupport
