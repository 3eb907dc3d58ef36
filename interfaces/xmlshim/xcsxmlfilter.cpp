/*
 * Defines the filter's virtual destructor out of line, in this one source.
 */
#include "interfaces/xmlshim/xcsxmlfilter.h"

XcsXmlFilter::~XcsXmlFilter() = default;
