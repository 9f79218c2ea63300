#pragma once

#include "Cloud/Model/Transport.h"
#include "Store/Store.h"

namespace salita {

/// Imports the demo school from the assets.
void FillWithDemoSchool(Tables& tables);

/// The demo guardian's sign-in and class code, as the game's documents publish them.
DemoAccount PublishedDemo();

/// The demo guardian's published sign-in, if it works in this store.
std::optional<DemoAccount> FindWorkingDemoAccount(Store& store);

/// The demo's published class code, if it lets guardians into a class of this store.
std::optional<std::string> FindActiveDemoClassCode(Store& store);

}  // namespace salita
