#pragma once

// The database error and the statement helpers belong to the framework; the
// module's code names them through this header.
#include "framework/data/databaseerror.h"
