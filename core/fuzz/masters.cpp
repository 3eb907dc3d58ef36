// A master file of the user's master set, loaded as its manager loads it and
// read through its operator. The first byte of the input picks the kind of
// master; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/masters/appmasteroperator.h"
#include "core/masters/commonmasteroperator.h"
#include "core/masters/extmasteroperator.h"
#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/imaster.h"
#include "core/masters/masterdata.h"
#include "core/masters/mastertype.h"
#include "core/masters/pelnatypemasteroperator.h"
#include "core/masters/publicrecordsinfooperator.h"
#include "core/masters/schemamasteroperator.h"
#include "core/masters/specdefmasteroperator.h"
#include "core/masters/structmasteroperator.h"
#include "core/masters/templatemasteroperator.h"
#include "core/runtime/pelnacoreexception.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "fuzz/fuzzreached.h"

using namespace brisco;

namespace {

// Ties a master type to the operator that reads it, so that one table entry settles both how the
// file is loaded and how it is read.
struct Kind
{
    unsigned type;
    std::function<std::unique_ptr<IMasterOperator>(IMaster*)> make;
};

// The operator class is fixed inside the lambda, which gives entries of different classes the same
// signature.
template <class Operator>
Kind kind(unsigned type)
{
    return {type, [](IMaster* master) { return std::unique_ptr<IMasterOperator>(new Operator(master, false)); }};
}

// The position in this table is part of the input format: a first byte of 16 gives 16 % 11 = 5,
// CommonMasterOperator over MT_TEMPLATEAPPLY. Moving or inserting an entry changes which kind an
// existing corpus file reaches.
const Kind KINDS[] = {
    kind<AppMasterOperator>(MT_APPLICATION),
    kind<ExtMasterOperator>(MT_EXTENSION),
    kind<PelnaTypeMasterOperator>(MT_PELNATYPE),
    kind<PublicRecordsInfoOperator>(MT_PUBLICRECORDS),
    kind<CommonMasterOperator>(MT_CODE),
    kind<CommonMasterOperator>(MT_TEMPLATEAPPLY),
    kind<SpecDefMasterOperator>(MT_SPECDEF),
    kind<ImageLoadMasterOperator>(MT_IMAGELOAD),
    kind<SchemaMasterOperator>(MT_SCHEMA),
    kind<StructMasterOperator>(MT_STRUCT),
    kind<TemplateMasterOperator>(MT_TEMPLATE),
};

void readAll(IMasterOperator& reader)
{
    // Entries are read only after initData() has accepted the master; a refusal ends the input
    // quietly.
    if (!reader.initData())
        return;
    // The results are dropped, since the reading of each entry is itself what is exercised.
    for (unsigned i = 0; i < reader.getCount(); ++i)
        reader.indexOf(i);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Without a first byte there is no kind to pick, and size - 1 below would wrap around. A
    // single byte is enough and stands for an empty file.
    if (size == 0)
        return 0;
    fuzzReaderRan();
    FuzzHome& home = FuzzHome::instance();
    const Kind& kind = KINDS[data[0] % std::size(KINDS)];
    const std::string path = (home.files() / "MASTER.XML").string();
    // The path is the same for each input, so this file replaces the one before it.
    FuzzFolder::writeFile(path, data + 1, size - 1);
    // Declared outside the try block because the reader is built on its address and must be
    // destroyed before it.
    IMaster master({FuzzHome::PRODUCT, kind.type});
    if (!master.load(path, false))
        return 0;
    try {
        std::unique_ptr<IMasterOperator> reader = kind.make(&master);
        readAll(*reader);
    } catch (const PelnaCoreException&) {
        // A master the operator cannot use says so; the caller shows the message.
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The seeds go through the same function as the fuzzed inputs, so they fill the same caches.
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
