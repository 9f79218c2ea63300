#pragma once

#include "Store/SqlConnection.h"

namespace salita {

bool IsPostgresAddress(std::string_view address);

/// A school in an existing PostgreSQL database, named by a "postgresql://" address.
SqlConnector PostgresDatabase(std::string address);

}  // namespace salita
