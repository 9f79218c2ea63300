#pragma once

#include "Cloud/Model/Transport.h"
#include "Store/Store.h"

namespace salita {

/// Imports the demo school from the assets.
void FillWithDemoSchool(Tables& tables);

/// The demo guardian's published sign-in, if it works in this store.
std::optional<DemoAccount> FindWorkingDemoAccount(Store& store);

}  // namespace salita
