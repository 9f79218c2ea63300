#pragma once

#include "Store/SqlConnection.h"

namespace salita {

/// Whether the tables are there. Throws for those of a version that this program does not know.
bool HasSchema(SqlConnection& sql);

void CreateSchema(SqlConnection& sql);

}  // namespace salita
