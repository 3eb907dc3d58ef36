#pragma once
// The data check of the BORING folder in guideline 1.30: the checks of 1.00 with the BED version
// "2.00", the latitude and longitude tests of the boring checker base, the relation of a boring
// to its logs and drawings, and the dependency of BORING.XML on the PIC, TEST and OTHRS versions.
// Each later guideline stands on the boring checks of its generation's soil-test module (the base).

#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/masters/commonmastermanager.h"
#include "core/masters/masteritem.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/schemamastermanager.h"
#include "core/masters/schemaversions.h"
#include "core/rules/ipelnasequenceoperator.h"
#include "core/rules/irule.h"
#include "core/runtime/coremain.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/borecheck/borecheck.h"
#include "rules/rules_boring_100/boringtypes.h"
#include "rules/rules_boring_100/datachecker.h"
#include "rules/rules_soiltest_100/boringdatachecker.h"

namespace rules_boring_130 {

// The record types of the PIC, TEST and OTHRS folders, whose versions BORING.XML 1.30 needs.
inline constexpr unsigned DEPENDENT_TYPES[] = {5026, 5014, 5023};

template <class Base>
class DataCheckerOn : public Base {
public:
    using KeyMap = brisco::IDataChecker::KeyMap;

    explicit DataCheckerOn(brisco::IRule* rule) : Base(rule) {}
    ~DataCheckerOn() override = default;

    bool checkData() override
    {
        this->m_targets.clear();
        std::unique_ptr<brisco::IPelnaSequenceOperator> sequence(this->getIRule()->createPelnaSequenceOperator());
        if (sequence)
            sequence->getSequenceList(this->m_targets);
        setUserFile();
        m_maps.clear();
        this->m_currentObject = nullptr;
        rules_boring_100::boringcheck::postHeading();
        return check();
    }

    bool checkNextData() override { return check(); }
    std::string relateOwnerName(brisco::IPelna* object) override
    {
        return rules_boring_100::boringcheck::boringName(object);
    }
    KeyMap& getSerialMap(unsigned) override { return m_maps.files(0); }
    KeyMap& getFileMap(unsigned typeId) override { return m_maps.files(typeId); }
    KeyMap& getFileNameMap(unsigned typeId) override { return m_maps.names(typeId); }

protected:
    virtual bool check()
    {
        using namespace rules_boring_100;
        this->m_results.clear();
        for (auto at = boringcheck::nextTarget(this->m_targets, this->m_currentObject); at != this->m_targets.end();
             ++at) {
            brisco::IPelna* object = *at;
            if (!object)
                continue;
            this->m_currentObject = object;
            switch (object->getType().pelnaID) {
            case BORING_XML:
                this->checkDTDVersion(object);
                this->checkXmlData(object);
                checkDependency(object);
                checkBoringLogs();
                break;
            case BED_FILE: {
                checkBoringNo(object);
                checkBoringNo_Seq(object);
                checkDomesticIdoRange(object);
                checkDomesticKeidoRange(object);
                checkLogType();
                this->checkOverLapFileName(object);
                this->checkOverLapFile(object);
                this->checkFileExist(object);
                this->checkXmlData(object);
                std::list<brisco::MasterItem> subs;
                makeRelateSubList(subs);
                this->checkRelateMain(object, subs);
                ::checkBoringOrgFile(object, this, bedVersion(), BED_SCHEMA);
                break;
            }
            case LOG_FILE:
            case DRA_FILE:
                this->checkOverLapFileName(object);
                this->checkOverLapFile(object);
                this->checkFileExist(object);
                this->checkXmlData(object);
                this->checkRelateSub(object);
                break;
            case USER_FILE:
                this->checkFileExist(object);
                break;
            default:
                continue;
            }
            if (this->isResultFalse())
                return true;
        }
        return false;
    }

    virtual bool checkBoringNo(brisco::IPelna* object)
    {
        auto finding = rules_boring_100::boringcheck::serialStart(object, [this](brisco::IPelna* o) { return serialOf(o); });
        if (!finding)
            return true;
        this->setCheckResults("ボーリング連番", finding->message, "×", finding->item);
        return false;
    }

    virtual bool checkBoringNo_Seq(brisco::IPelna* object)
    {
        auto finding = rules_boring_100::boringcheck::serialStep(object, [this](brisco::IPelna* o) { return serialOf(o); });
        if (finding)
            this->setCheckResults("ボーリング連番", finding->message, "×", finding->item);
        return true;
    }

    // The schema versions of the PIC, TEST and OTHRS records are those of `dependentVersions`.
    virtual bool checkDependency(brisco::IPelna*)
    {
        // A master that cannot be opened, or a type without a schema, breaks the dependency too.
        bool allFirst = false;
        auto* masters =
            brisco::fetchActiveManager<brisco::CommonMasterManager>(brisco::CommonMasterManager::MANAGER_ID);
        auto* schemas =
            brisco::fetchActiveManager<brisco::SchemaMasterManager>(brisco::SchemaMasterManager::MANAGER_ID);
        brisco::IMaster* master = masters->getMaster({brisco::CoreMain::getActiveProductID(), brisco::MT_PELNATYPE});
        if (master) {
            brisco::PelnaTypeMasterOperator types(master, false);
            if (types.initData()) {
                allFirst = true;
                const std::vector<std::string> wanted = dependentVersions();
                for (std::size_t i = 0; i < std::size(DEPENDENT_TYPES); ++i) {
                    brisco::SchemaVersions* versions = schemas->getSchema(types.getSchemaType(DEPENDENT_TYPES[i]));
                    if (!versions || i >= wanted.size() || versions->getVerNo() != wanted[i])
                        allFirst = false;
                }
            }
        }
        if (allFirst)
            return true;
        this->setCheckResults("依存関係", "PIC,TEST,OTHRSとの依存関係が成立していません。", "×", "");
        return false;
    }

    virtual bool checkDomesticIdoRange(brisco::IPelna* object)
    {
        if (!rules_boring_100::boringcheck::isFirstBoring(object))
            return true;
        return this->checkDomesticIdo(vanto::DesignCommonFunction::getXMLSpecialData(object, rules_boring_100::LATITUDE));
    }

    virtual bool checkDomesticKeidoRange(brisco::IPelna* object)
    {
        if (!rules_boring_100::boringcheck::isFirstBoring(object))
            return true;
        return this->checkDomesticKeido(
            vanto::DesignCommonFunction::getXMLSpecialData(object, rules_boring_100::LONGITUDE));
    }

    virtual void makeRelateSubList(std::list<brisco::MasterItem>& ids)
    {
        ids.clear();
        ids.emplace_back(std::string("5007"));
        ids.emplace_back(std::string("5009"));
    }

    virtual bool setUserFile() { return rules_boring_100::boringcheck::appendUserFiles(this->m_targets); }

    // What later guidelines change: the BED version of the boring files, the versions the PIC,
    // TEST and OTHRS records must have, and checks of the log division and of the logs BORING.XML
// holds (none in 1.30).
    virtual std::string bedVersion() { return "2.00"; }
    virtual std::vector<std::string> dependentVersions() { return {"1.00", "1.00", "1.00"}; }
    virtual bool checkLogType() { return true; }
    // Whether BORING.XML can hold every boring with the logs it asks for (none asked in 1.30).
    virtual bool checkBoringLogs() { return true; }

private:
    unsigned serialOf(brisco::IPelna* object)
    {
        return static_cast<unsigned>(this->getXmlDataEx(object, rules_boring_100::BORING_SERIAL));
    }

    rules_boring_100::boringcheck::KeyMaps m_maps{false};
};

// Guideline 1.30, on the boring checks of soil tests 1.00.
class DataChecker : public DataCheckerOn<rules_soiltest_100::BoringDataChecker> {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;
};

}  // namespace rules_boring_130
