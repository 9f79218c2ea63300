#pragma once

#include "Store/SqlConnection.h"

namespace salita {

/// Whether the tables are there, as this version of the program makes them. Throws for those of a later version.
bool HasSchema(SqlConnection& sql);

void CreateSchema(SqlConnection& sql);

/// Whether the tables are of an earlier version, which `UpgradeSchema` brings up to date, keeping what they hold.
bool NeedsUpgrade(SqlConnection& sql);
void UpgradeSchema(SqlConnection& sql);

}  // namespace salita
