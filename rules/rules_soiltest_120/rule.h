#pragma once
// The rule object of the soil-test folder of guideline 1.20 (BORING\TEST beside the boring logs
// 1.50), handed to the core by "getRules": its naming rule, relater and delivery order, the
// data-sheet folder commands with their controllers and the tree's context menu, the soil-test
// class masters, and two registries that the image writer fills: the objects it makes by key and
// the data-sheet DTD of each exchange file.

#include <map>
#include <string>
#include <vector>

#include "rules/rules_soiltest_120/assistfilecreater.h"
#include "rules/rules_soiltest_120/assistfilereader.h"
#include "rules/rules_soiltest_120/comboselectdatacreater.h"
#include "rules/rules_soiltest_120/datachecker.h"
#include "rules/rules_soiltest_120/dataeditvalidatation.h"
#include "rules/rules_soiltest_120/filemover.h"
#include "rules/rules_soiltest_120/fileregister.h"
#include "rules/rules_soiltest_120/fileremover.h"
#include "rules/rules_soiltest_120/imagecreater.h"
#include "rules/rules_soiltest_120/imagereader.h"
#include "rules/rules_soiltest_120/namingrule.h"
#include "rules/rules_soiltest_120/relate.h"
#include "rules/rules_soiltest_120/sequenceoperator.h"
#include "rules/skeleton/modulerule.h"

namespace brisco {
class IPelna;
}

namespace veltro {
class CommandUtils;
class Controller;
}  // namespace veltro

class XcsXmlDOMDocument;

namespace rules_soiltest_120 {

using Operators = rules_skeleton::Creates<NamingRule, Relate, SequenceOperator, DataChecker, ComboSelectDataCreater,
                                          FileRegister, FileRemover, FileMover, ImageCreater, AssistFileCreater,
                                          AssistFileReader, ImageReader, DataEditValidatation>;

class Rule : public rules_skeleton::ModuleRule<Operators> {
    PELNA_RULE_SINGLETON(Rule)

public:
    ~Rule() override;

    // Registers the command ids, the controllers, the class masters and the tree menu; unload
    // takes them away again.
    bool load() override;
    bool unload() override;

    // The relate dialog's subject for RELATE_DIALOG_SUBJECT (owned by the caller); null for any
    // other id.
    void* createExtensionRule(unsigned id) override;

    // The object kept under the key while an image is written; the key needs a full stop after
    // its first character. Objects are not owned.
    bool setIPelna(const std::string& key, brisco::IPelna* object);
    brisco::IPelna* findIPelna(const std::string& key);
    void clearIPelna();

    // Collects, from the management document being written, each exchange file's data-sheet DTD
    // under "<DTD stem>.<folder name>"; false when reading the document fails.
    bool setDTDlist(XcsXmlDOMDocument& document);
    // The DTD file name of the exchange file in that folder; "" when none is listed.
    std::string getDTDName(const std::string& fileName, const std::string& folderName);

protected:
    void setExtensionCommand(unsigned id, veltro::CommandUtils* utils);
    void removeExtensionCommand(unsigned id, veltro::CommandUtils* utils);
    bool registerController();
    bool removeController();
    bool registerMenuTemplate();
    bool removeMenuTemplate();

private:
    bool registerCommonMaster();
    bool removeCommonMaster();

    std::map<std::string, brisco::IPelna*> m_objects;
    std::map<std::string, std::string> m_dtdList;
    // Owned from load until unload.
    std::vector<veltro::Controller*> m_controllers;
};

}  // namespace rules_soiltest_120
