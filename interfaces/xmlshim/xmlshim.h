#pragma once

#include "interfaces/xmlshim/stringtokenizer.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xcsxmlerror.h"
#include "interfaces/xmlshim/xcsxmlexception.h"
#include "interfaces/xmlshim/xcsxmlfilter.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodeiterator.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "interfaces/xmlshim/xmldomdocument.h"
