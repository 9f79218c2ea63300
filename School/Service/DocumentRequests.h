#pragma once

#include "Service/AccessRules.h"

/// The requests of a signed-in account, each within one transaction. A refused one changes no document.
namespace salita {

Response Answer(Access& access, const GetRequest& get);
Response Answer(Access& access, const Query& query);
Response Answer(Access& access, const CommitRequest& commit);

}  // namespace salita
