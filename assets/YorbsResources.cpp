#include "YorbsResources.h"

#include <QtCore/qglobal.h>

// Resources in a static library are only linked in when something calls for them.
void InitYorbsResources() { Q_INIT_RESOURCE(yorbs_pictures); }
